/*
 * Plays a scenario file against a plug-in host inside this process and reports whether its checks
 * held. RunScenario builds a Runner, which reads and checks the file first; Run then resets and
 * sets up the application, opens documents, loads and starts the plug-in copies, and takes the
 * steps in order. Act carries out a step's action and returns what that step brought about, and
 * the Check methods compare this, or the state behind App(), with the step's expectations. A
 * failed check is printed and counted and the run goes on; a scenario that can't be used throws.
 */
#include "Scenario.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <variant>

#include <nlohmann/json.hpp>

#include "CommandLine.h"
#include "DocumentChecks.h"
#include "HostSession.h"
#include "ReplyStatus.h"
#include "RequestCheck.h"
#include "ScenarioReplies.h"
#include "ScenarioSchema.h"
#include "WorkFolder.h"
#include "io/CheckedJson.h"
#include "runtime/Application.h"

namespace host {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The scenario as JSON, once its form is checked: every fault names the file.
json ReadScenarioFile(const fs::path& path) {
  // On some platforms a directory opens as a stream and fails only when read, which would be
  // reported as bad JSON.
  if (fs::is_directory(path)) throw std::runtime_error(path.string() + " is a directory, not a scenario");
  std::ifstream in(path);
  if (!in) throw std::runtime_error("can't open " + path.string());
  json scenario;
  try {
    scenario = json::parse(in);
  } catch (const json::parse_error& error) {
    throw std::runtime_error(path.string() + " is not JSON: " + error.what());
  }
  try {
    CheckScenario(scenario);
  } catch (const io::FormatError& error) {
    throw std::runtime_error(path.string() + ": " + error.what());
  }
  return scenario;
}

// Codes are written as four-character texts ("CANT") or numbers.
AIErr ReadCode(const json& value) {
  // A number is taken as it stands; a text of another length is refused before its characters are
  // indexed.
  if (value.is_number_integer()) return value.get<AIErr>();
  const std::string text = value.get<std::string>();
  if (text.size() != 4) throw std::runtime_error("a code must be four characters or a number: \"" + text + "\"");
  char chars[5] = {text[0], text[1], text[2], text[3], 0};
  return FourCharCode(chars);
}

// Takes the bytes from the highest down: 1128353364 is 0x43414E54 and gives "'CANT' (1128353364)".
// The unsigned cast keeps the sign of a negative code out of the shift.
std::string CodeText(AIErr code) {
  if (code == 0) return "0";
  std::string text;
  for (int shift = 24; shift >= 0; shift -= 8) text += char((uint32_t(code) >> shift) & 0xFF);
  return "'" + text + "' (" + std::to_string(code) + ")";
}

// A request is given as JSON (sent as its compact text) or as a text (sent as it stands).
std::string RequestText(const json& step, const char* fallback) {
  // The fallback stands in for a step without "request": script steps pass "" and panel steps
  // "{}".
  auto found = step.find("request");
  if (found == step.end()) return fallback;
  return found->is_string() ? found->get<std::string>() : found->dump();
}

// Missing texts become null, so a check can ask for their absence with null.
json EventJson(const PanelEvent& event) {
  return {{"type", event.type},
          {"scope", event.scope},
          {"appId", event.appId},
          {"extensionId", event.extensionId ? json(*event.extensionId) : json(nullptr)},
          {"data", event.data ? json(*event.data) : json(nullptr)}};
}

class Runner {
 public:
  // The file is read and checked before session_ is built, as scenario_ is the first member.
  // Documents and swatch libraries named in the scenario are resolved against the file's own
  // folder.
  Runner(const fs::path& path, const ScenarioOptions& options, std::ostream& out)
      : scenario_(ReadScenarioFile(path)), folder_(fs::absolute(path).parent_path()), options_(options), out_(out) {}

