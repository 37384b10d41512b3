// What `run --replies` prints for a step: the action and its request on the step's line, then
// what came back, one line each.
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "app/ScenarioReplies.h"

namespace {

using nlohmann::json;

// Prints one step with the step number fixed at 4, so the expected texts below start with "step
// 4:".
std::string Printed(const json& step, const host::StepOutput& output) {
  std::ostringstream out;
  host::PrintStepOutput(out, 4, step, output);
  return out.str();
}

TEST(ScenarioReplies, EachStepShowsItsRequestAndWhatCameBack) {
  host::StepOutput answered;
  answered.reply = host::ScriptReply{0, true, "{\"eventType\":\"comment\"}"};
  // The event's missing fourth value is printed as "(none)". The 1 and "ILST" don't appear in the
  // printed line.
  answered.events.push_back({"com.zelvo.event.result", 1, "ILST", std::nullopt, "{}"});
  // The markup and the trailing blank must come out unaltered.
  answered.messages = {"<a> <&> <b> "};
  EXPECT_EQ(Printed({{"script", "comment"}, {"request", {{"uid", "u"}}}}, answered),
            "step 4: script comment {\"uid\":\"u\"}\n"
            "  reply: {\"eventType\":\"comment\"}\n"
            "  event: com.zelvo.event.result (none) {}\n"
            "  message: <a> <&> <b> \n");

  // A reply that is present but default prints "no reply", while an output with no reply set, as
  // in the panel cases, prints no reply line. A request given as text keeps to one line by having
  // its line break escaped. A missing request prints {}, and a null one "(no data)".
  host::StepOutput silent;
  silent.reply = host::ScriptReply{};
  const struct {
    json step;
    host::StepOutput output;
    std::string printed;
  } cases[] = {
      {{{"script", "tagNotifyOff"}, {"request", "not\njson"}},
       silent,
       "step 4: script tagNotifyOff not\\njson\n  no reply\n"},
      {{{"panel", "comment"}}, {}, "step 4: panel comment {}\n"},
      {{{"panel", "comment"}, {"request", nullptr}}, {}, "step 4: panel comment (no data)\n"},
      {{{"select", {"a", "b"}}}, {}, "step 4: select [\"a\",\"b\"]\n"},
      {{{"ticks", 600}}, {}, "step 4: ticks 600\n"},
      {{{"stop", true}}, {}, "step 4: stop\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(Printed(c.step, c.output), c.printed) << c.step.dump();
}

}  // namespace
