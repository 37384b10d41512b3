/*
 * Runs regular expressions over UTF-32 text and reports matches or expanded replacements, without
 * editing the text itself. Each entry point compiles its pattern anew, calls Find and hands the
 * match to the caller or to ExpandReplacement. The two replacing functions compile through the
 * flag text, so empty flags stop them before any search.
 */
#include "RegularExpressions.h"

#include <memory>

#include "ReplacementFormat.h"

namespace {

// The regular expression of a flag text; null for an empty one and for a pattern that does not
// compile.
std::unique_ptr<CompiledRegEx> CompileWithFlags(const std::u32string& pattern, const std::string& flags) {
  RegExOptions options;
  if (!ReadStrFlags(flags, options)) return nullptr;
  return CompiledRegEx::Compile(pattern, options);
}

}  // namespace

bool ReadStrFlags(const std::string& flags, RegExOptions& options) {
  if (flags.empty()) return false;
  // Options set by the caller beforehand are dropped, so the result depends on the letters alone.
  options = {};
  for (const char letter : flags) {
    switch (letter) {
      case 'i': options.caseless = true; break;
      case 'm': options.multiline = true; break;
      case 's': options.dotAll = true; break;
      case 'v': options.unicodeSets = true; break;
      default: break;
    }
  }
  return true;
}

bool SearchUnicodeRegEx(const std::u32string& text, const std::u32string& pattern, const std::string& /*flags*/,
                        uint64_t& position, uint64_t& length, std::string& error) {
  try {
    const auto regex = CompiledRegEx::Compile(pattern, {});
    if (!regex) return false;
    RegExMatch match;
    // A search that fails gets the same error text as one that finds nothing; a pattern that does
    // not compile has already returned without one.
    if (regex->Find(text, 0, false, match) != MatchOutcome::kMatch) {
      error = "Search error";
      return false;
    }
    position = match.Whole().position;
    length = match.Whole().length;
    return true;
  } catch (...) {
    return false;
  }
}

bool ReplaceUnicodeRegEx(const std::u32string& text, const std::u32string& pattern, const std::string& flags,
                         const std::u32string& format, std::u32string& result) {
  try {
    const auto regex = CompileWithFlags(pattern, flags);
    RegExMatch match;
    if (!regex || regex->Find(text, 0, false, match) != MatchOutcome::kMatch) return false;
    result = ExpandReplacement(format, match, text);
    return true;
  } catch (...) {
    return false;
  }
}

bool ReplaceUnicodeMultipleRegEx(const std::u32string& text, const std::u32string& pattern, const std::string& flags,
                                 const std::u32string& format, std::vector<ReplacementString>& replacements) {
  try {
    const auto regex = CompileWithFlags(pattern, flags);
    if (!regex) return false;
    // After an empty match the walk asks for a non-empty one at the same place before it moves
    // one character on, so every position is tried and the walk always ends.
    size_t start = 0;
    bool nonEmptyAtStart = false;
    // The end of the text is a valid start, since an empty match can lie there. With "a*" on
    // "baa", the empty match at 0 leads to a non-empty try at 0, which fails and moves start to 1;
    // "aa" is recorded there and start becomes 3; the empty match at 3 and its failed retry move
    // start to 4, which ends the walk.
    while (start <= text.size()) {
      RegExMatch match;
      const MatchOutcome outcome = regex->Find(text, start, nonEmptyAtStart, match);
      if (outcome == MatchOutcome::kFailed) return false;
      if (outcome == MatchOutcome::kNoMatch) {
        if (!nonEmptyAtStart) break;
        nonEmptyAtStart = false;
        ++start;
        continue;
      }
      const TextSpan whole = match.Whole();
      // Empty matches only steer the walk, so a pattern with no other matches gives true and adds
      // no entry. Positions refer to the unchanged text.
      if (whole.length > 0)
        replacements.push_back({whole.position, whole.length, ExpandReplacement(format, match, text)});
      nonEmptyAtStart = whole.length == 0;
      start = whole.position + whole.length;
    }
    return true;
  } catch (...) {
    return false;
  }
}