  ScenarioOutcome Run() {
    ResetApp();
    // SetUpHost runs later and replaces single values of this world, so the scenario's seed, clock
    // and folders win over the options.
    App().world = options_.world;
    if (scenario_.contains("workFolder"))
      workFolder_.emplace(folder_, scenario_["workFolder"].get<std::map<std::string, std::string>>());
    SetUpHost(scenario_.value("host", json::object()));
    // The command line's documents first, then the scenario's: the last one opened is current.
    for (const std::string& document : options_.open) session_.Open(document);
    // A name that is already absolute stays as it is, since joining it to folder_ gives it back.
    for (const auto& document : scenario_.value("documents", json::array()))
      session_.Open((folder_ / document.get<std::string>()).string());
    for (const std::string& library : options_.swatchLibraries) OpenSwatchLibrary(library);
    for (const auto& library : scenario_.value("swatchLibraries", json::array()))
      OpenSwatchLibrary((folder_ / library.get<std::string>()).string());
    LoadCopies();
    // step_ is still 0 here, so a failed start is printed under "step 0".
    CheckStart(session_.Start());
    const json& steps = scenario_["steps"];
    for (size_t i = 0; i < steps.size(); ++i) {
      step_ = i + 1;
      RunStep(steps[i]);
    }
    if (options_.save) session_.SaveCurrent(*options_.save);
    // With a stop step in the scenario this is not the first Stop of the run.
    session_.Stop();
    out_ << (failures_ == 0 ? "ok" : "FAILED") << ": " << scenario_.value("description", folder_.string()) << " ("
         << steps.size() << " steps, " << failures_ << " failed checks)\n";
    // Failed checks outrank unexpected errors: 2 failures and 1 such error give ChecksFailed. The
    // errors are noted only with options_.replies, so without it a run with no failure gives Held.
    if (failures_ != 0) return ScenarioOutcome::ChecksFailed;
    return unexpectedErrors_ == 0 ? ScenarioOutcome::Held : ScenarioOutcome::UnexpectedErrors;
  }

 private:
  void Fail(const std::string& what) {
    ++failures_;
    out_ << "step " << step_ << ": " << what << "\n";
  }

  // Runs before documents are opened and the plug-in is started, so that withheld suites and
  // faults are already in force during start-up.
  void SetUpHost(const json& setup) {
    Application& app = App();
    app.panel.bound = setup.value("panelLibrary", true);
    for (const auto& suite : setup.value("withhold", json::array())) app.faults.Withhold(suite.get<std::string>());
    for (const auto& suite : setup.value("nullSuites", json::array())) app.faults.ServeNull(suite.get<std::string>());
    for (const auto& fault : setup.value("faults", json::array())) {
      // "suite" has no default: at() throws without it, and RunScenario adds the file's name. The
      // other parts fall back to the values given here.
      app.faults.Add({fault.at("suite").get<std::string>(), fault.value("function", ""),
                      ReadCode(fault.value("code", json("CANT"))), fault.value("skip", 0), fault.value("times", -1)});
    }
    if (setup.contains("theme")) {
      const json& theme = setup["theme"];
      // Stops at the end of the shorter list: a theme of 2 entries replaces app.theme[0] and
      // app.theme[1] and leaves the rest.
      for (size_t i = 0; i < app.theme.size() && i < theme.size(); ++i) {
        app.theme[i] = {theme[i][0].get<double>(), theme[i][1].get<double>(), theme[i][2].get<double>(),
                        theme[i][3].get<double>()};
      }
    }
    // Held in a variable because items() only refers to its object; before C++23 a temporary in
    // the loop's head would be gone before the first turn.
    const json preferences = setup.value("preferences", json::object());
    for (const auto& [name, value] : preferences.items()) SetPreference(name, value);
    if (setup.contains("seed")) app.world.seed = setup["seed"].get<uint32_t>();
    if (setup.contains("clock")) app.world.fixedClock = ParseIsoTime(setup["clock"].get<std::string>());
    // Relative folders are taken from the current directory, not from folder_. This one isn't
    // created here, unlike "temp" and "cloud" below.
    if (setup.contains("home")) app.world.homeFolder = fs::absolute(setup["home"].get<std::string>()).string();
    if (setup.contains("computerName")) app.world.computerName = setup["computerName"].get<std::string>();
    if (setup.contains("userName")) app.world.userName = setup["userName"].get<std::string>();
    if (setup.contains("temp")) {
      const fs::path temp = fs::absolute(setup["temp"].get<std::string>());
      fs::create_directories(temp);
      app.world.temporaryFolder = temp.string();
    }
    if (setup.contains("cloud")) {
      const fs::path cloud = fs::absolute(setup["cloud"].get<std::string>());
      fs::create_directories(cloud);
      app.world.cloudFolder = cloud.string();
    }
  }

