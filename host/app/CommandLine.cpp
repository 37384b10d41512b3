#include "CommandLine.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace host {
namespace {

std::string OptionValue(int argc, char** argv, int& i) {
  if (i + 1 >= argc) throw std::invalid_argument(std::string("missing value after ") + argv[i]);
  return argv[++i];
}

uint32_t ParseSeed(const std::string& text) {
  size_t used = 0;
  unsigned long long seed = 0;
  try {
    seed = std::stoull(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size() || seed > UINT32_MAX || text.empty() || text[0] == '-')
    throw std::invalid_argument("--seed needs a whole number from 0 to 4294967295, not \"" + text + "\"");
  return static_cast<uint32_t>(seed);
}

}  // namespace

int64_t ParseIsoTime(const std::string& text) {
  std::tm parts{};
  int consumed = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                  &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &consumed) != 6 ||
      !(size_t(consumed) == text.size() || (size_t(consumed) + 1 == text.size() && text.back() == 'Z')))
    throw std::invalid_argument("--fixed-clock needs a time like 2026-12-13T10:00:00Z, not \"" + text + "\"");
  parts.tm_year -= 1900;
  parts.tm_mon -= 1;
  return static_cast<int64_t>(timegm(&parts));
}

CommandLine ParseCommandLine(int argc, char** argv) {
  CommandLine line;
  int i = 1;
  for (; i < argc && argv[i][0] == '-' && argv[i][1] == '-'; ++i) {
    const std::string option = argv[i];
    if (option == "--plugin") line.plugins.push_back(OptionValue(argc, argv, i));
    else if (option == "--open") line.open.push_back(OptionValue(argc, argv, i));
    else if (option == "--save") line.save = OptionValue(argc, argv, i);
    else if (option == "--fixed-clock") line.fixedClock = ParseIsoTime(OptionValue(argc, argv, i));
    else if (option == "--seed") line.seed = ParseSeed(OptionValue(argc, argv, i));
    else if (option == "--help") line.command = "help";
    else throw std::invalid_argument("unknown option " + option);
  }
  if (!line.command.empty()) return line;
  if (i >= argc) throw std::invalid_argument("no command given");
  line.command = argv[i++];
  line.arguments.assign(argv + i, argv + argc);
  return line;
}

const char* Usage() {
  return "usage: tolv-host [--plugin FILE]... [--open DOC]... [--save FILE] [--fixed-clock ISO] [--seed N] COMMAND\n"
         "  call NAME [REQUEST]    one script message; prints the reply text and a newline\n"
         "  panel NAME [REQUEST]   one panel event \"com.zelvo.event.NAME\"; prints each event the plug-ins sent\n"
         "  run SCENARIO           runs a scenario file and reports its steps\n"
         "REQUEST is JSON text, or \"-\" to read it from standard input.\n";
}

std::string DefaultPluginPath() { return TOLV_DEFAULT_PLUGIN; }

}  // namespace host
