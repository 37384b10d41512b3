// Runs an outside program on a file the system wrote, as an independent check: an argument list
// (no shell) under a time limit. A failed start, a time-out or a non-zero exit fails the test
// with the program's standard error.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Spawn.h"

inline std::string RunOutsideReader(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> limited{"20", program};
  limited.insert(limited.end(), arguments.begin(), arguments.end());
  const zelvo::HelperOutput output = zelvo::SpawnAndDrain("timeout", limited, true);
  EXPECT_TRUE(output.started) << program << ": " << output.launchError;
  EXPECT_EQ(output.status, 0) << program << " failed:\n" << output.standardError;
  return output.standardOutput;
}