  // A preference without prefix, typed as the JSON value is; null removes it.
  static void SetPreference(const std::string& name, const json& value) {
    // Integers are tested before numbers because is_number holds for both: 3 is stored as int32_t,
    // 3.0 as double. What is left must be a text, or get throws.
    Preferences& preferences = App().preferences;
    if (value.is_null()) preferences.Remove("", name);
    else if (value.is_boolean()) preferences.Put("", name, value.get<bool>());
    else if (value.is_number_integer()) preferences.Put("", name, value.get<int32_t>());
    else if (value.is_number()) preferences.Put("", name, value.get<double>());
    else preferences.Put("", name, value.get<std::string>());
  }

  void LoadCopies() {
    const int copies = scenario_.value("copies", 1);
    for (int i = 0; i < copies; ++i) session_.Load(options_.defaultPlugin);
  }

  void CheckStart(const std::vector<AIErr>& codes) {
    // Without "startCodes" a code other than kNoErr is a failure. With it, entry i is what copy i
    // must answer, so [0, "CANT"] wants the first copy to start and the second to refuse.
    if (!scenario_.contains("startCodes")) {
      for (AIErr code : codes) {
        if (code != kNoErr) Fail("start-up answered " + CodeText(code));
      }
      return;
    }
    const json& expected = scenario_["startCodes"];
    for (size_t i = 0; i < codes.size() && i < expected.size(); ++i) {
      if (codes[i] != ReadCode(expected[i]))
        Fail("copy " + std::to_string(i) + " start-up answered " + CodeText(codes[i]) + ", expected " +
             CodeText(ReadCode(expected[i])));
    }
  }

  void RunStep(const json& step) {
    // Comes before the action, so the warnings show even when the action throws.
    WarnAboutKeys(step);
    const StepOutput output = Act(step);
    // Printed ahead of the checks, so that failures follow the reply they are about.
    if (options_.replies) {
      PrintStepOutput(out_, step_, step, output);
      if (output.reply) NoteUnexpectedError(step, output.reply->output);
    }
    if (output.reply) CheckScript(step, *output.reply);
    if (step.contains("results")) CheckResults(output.results, step["results"]);
    if (step.contains("events")) CheckEvents(output.events, step["events"]);
    if (step.contains("expect")) CheckState(step["expect"]);
    // This part of "expect" is checked here because CheckState sees the application, not what the
    // step did.
    if (step.contains("expect") && step["expect"].contains("expandCalls"))
      CheckExpandCalls(output.expandCalls, step["expect"]["expandCalls"]);
  }

  // The keys of a script or panel step's request that the request doesn't read.
  void WarnAboutKeys(const json& step) const {
    // Requests given as text are not looked into. The warnings go to the error stream, which keeps
    // them out of what is written to out_.
    const char* road = step.contains("script") ? "script" : step.contains("panel") ? "panel" : nullptr;
    if (road == nullptr || !step.contains("request") || !step["request"].is_object()) return;
    for (const std::string& warning : UnreadKeyWarnings(step[road].get<std::string>(), step["request"].dump()))
      std::cerr << "tolv-host: step " << step_ << ": " << warning << "\n";
  }

  // A list of requests printed with --replies shows what failed; a script can tell by the status.
  void NoteUnexpectedError(const json& step, const std::string& reply) {
    // Such an error is no failed check: it is counted apart and changes the outcome only when all
    // checks held.
    if (!ReplyHoldsError(reply) || ExpectsError(step)) return;
    ++unexpectedErrors_;
    std::cerr << "tolv-host: step " << step_ << ": the reply holds an error that the step doesn't check for\n";
  }

