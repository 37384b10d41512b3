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

inline void RunFlowCases(zelvo::ToolFlow flow, const std::vector<FlowCase>& cases) {
  const zelvo::ToolBundle bundle = zelvo::ToolBundle::FromExecutable("/Apps/Zelvo.app/Contents/MacOS/tool");
  for (const FlowCase& c : cases) {
    FakeSystem system;
    c.setUp(system);
    EXPECT_EQ(flow(system, bundle), c.exitStatus) << c.name;
    EXPECT_EQ(system.alertTitles(), c.alertTitles) << c.name;
    EXPECT_EQ(system.log, c.log) << c.name;
    if (!c.lastAlertText.empty() && !system.alerts.empty()) EXPECT_EQ(system.alerts.back().text, c.lastAlertText) << c.name;
  }
}

}  // namespace zelvo_test
