/*
 * Turns the program's arguments into a CommandLine and refuses a bad line by throwing
 * std::invalid_argument with a message for the user. One parser object walks the arguments with a
 * shared index: options first, then the command, then the command's own arguments, whose number is
 * checked last because it depends on the command. A request for help is looked for before that
 * walk and replaces it. Numbers and times go through strict helpers that accept less than the
 * standard readers do.
 */
#include "CommandLine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace host {
namespace {

// ReadOption takes a value only for a name listed here, and ReadCommandOption uses the list to
// tell a misplaced option from an unknown one. A new name also needs its own branch in SetOption,
// where the last else reads whatever is left as a seed.
const std::vector<std::string> kValueOptions = {
    "--plugin",          "--open",        "--swatch-library", "--save",    "--render", "--render-resolution",
    "--render-artboard", "--fixed-clock", "--seed",           "--presets", "--home",   "--cloud",
    "--computer-name",   "--user-name",   "--action-log"};

// "-" alone stands for standard input, so it is an argument, not an option.
bool LooksLikeOption(const std::string& argument) { return argument.size() > 1 && argument[0] == '-'; }

// Runs ahead of all other parsing, so "call --help" gets help even though the request name is
// missing. After "--" the same words are plain arguments.
bool AsksForHelp(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (argument == "--") return false;
    if (argument == "-h" || argument == "--help") return true;
  }
  return false;
}

// Gives 0 when the position is at or past the end, so callers can ask without a bounds check.
size_t DigitsFrom(std::string_view text, size_t at) {
  size_t end = at;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  return end - at;
}

// A number as written in decimal: digits with no sign, space or leading zero (which some read as
// octal), then, where a fraction is allowed, a point with digits and an exponent ("1e-7").
// Hexadecimal, "inf" and "nan", which the standard readers take, are not.
bool IsDecimalNumber(std::string_view text, bool fraction) {
  size_t at = DigitsFrom(text, 0);
  // "0" and "0.5" pass, since a single zero is the whole integer part; "007" and ".5" do not.
  if (at == 0 || (text[0] == '0' && at > 1)) return false;
  if (fraction && at < text.size() && text[at] == '.') {
    const size_t digits = DigitsFrom(text, at + 1);
    if (digits == 0) return false;
    at += 1 + digits;
  }
  if (fraction && at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const size_t digits = DigitsFrom(text, at);
    if (digits == 0) return false;
    at += digits;
  }
  // Anything left over refuses the text: "72dpi" stops at 2 of 5 characters, while "1e-7" gets to
  // 4 of 4.
  return at == text.size();
}

double ParseResolution(const std::string& text) {
  double resolution = 0;
  try {
    // Text in another form, or a number beyond the range of a double such as "1e999", leaves
    // resolution at 0, so the one check below refuses it too.
    if (IsDecimalNumber(text, true)) resolution = std::stod(text);
  } catch (const std::out_of_range&) {
  }
  if (!(resolution > 0) || resolution > 10000)
    throw std::invalid_argument(
        "--render-resolution needs pixels per inch above 0 and at most 10000, written as a decimal number, not \"" +
        text + "\"");
  return resolution;
}

// A whole number from 0 to 4294967295 written in decimal digits; nullopt otherwise.
std::optional<uint32_t> ParseUint32(const std::string& text) {
  // Ten digits are enough for 4294967295, and the cap keeps stoull from overflowing. "4294967296"
  // gets past it and is refused by the comparison below.
  if (!IsDecimalNumber(text, false) || text.size() > 10) return std::nullopt;
  const unsigned long long number = std::stoull(text);
  if (number > UINT32_MAX) return std::nullopt;
  return static_cast<uint32_t>(number);
}

size_t ParseArtboardNumber(const std::string& text) {
  const std::optional<uint32_t> number = ParseUint32(text);
  if (!number || *number == 0)
    throw std::invalid_argument("--render-artboard needs an artboard number from 1, written in decimal digits, not \"" +
                                text + "\"");
  return *number;
}

uint32_t ParseSeed(const std::string& text) {
  const std::optional<uint32_t> seed = ParseUint32(text);
  if (!seed)
    throw std::invalid_argument("--seed needs a whole number from 0 to 4294967295, written in decimal digits, not \"" +
                                text + "\"");
  return *seed;
}

// A second use is refused even with the same value. T is deduced from both the field and the
// value, so the two types must match exactly.
template <typename T>
void SetOnce(std::optional<T>& field, T value, const std::string& option) {
  if (field) throw std::invalid_argument(option + " is given twice");
  field = std::move(value);
}

// Good for one Parse call, since the index, the flags and the collected line are not reset.
class CommandLineParser {
 public:
  explicit CommandLineParser(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}

