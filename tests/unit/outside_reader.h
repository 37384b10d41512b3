// Runs an outside program on a file the system wrote, as an independent check: an argument list
// (no shell) under a time limit. A failed start, a time-out or a non-zero exit fails the test
// with the program's standard error.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Spawn.h"

// The program's exit status and both outputs, for readers that answer on standard error or whose
// refusal is the point; only a failed start fails the test.
inline zelvo::HelperOutput RunOutsideReaderFully(const std::string& program,
                                                 const std::vector<std::string>& arguments) {
  std::vector<std::string> limited{"20", program};
  limited.insert(limited.end(), arguments.begin(), arguments.end());
  zelvo::HelperOutput output = zelvo::SpawnAndDrain("timeout", limited, true);
  EXPECT_TRUE(output.started) << program << ": " << output.launchError;
  return output;
}

inline std::string RunOutsideReader(const std::string& program, const std::vector<std::string>& arguments) {
  const zelvo::HelperOutput output = RunOutsideReaderFully(program, arguments);
  EXPECT_EQ(output.status, 0) << program << " failed:\n" << output.standardError;
  return output.standardOutput;
}
