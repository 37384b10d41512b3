/*
 * Turns a pattern of letter tokens into date and time text for file names. A JSON part yields a
 * command, the command a default pattern that "format" may replace, and the clock is read once for
 * the whole pattern. The pattern is then cut into runs of one character, and each run is looked up
 * whole: first in the strftime table, then among the sub-second and epoch tokens, last as a
 * delimiter. A run that matches nowhere adds no text, so "MMM" vanishes rather than becoming "MM"
 * and "M".
 */
#include "TimeStamps.h"

#include <ctime>
#include <map>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform.h"
#include "base/JsonReaders.h"
#include "base/TextHelpers.h"

namespace {

// When padded is false, the strftime text is passed through Unpadded, so such a row must have a
// conversion that yields a number.
struct TokenFormat {
  const char* conversion;
  bool padded;
};

const std::map<std::string, TokenFormat>& TokensToFormats() {
  static const std::map<std::string, TokenFormat> tokensToFormats = {
      {"YYYY", {"%Y", true}}, {"YY", {"%y", true}}, {"MM", {"%m", true}}, {"M", {"%m", false}}, {"DD", {"%d", true}},
      {"D", {"%e", false}},   {"HH", {"%H", true}}, {"H", {"%H", false}}, {"hh", {"%I", true}}, {"h", {"%I", false}},
      {"mm", {"%M", true}},   {"m", {"%M", false}}, {"ss", {"%S", true}}, {"s", {"%S", false}}, {"A", {"%p", true}},
      {"a", {"%p", true}},    {"Z", {"%z", true}},  {"ZZ", {"%z", true}},
  };
  return tokensToFormats;
}

// An unknown command gives an empty pattern, which formats to empty text unless the part brings
// its own "format".
std::string DefaultPattern(const std::string& command) {
  if (command == "time_stamp") return "YYYYMMDDHHmmss";
  if (command == "date") return "YYYYMMDD";
  if (command == "time") return "HHmmss";
  return "";
}

// Maximal runs of one repeated character, in order.
std::vector<std::string> SplitTokens(const std::string& pattern) {
  std::vector<std::string> tokens;
  std::string_view previous;
  for (std::string_view character : SplitCharacters(pattern)) {
    // The case of a letter counts: "HHmmss" splits into "HH", "mm" and "ss", and "MMmm" into month
    // and minutes.
    if (!tokens.empty() && character == previous) tokens.back() += character;
    else tokens.emplace_back(character);
    previous = character;
  }
  return tokens;
}

std::string Strftime(const char* conversion, const std::tm& calendar) {
  char buffer[100];
  const size_t written = std::strftime(buffer, sizeof buffer, conversion, &calendar);
  // strftime returns 0 when the text is empty or doesn't fit, and the buffer is then not to be
  // read; building from the length gives an empty string.
  return std::string(buffer, written);
}

// The strftime text read back as a number, without leading zeros or spaces.
std::string Unpadded(const std::string& text) {
  try {
    // stoi skips leading spaces and reads base ten, so "08" from %m becomes "8" and " 5" from %e
    // becomes "5".
    return std::to_string(std::stoi(text));
  } catch (const std::exception&) {
    return "";
  }
}

std::string TableToken(const std::string& token, const TokenFormat& format, const std::tm& calendar) {
  std::string text = Strftime(format.conversion, calendar);
  // Leaves before the prefix below, so a missing zone gives nothing rather than a bare "GMT".
  if (text.empty()) return "";
  if (!format.padded) return Unpadded(text);
  if (token == "a") return ToLower(text);
  if (token == "Z" || token == "ZZ") return "GMT" + text;
  return text;
}

// Pads on the left up to three digits: 7 becomes "007"; longer numbers stay whole.
std::string ThreeDigits(int64_t value) {
  std::string text = std::to_string(value);
  return std::string(text.size() < 3 ? 3 - text.size() : 0, '0') + text;
}

// A run of delimiters as it stands in a name: space, "-", "_" and ";" copied, "|", "¦" and ":"
// each written as ";". Empty for a run of any other character.
std::string DelimiterRun(const std::string& token) {
  const std::vector<std::string_view> characters = SplitCharacters(token);
  // The token must not be empty; SplitTokens never yields an empty one. Counting characters rather
  // than bytes turns "¦¦" into two semicolons, though each takes two bytes in UTF-8.
  const std::string_view character = characters.front();
  if (character == " " || character == "-" || character == "_" || character == ";") return token;
  if (character == "|" || character == "\u00A6" || character == ":") return std::string(characters.size(), ';');
  return "";
}

}  // namespace

std::string FormatTimeAt(const std::string& pattern, int64_t microsecondsSinceEpoch) {
  if (pattern.empty()) return "";
  // Rounds down before the epoch too, which keeps the milliseconds from going negative: -1
  // microsecond gives second -1 and 999 milliseconds.
  const int64_t seconds =
      microsecondsSinceEpoch >= 0 ? microsecondsSinceEpoch / 1000000 : -((-microsecondsSinceEpoch + 999999) / 1000000);
  const int64_t milliseconds = (microsecondsSinceEpoch - seconds * 1000000) / 1000 % 1000;
  const auto time = static_cast<std::time_t>(seconds);
  std::tm calendar{};
  localtime_r(&time, &calendar);
  std::string text;
  for (const std::string& token : SplitTokens(pattern)) {
    const auto row = TokensToFormats().find(token);
    if (row != TokensToFormats().end()) text += TableToken(token, row->second, calendar);
    else if (token == "SSS") text += ThreeDigits(milliseconds);
    else if (token == "X") text += std::to_string(seconds) + "." + ThreeDigits(milliseconds);
    else if (token == "x") text += std::to_string(seconds) + ThreeDigits(milliseconds);
    else text += DelimiterRun(token);
  }
  return text;
}

std::string JSFormattedTime(const std::string& pattern) {
  if (pattern.empty()) return "";
  int64_t now = 0;
  sdk::platform::CurrentTime(now);
  return FormatTimeAt(pattern, now);
}

std::string JsonToTimeStr(const nlohmann::json& part) {
  std::string command;
  if (!SafeReadFromJSON(part, "command", command) || command.empty()) return "";
  std::string pattern = DefaultPattern(command);
  // Read over the default, which stays in place when the part has no "format".
  SafeReadFromJSON(part, "format", pattern);
  return JSFormattedTime(pattern);
}