  // The order matters: the command is known only after the options, and the checks on --render and
  // --action-log need it. Those checks also refuse both options beside --version, whose command is
  // "version".
  CommandLine Parse() {
    if (AsksForHelp(arguments_)) {
      line_.command = "help";
      return line_;
    }
    ReadOptions();
    ReadCommand();
    if (line_.render && line_.command != "call" && line_.command != "panel")
      throw std::invalid_argument("--render works with call and panel");
    if (line_.renderArtboard && !line_.render) throw std::invalid_argument("--render-artboard works with --render");
    if (line_.actionLog && line_.command != "call" && line_.command != "panel")
      throw std::invalid_argument("--action-log works with call and panel");
    ReadCommandArguments();
    CheckArguments();
    return line_;
  }

 private:
  bool AtEnd() const { return next_ >= arguments_.size(); }

  void ReadOptions() {
    // Stops at the first argument that is no option, which ReadCommand then takes as the command.
    // A "--" here ends the options for the rest of the line too: in "-- call NAME -x" the -x is an
    // argument.
    while (!AtEnd() && LooksLikeOption(arguments_[next_])) {
      const std::string argument = arguments_[next_++];
      if (argument == "--") {
        optionsEnded_ = true;
        return;
      }
      ReadOption(argument);
    }
  }

  // "--name=value" is "--name value"; an empty value counts as missing.
  void ReadOption(const std::string& argument) {
    // The first "=" splits, so "--save=a=b" has the value "a=b". Without one, substr gets npos and
    // keeps the whole argument.
    const size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    // AsksForHelp matches the bare word, so "--help=x" comes through to here.
    if (name == "--help") throw std::invalid_argument("--help takes no value");
    if (name == "--version") {
      if (equals != std::string::npos) throw std::invalid_argument("--version takes no value");
      version_ = true;
      return;
    }
    if (name == "--replies") throw std::invalid_argument("--replies belongs to run: give it after the command");
    if (std::find(kValueOptions.begin(), kValueOptions.end(), name) == kValueOptions.end())
      throw std::invalid_argument("unknown option " + name);
    SetOption(name, equals == std::string::npos ? NextValue(name) : argument.substr(equals + 1));
  }

  std::string NextValue(const std::string& option) {
    if (AtEnd()) throw std::invalid_argument("missing value after " + option);
    // The value is taken as it stands, even if it starts with "-".
    return arguments_[next_++];
  }

  void SetOption(const std::string& option, const std::string& value) {
    if (value.empty()) throw std::invalid_argument("missing value after " + option);
    // The first three options may be repeated and keep their values in the order given.
    if (option == "--plugin") line_.plugins.push_back(value);
    else if (option == "--open") line_.open.push_back(value);
    else if (option == "--swatch-library") line_.swatchLibraries.push_back(value);
    else if (option == "--save") SetOnce(line_.save, value, option);
    else if (option == "--home") SetOnce(line_.home, value, option);
    else if (option == "--cloud") SetOnce(line_.cloud, value, option);
    else if (option == "--render") SetOnce(line_.render, value, option);
    else if (option == "--action-log") SetOnce(line_.actionLog, value, option);
    else if (option == "--render-resolution") line_.renderResolution = ParseResolution(value);
    else if (option == "--render-artboard") SetOnce(line_.renderArtboard, ParseArtboardNumber(value), option);
    else if (option == "--fixed-clock") SetOnce(line_.fixedClock, ParseIsoTime(value), option);
    else if (option == "--presets") SetOnce(line_.presets, value, option);
    else if (option == "--computer-name") SetOnce(line_.computerName, value, option);
    else if (option == "--user-name") SetOnce(line_.userName, value, option);
    else SetOnce(line_.seed, ParseSeed(value), option);
  }

  // With --version nothing is consumed here, so a word after it lands in the arguments, where
  // CheckArguments refuses it. "version" or "help" typed as a command is unknown.
  void ReadCommand() {
    if (version_) {
      line_.command = "version";
      return;
    }
    if (AtEnd()) throw std::invalid_argument("no command given");
    line_.command = arguments_[next_++];
    if (line_.command != "call" && line_.command != "panel" && line_.command != "run" && line_.command != "requests")
      throw std::invalid_argument("unknown command \"" + line_.command + "\"");
  }

  void ReadCommandArguments() {
    while (!AtEnd()) {
      const std::string argument = arguments_[next_++];
      // The "--" that ends the options is dropped and a later one is kept: "call NAME -- --" has
      // the arguments NAME and "--".
      if (!optionsEnded_ && argument == "--") {
        optionsEnded_ = true;
      } else if (!optionsEnded_ && LooksLikeOption(argument)) {
        ReadCommandOption(argument);
      } else {
        line_.arguments.push_back(argument);
      }
    }
  }

