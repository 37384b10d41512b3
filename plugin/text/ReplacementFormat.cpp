#include "ReplacementFormat.h"

namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

void AppendSpan(std::u32string& out, const std::u32string& text, const std::optional<TextSpan>& span) {
  if (span) out.append(text, span->position, span->length);
}

// "$n" or "$nn" at `at` (the dollar). Two digits naming no group fall back to one digit followed by
// a literal digit; a number naming no group stays as written. Answers how many characters the
// reference took.
size_t ExpandGroupNumber(std::u32string& out, const std::u32string& format, size_t at, const RegExMatch& match,
                         const std::u32string& text) {
  const size_t groupCount = match.groups.size() - 1;
  size_t digits = at + 2 < format.size() && IsDigit(format[at + 2]) ? 2 : 1;
  size_t index = format[at + 1] - U'0';
  if (digits == 2) index = index * 10 + (format[at + 2] - U'0');
  if (digits == 2 && index > groupCount) {
    digits = 1;
    index = format[at + 1] - U'0';
  }
  if (index >= 1 && index <= groupCount) AppendSpan(out, text, match.groups[index]);
  else out.append(format, at, 1 + digits);
  return 1 + digits;
}

// "$<name>" at `at`: without named groups in the pattern, or without a closing ">", the "$<" is
// literal; a name of no group, or of a group that took no part, expands to nothing.
size_t ExpandGroupName(std::u32string& out, const std::u32string& format, size_t at, const RegExMatch& match,
                       const std::u32string& text) {
  const size_t close = format.find(U'>', at + 2);
  if (match.namedGroups.empty() || close == std::u32string::npos) {
    out.append(U"$<");
    return 2;
  }
  const auto group = match.namedGroups.find(format.substr(at + 2, close - at - 2));
  if (group != match.namedGroups.end()) AppendSpan(out, text, match.groups[group->second]);
  return close + 1 - at;
}

// The dollar form at `at` appended to `out`; answers how many characters of the format it took.
size_t ExpandDollar(std::u32string& out, const std::u32string& format, size_t at, const RegExMatch& match,
                    const std::u32string& text) {
  if (at + 1 >= format.size()) {
    out.push_back(U'$');
    return 1;
  }
  const TextSpan& whole = match.Whole();
  switch (const char32_t next = format[at + 1]) {
    case U'$': out.push_back(U'$'); return 2;
    case U'&': out.append(text, whole.position, whole.length); return 2;
    case U'`': out.append(text, 0, whole.position); return 2;
    case U'\'': out.append(text, whole.position + whole.length); return 2;
    case U'<': return ExpandGroupName(out, format, at, match, text);
    default:
      if (IsDigit(next)) return ExpandGroupNumber(out, format, at, match, text);
      out.push_back(U'$');
      return 1;
  }
}

}  // namespace

std::u32string ExpandReplacement(const std::u32string& format, const RegExMatch& match, const std::u32string& text) {
  std::u32string out;
  size_t at = 0;
  while (at < format.size()) {
    const size_t dollar = format.find(U'$', at);
    if (dollar == std::u32string::npos) {
      out.append(format, at);
      break;
    }
    out.append(format, at, dollar - at);
    at = dollar + ExpandDollar(out, format, dollar, match, text);
  }
  return out;
}