  // A step expects an error when its reply check holds one.
  static bool ExpectsError(const json& step) {
    // {"error": null} in "replyKeys" asks for a reply without an error, so HoldsError is false for
    // it; {"error": "x"} counts as expecting one.
    if (step.contains("replyKeys") && HoldsError(step["replyKeys"])) return true;
    if (!step.contains("reply")) return false;
    const json& reply = step["reply"];
    return reply.is_string() ? ReplyHoldsError(reply.get<std::string>()) : HoldsError(reply);
  }

  // The expand calls of the step, each [UUID, flags, steps], in call order.
  void CheckExpandCalls(const std::vector<ExpandCall>& calls, const json& expected) {
    json actual = json::array();
    for (const ExpandCall& call : calls) actual.push_back({call.uuid, call.flags, call.steps});
    if (actual != expected) Fail("expand calls " + actual.dump() + "\n  expected " + expected.dump());
  }

  // Runs the step's one action (the form is checked: there is exactly one).
  StepOutput Act(const json& step) {
    StepOutput output;
    // These lists grow over the run, so the sizes before the action mark where the step's own
    // entries begin: with 3 messages before and 5 after, entries 3 and 4 are the step's.
    const size_t shownBefore = App().userMessages.size();
    const size_t expandsBefore = App().expandCalls.size();
    if (step.contains("script")) {
      const size_t before = App().panel.Sent().size();
      output.reply = session_.Script(step["script"].get<std::string>(), RequestText(step, ""), step.value("copy", -1));
      // Fetched after the script and entered by index, since a growing list may move its elements
      // and leave older iterators dangling.
      const auto& sent = App().panel.Sent();
      output.events.assign(sent.begin() + before, sent.end());
    } else if (step.contains("panel")) {
      output.events = RunPanel(step);
    } else if (step.contains("notify")) {
      output.events = session_.Notify(step["notify"].get<std::string>(), &output.results);
    } else if (step.contains("ticks")) {
      output.events = session_.AdvanceTicks(step["ticks"].get<int64_t>());
    } else if (step.contains("select")) {
      output.events = session_.Select(step["select"].get<std::vector<std::string>>());
    } else if (step.contains("reload")) {
      // A reload step has no key for another expected code: anything but 0 is a failure.
      CheckCode("the reload", session_.Reload(step["reload"].get<int>()), json(0));
    } else {
      session_.Stop();
    }
    const auto& shown = App().userMessages;
    output.messages.assign(shown.begin() + shownBefore, shown.end());
    const auto& expands = App().expandCalls;
    output.expandCalls.assign(expands.begin() + static_cast<std::ptrdiff_t>(expandsBefore), expands.end());
    return output;
  }

  // The keys are independent of each other and each is checked only if given, so one step can add
  // several failures.
  void CheckScript(const json& step, const ScriptReply& reply) {
    if (step.contains("reply")) CheckReply(reply.output, step["reply"]);
    if (step.contains("replyKeys")) CheckReplyKeys(reply.output, step["replyKeys"]);
    if (step.contains("answered") && reply.answered != step["answered"].get<bool>())
      Fail(std::string("the script message was ") + (reply.answered ? "" : "not ") + "answered");
    if (step.contains("code")) CheckCode("the script message", reply.code, step["code"]);
  }

  std::vector<PanelEvent> RunPanel(const json& step) {
    std::optional<std::string> data;
    // There are three cases: no "request" sends "{}", null sends a null pointer, and anything else
    // sends its text.
    if (!(step.contains("request") && step["request"].is_null())) data = RequestText(step, "{}");
    std::optional<std::string> extension = "com.zelvo.panel";
    if (step.contains("extensionId"))
      extension = step["extensionId"].is_null() ? std::nullopt : std::optional(step["extensionId"].get<std::string>());
    // data and extension are locals of this method, so these pointers hold for the length of the
    // call and no longer.
    return session_.Panel(step["panel"].get<std::string>(), data ? &*data : nullptr,
                          extension ? extension->c_str() : nullptr);
  }

