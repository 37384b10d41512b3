// The command line of tolv-host.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

struct CommandLine {
  std::vector<std::string> plugins;  // empty: the built plug-in
  std::vector<std::string> open;
  std::vector<std::string> swatchLibraries;  // opened as swatch libraries 1, 2, ...
  std::optional<std::string> save;
  std::optional<std::string> render;     // a PNG of the active artboard after the command
  double renderResolution = 72;          // pixels per inch of that PNG
  std::optional<size_t> renderArtboard;  // the artboard drawn, from 1, instead of the active one
  std::optional<std::string> actionLog;  // the actions played, one JSON line each, after the command
  std::optional<int64_t> fixedClock;     // microseconds since the epoch
  std::optional<uint32_t> seed;
  std::optional<std::string> presets;                 // the host's arrowhead presets folder
  std::optional<std::string> home;                    // the user's home folder the plug-in is told
  std::optional<std::string> cloud;                   // the folder that plays the cloud storage
  std::optional<std::string> computerName, userName;  // what the plug-in is told
  std::string command;                                // "call", "panel", "run", "requests", "help" or "version"
  std::vector<std::string> arguments;                 // the command's own: NAME [REQUEST], or SCENARIO
  bool replies = false;                               // run --replies
};

// Options come before the command ("--open=DOC" is "--open DOC"; "--" ends them), the command's
// arguments after it; "-h" or "--help" anywhere asks for the usage. Anything else (an unknown or
// misplaced option, a missing or extra argument, an option given twice that holds one value)
// throws std::invalid_argument with a message for the user.
CommandLine ParseCommandLine(int argc, char** argv);
// "2026-12-13T10:00:00Z" or "2026-12-13T10:00:00.042Z" (a fraction of up to six digits; the time
// is UTC) to microseconds since the epoch; only this form, with a four-digit year and two digits
// for each other field.
int64_t ParseIsoTime(const std::string& text);

const char* Usage();
std::string DefaultPluginPath();

}  // namespace host