  void ReadCommandOption(const std::string& argument) {
    const std::string name = argument.substr(0, argument.find('='));
    if (name == "--replies" && line_.command == "run") {
      // The name was cut at "=", so a difference means a value was attached.
      if (name != argument) throw std::invalid_argument("--replies takes no value");
      line_.replies = true;
      return;
    }
    // Every path from here on throws, and the list only picks the message: "call NAME --save f" is
    // told to move the option, "call NAME -5" to put the argument after "--".
    const bool known = name == "--version" || name == "--replies" ||
                       std::find(kValueOptions.begin(), kValueOptions.end(), name) != kValueOptions.end();
    if (!known)
      throw std::invalid_argument("unknown option " + name + " (an argument that starts with \"-\" goes after \"--\")");
    if (name == "--replies") throw std::invalid_argument("--replies belongs to run");
    throw std::invalid_argument(name + " must come before the command");
  }

  void CheckArguments() const {
    const std::vector<std::string>& given = line_.arguments;
    if (line_.command == "version") {
      if (!given.empty()) throw std::invalid_argument("--version takes no command, not \"" + given.front() + "\"");
      if (!line_.open.empty() || !line_.swatchLibraries.empty() || line_.save || line_.fixedClock || line_.seed)
        throw std::invalid_argument("--version takes no option but --plugin");
      return;
    }
    if (line_.command == "requests") {
      if (!given.empty()) throw std::invalid_argument("requests takes no argument, not \"" + given.front() + "\"");
      return;
    }
    if (line_.command == "run") {
      if (given.empty()) throw std::invalid_argument("run needs a scenario file");
      if (given.size() > 1) throw std::invalid_argument("run takes one scenario file; unexpected \"" + given[1] + "\"");
      if (line_.plugins.size() > 1)
        throw std::invalid_argument("run loads every copy of a scenario from one plug-in: give --plugin once");
      return;
    }
    // Only call and panel get this far; the other commands returned above.
    if (given.empty()) throw std::invalid_argument(line_.command + " needs a request name");
    if (given.size() > 2)
      throw std::invalid_argument(line_.command + " takes a request name and at most one request; unexpected \"" +
                                  given[2] + "\"");
  }

  std::vector<std::string> arguments_;
  // Index of the next unread argument; it only moves forward.
  size_t next_ = 0;
  bool optionsEnded_ = false;
  // Kept apart from the command so that options after --version are still read and checked.
  bool version_ = false;
  CommandLine line_;
};

}  // namespace

namespace {

// The digits of a fraction of a second, up to six, as microseconds; nullopt for anything else.
std::optional<int64_t> FractionMicroseconds(const std::string& digits) {
  if (digits.empty() || digits.size() > 6) return std::nullopt;
  int64_t micros = 0;
  for (char digit : digits) {
    if (digit < '0' || digit > '9') return std::nullopt;
    micros = micros * 10 + (digit - '0');
  }
  // Pads to six places: "25" is 25 after the loop above, and four more factors of ten make it
  // 250000.
  for (size_t i = digits.size(); i < 6; ++i) micros *= 10;
  return micros;
}

// Whether the text starts with a date and time of the form "YYYY-MM-DDThh:mm:ss": any digit
// where the form below has a 0, its own character elsewhere.
bool StartsWithDateAndTime(std::string_view text) {
  constexpr std::string_view kForm = "0000-00-00T00:00:00";
  if (text.size() < kForm.size()) return false;
  for (size_t i = 0; i < kForm.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    // "2026-1-13T10:00:00" is too short already; with a longer tail it fails at the second "-",
    // where the form wants a digit.
    if (kForm[i] == '0' ? !digit : text[i] != kForm[i]) return false;
  }
  return true;
}

// A day of the calendar (leap years included) and a time of day from 00:00:00 to 23:59:59.
bool IsRealTime(const std::tm& parts) {
  // The fields are as scanned: months from 1 and the full year, not yet tm's own counting.
  // Checking the ranges first keeps negative values out of the unsigned casts below.
  if (parts.tm_mon < 1 || parts.tm_mon > 12 || parts.tm_mday < 1 || parts.tm_mday > 31) return false;
  const std::chrono::year_month_day date{std::chrono::year{parts.tm_year},
                                         std::chrono::month{static_cast<unsigned>(parts.tm_mon)},
                                         std::chrono::day{static_cast<unsigned>(parts.tm_mday)}};
  // ok() refuses 2026-02-29 and takes 2028-02-29. A leap second written as 60 is refused.
  return date.ok() && parts.tm_hour >= 0 && parts.tm_hour <= 23 && parts.tm_min >= 0 && parts.tm_min <= 59 &&
         parts.tm_sec >= 0 && parts.tm_sec <= 59;
}

}  // namespace