  void CheckResults(const std::vector<NotifyResult>& results, const json& expected) {
    // A wrong count doesn't end the check: the answers present on both sides are still compared.
    if (expected.size() != results.size())
      Fail("the notification reached " + std::to_string(results.size()) + " registrations, expected " +
           std::to_string(expected.size()));
    for (size_t i = 0; i < results.size() && i < expected.size(); ++i) {
      if (results[i].result != ReadCode(expected[i]))
        Fail("notification answer " + std::to_string(i) + " was " + CodeText(results[i].result) + ", expected " +
             CodeText(ReadCode(expected[i])));
    }
  }

  void CheckCode(const std::string& what, AIErr code, const json& expected) {
    if (code != ReadCode(expected))
      Fail(what + " returned " + CodeText(code) + ", expected " + CodeText(ReadCode(expected)));
  }

  // A reply given as text must match byte for byte; given as JSON it must be equal as JSON.
  void CheckReply(const std::string& output, const json& expected) {
    // The reply {"a":1} fails against the text "{ "a": 1 }", but passes against the same object
    // given as JSON.
    if (expected.is_string()) {
      if (output != expected.get<std::string>())
        Fail("reply " + output + "\n  expected " + expected.get<std::string>());
      return;
    }
    // Parsed with exceptions off, since a throw here would end the whole run instead of letting
    // the later steps go on.
    json actual = json::parse(output, nullptr, false);
    if (actual != expected) Fail("reply " + output + "\n  expected " + expected.dump());
  }

  // Only the keys given are compared; null: the reply has no such key. For replies with texts
  // that differ from run to run, such as absolute paths.
  void CheckReplyKeys(const std::string& output, const json& expected) {
    const json actual = json::parse(output, nullptr, false);
    for (const auto& [key, value] : expected.items()) {
      // value() throws on anything but an object, hence the test. A missing key reads as null, so
      // a reply that holds null there passes like one without the key.
      const json got = actual.is_object() ? actual.value(key, json()) : json();
      if (got == value) continue;
      std::string failure = "reply key \"" + key + "\" " + got.dump();
      failure += ", expected " + value.dump();
      failure += " in " + output;
      Fail(failure);
    }
  }

  void CheckEvents(const std::vector<PanelEvent>& events, const json& expected) {
    // With different counts, pairs by position mean little, so all events sent are listed and none
    // is compared.
    if (events.size() != expected.size()) {
      std::string list;
      for (const auto& event : events) list += "\n  " + EventJson(event).dump();
      Fail(std::to_string(events.size()) + " events sent, expected " + std::to_string(expected.size()) + list);
      return;
    }
    for (size_t i = 0; i < events.size(); ++i) CheckEvent(EventJson(events[i]), expected[i]);
  }

  // Only the keys given are compared; "dataJson" compares the data as JSON.
  void CheckEvent(const json& actual, const json& expected) {
    for (const auto& [key, value] : expected.items()) {
      if (key == "dataJson") {
        // The plain key "data" compares the text itself; parsed as JSON, blanks and the order of
        // keys no longer matter. An event without data compares as null.
        json data =
            actual["data"].is_string() ? json::parse(actual["data"].get<std::string>(), nullptr, false) : json();
        if (data != value) Fail("event data " + actual["data"].dump() + "\n  expected " + value.dump());
      } else if (actual.value(key, json()) != value) {
        Fail("event " + key + " " + actual.value(key, json()).dump() + ", expected " + value.dump() + " in " +
             actual.dump());
      }
    }
  }

