// The command line of tolv-host.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

struct CommandLine {
  std::vector<std::string> plugins;  // empty: the built plug-in
  std::vector<std::string> open;
  std::optional<std::string> save;
  std::optional<int64_t> fixedClock;  // seconds since the epoch
  std::optional<uint32_t> seed;
  std::string command;                // "call", "panel", "run" or "help"
  std::vector<std::string> arguments;
};

// Throws std::invalid_argument with a message for the user.
CommandLine ParseCommandLine(int argc, char** argv);
// "2026-12-13T10:00:00Z" (the Z may be left out; the time is UTC) to seconds since the epoch.
int64_t ParseIsoTime(const std::string& text);

const char* Usage();
std::string DefaultPluginPath();

}  // namespace host