// Returns microseconds since 1970-01-01T00:00:00Z, negative for earlier times:
// "1970-01-01T00:00:01.5Z" gives 1500000. The fraction is always added, so half a second before
// 1970 is -1000000 + 500000.
int64_t ParseIsoTime(const std::string& text) {
  const auto refuse = [&text] {
    return std::invalid_argument(
        "--fixed-clock needs a time like 2026-12-13T10:00:00Z: a four-digit year, two digits for each other field, up "
        "to six for a fraction of a second after a point, and Z, not \"" +
        text + "\"");
  };
  // sscanf alone would also take a sign, spaces and fewer digits: a year -001 or 24, a month 1.
  if (!StartsWithDateAndTime(text) || !text.ends_with('Z')) throw refuse();
  std::tm parts{};
  int consumed = 0;
  // %n stores how many characters were read, 19 for this form, and does not count among the 6
  // fields.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                  &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &consumed) != 6)
    throw refuse();
  // timegm would carry an impossible date into the next month rather than refuse it.
  if (!IsRealTime(parts)) throw refuse();
  std::string rest = text.substr(size_t(consumed));
  // Removes the Z. There is one to remove, because the form ends in a digit and the text was
  // checked to end in Z.
  rest.pop_back();
  int64_t micros = 0;
  if (!rest.empty()) {
    // What is left must be a point with digits: "+02:00" fails on its first character and a lone
    // "." on its empty fraction.
    const std::optional<int64_t> fraction = rest.front() == '.' ? FractionMicroseconds(rest.substr(1)) : std::nullopt;
    if (!fraction) throw refuse();
    micros = *fraction;
  }
  // tm counts years from 1900 and months from 0, so 2026-12 becomes 126 and 11. This has to follow
  // IsRealTime, which reads the unshifted values.
  parts.tm_year -= 1900;
  parts.tm_mon -= 1;
  // timegm reads the fields as UTC whatever the local time zone, as the Z demands.
  return static_cast<int64_t>(timegm(&parts)) * 1000000 + micros;
}

// Skips argv[0], the program's name, so argc must be at least 1. The parser's exceptions pass
// through to the caller.
CommandLine ParseCommandLine(int argc, char** argv) {
  return CommandLineParser(std::vector<std::string>(argv + 1, argv + argc)).Parse();
}

// The text is a literal with static lifetime, so the caller frees nothing. It is not built from
// kValueOptions, so a changed option or command must be edited here as well.
const char* Usage() {
  return "usage: tolv-host [--plugin FILE]... [--open DOC]... [--swatch-library FILE]... [--save FILE]\n"
         "                 [--render PNG [--render-resolution PPI] [--render-artboard N]] [--fixed-clock ISO] [--seed "
         "N]\n"
         "                 [--presets DIR] [--home DIR] [--cloud DIR] [--computer-name NAME] [--user-name NAME]\n"
         "                 [--action-log FILE] COMMAND\n"
         "       tolv-host [--plugin FILE]... --version\n"
         "       tolv-host requests\n"
         "       tolv-host -h | --help\n"
         "  call NAME [REQUEST]      one script message; prints the reply text and a newline\n"
         "  panel NAME [REQUEST]     one panel event \"com.zelvo.event.NAME\"; prints each event the plug-ins sent\n"
         "  run [--replies] SCENARIO runs a scenario file and reports its checks; --replies also prints each\n"
         "                           step's request and what it answered\n"
         "  requests                 lists every request with a line on what it does\n"
         "--render draws the current document's active artboard (or artboard N) after a call or panel command.\n"
         "--action-log writes every action the plug-in played, one JSON line each, after a call or panel command.\n"
         "Options go before the command; --NAME=VALUE is --NAME VALUE; after \"--\" nothing is an option.\n"
         "REQUEST is JSON text, or \"-\" to read it from standard input.\n"
         "Exit status: 0 done; 1 the host failed (or a scenario's check); 2 a bad command line; 3 the reply\n"
         "holds an error (run --replies: a step answered an error it doesn't check for).\n"
         "Requests are described in docs/requests.md, the command line in docs/tolv-host.md.\n";
}

// TOLV_DEFAULT_PLUGIN is a macro that must be defined at compile time and convert to a
// std::string.
std::string DefaultPluginPath() { return TOLV_DEFAULT_PLUGIN; }

}  // namespace host