  // Looks at the application as it stands after the step, with whatever earlier steps left in it.
  // Parts that "expect" doesn't name are passed over.
  void CheckState(const json& expect) {
    Application& app = App();
    if (expect.contains("listeners")) CheckListeners(expect["listeners"]);
    if (expect.contains("timers")) {
      json timers = json::array();
      for (const auto& timer : app.timers.All())
        timers.push_back({{"name", timer->name}, {"period", timer->period}, {"active", timer->active}});
      // The whole list is compared, so an additional timer or another order fails too.
      if (timers != expect["timers"]) Fail("timers " + timers.dump() + ", expected " + expect["timers"].dump());
    }
    if (expect.contains("notifiers")) {
      json types = json::array();
      for (const auto& notifier : app.notifiers.All()) types.push_back(notifier->type);
      if (types != expect["notifiers"]) Fail("notifiers " + types.dump() + ", expected " + expect["notifiers"].dump());
    }
    if (expect.contains("undoKind") && app.documents.Undo().undoKind != expect["undoKind"].get<int32_t>())
      Fail("undo kind " + std::to_string(app.documents.Undo().undoKind) + ", expected " + expect["undoKind"].dump());
    if (expect.contains("contexts") && app.contexts.size() != expect["contexts"].get<size_t>())
      Fail("contexts left pushed: " + std::to_string(app.contexts.size()));
    for (const std::string& failure : CheckDocument(expect)) Fail(failure);
    if (expect.contains("preferences")) CheckPreferences(expect["preferences"]);
    if (expect.contains("interaction") && app.interactionLevel != expect["interaction"].get<int32_t>())
      Fail("interaction level " + std::to_string(app.interactionLevel) + ", expected " + expect["interaction"].dump());
    if (expect.contains("files")) CheckFiles(expect["files"]);
    if (expect.contains("locked")) {
      json locked = json::array();
      for (PluginObject* copy : session_.Copies()) locked.push_back(copy->locked);
      if (locked != expect["locked"]) Fail("locked " + locked.dump() + ", expected " + expect["locked"].dump());
    }
  }

  // Each named preference without prefix holds the value, or is absent for null.
  void CheckPreferences(const json& expected) {
    for (const auto& [name, value] : expected.items()) {
      const json actual = PreferenceJson(name);
      if (actual != value) Fail("preference \"" + name + "\" " + actual.dump() + ", expected " + value.dump());
    }
  }

  static json PreferenceJson(const std::string& name) {
    const auto& all = App().preferences.All();
    const auto found = all.find(Preferences::Key("", name));
    if (found == all.end()) return nullptr;
    // JSON compares numbers across their types, so a stored 2 equals an expected 2.0, while true
    // doesn't equal 1.
    return std::visit([](const auto& stored) { return json(stored); }, found->second);
  }

  // Each file of the working folder exists (true), is absent (false) or holds the same bytes as
  // the file named by the text.
  void CheckFiles(const json& expected) {
    for (const auto& [name, value] : expected.items()) {
      const bool exists = fs::exists(name);
      if (value.is_boolean() && exists != value.get<bool>())
        Fail("file " + name + (exists ? " exists" : " is missing"));
      // Existence is tested first because FileBytes gives an empty text for a missing file, which
      // would pass for an empty one.
      if (value.is_string() && (!exists || FileBytes(name) != FileBytes(value.get<std::string>())))
        Fail("file " + name + " doesn't hold what " + value.get<std::string>() + " holds");
    }
  }

  static std::string FileBytes(const std::string& path) {
    // Opened as binary so that no platform translates line ends and hides a difference.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // A number checks the count of all listeners; an object the count per event type.
  void CheckListeners(const json& expected) {
    if (expected.is_number()) {
      if (App().panel.ListenerCount() != expected.get<size_t>())
        Fail(std::to_string(App().panel.ListenerCount()) + " listeners, expected " + expected.dump());
      return;
    }
    for (const auto& [type, count] : expected.items()) {
      if (App().panel.ListenerCount(type) != count.get<size_t>())
        Fail(std::to_string(App().panel.ListenerCount(type)) + " listeners of " + type + ", expected " + count.dump());
    }
  }

  json scenario_;
  fs::path folder_;
  // Declared before session_ and so destroyed after it, as members go in reverse order.
  std::optional<WorkFolder> workFolder_;
  ScenarioOptions options_;
  std::ostream& out_;
  HostSession session_;
  size_t step_ = 0;
  int failures_ = 0;
  int unexpectedErrors_ = 0;
};

}  // namespace

ScenarioOutcome RunScenario(const std::string& path, const ScenarioOptions& options, std::ostream& out) {
  // The JSON library's errors, such as a value of the wrong type or a missing key, are no
  // std::runtime_error. They are turned into one here, with the file's name; other exceptions pass
  // through unchanged.
  try {
    return Runner(path, options, out).Run();
  } catch (const nlohmann::json::exception& error) {
    throw std::runtime_error(path + ": " + error.what());
  }
}

}  // namespace host
