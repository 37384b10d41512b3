#pragma once
// One run of a tool's flow over a scripted system, and what it must show, run and answer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FakeSystem.h"
#include "ToolMain.h"

namespace zelvo_test {

struct FlowCase {
  const char* name;
  std::function<void(FakeSystem&)> setUp;
  int exitStatus;
  std::vector<std::string> alertTitles;
  std::vector<std::string> log;
  std::string lastAlertText = {};  // checked when given
};

// The legacy detection helper and the administrator run, as the log names them.
inline const std::string kDetect = "legacy-admin-cleanup --detect";
inline const std::string kAdmin = "admin Zelvo Legacy Cleanup Helper";
inline const HelperOutput kLegacyFiles = Exited(0, "legacy copy:\n/Library/Zelvo/Old.plugin\n");
inline const HelperOutput kNothingFound = Exited(0, "scan done\n");

inline void Detections(FakeSystem& system, std::deque<HelperOutput> runs) { system.runs[kDetect] = std::move(runs); }

inline void RunFlowCases(zelvo::ToolFlow flow, const std::vector<FlowCase>& cases) {
  const zelvo::ToolBundle bundle = zelvo::ToolBundle::FromExecutable("/Apps/Zelvo.app/Contents/MacOS/tool");
  for (const FlowCase& c : cases) {
    FakeSystem system;
    c.setUp(system);
    EXPECT_EQ(flow(system, bundle), c.exitStatus) << c.name;
    EXPECT_EQ(system.alertTitles(), c.alertTitles) << c.name;
    EXPECT_EQ(system.log, c.log) << c.name;
    if (!c.lastAlertText.empty() && !system.alerts.empty()) {
      EXPECT_EQ(system.alerts.back().text, c.lastAlertText) << c.name;
    }
  }
}

}  // namespace zelvo_test
