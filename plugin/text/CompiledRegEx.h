// A regular expression compiled for ECMAScript-like matching over UTF-32 text: "\d \w \b" are
// ASCII, "\u{...}" escapes work, an empty class "[]" matches nothing, "$" without multi-line
// matches only at the very end, and a back reference to a group that took no part matches the
// empty text. A match limit ends a pathological pattern as a failed search instead of a hang.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "RegExMatch.h"

// The option letters of a flag text, as ReadStrFlags reads them.
struct RegExOptions {
  bool caseless = false;
  bool multiline = false;
  bool dotAll = false;
  bool unicodeSets = false;  // "v": class set syntax, which this engine lacks, is refused
};

enum class MatchOutcome { kMatch, kNoMatch, kFailed };

class CompiledRegEx {
 public:
  // Null when the pattern does not compile (with unicodeSets, also when it uses set operations,
  // nested classes or "\q{...}" inside a class).
  static std::unique_ptr<CompiledRegEx> Compile(const std::u32string& pattern, const RegExOptions& options);
  ~CompiledRegEx();
  CompiledRegEx(const CompiledRegEx&) = delete;
  CompiledRegEx& operator=(const CompiledRegEx&) = delete;

  // The first match that starts at or after `start`; with nonEmptyAtStart only a non-empty match
  // that starts exactly there. kFailed for a match limit reached or text the engine refuses.
  MatchOutcome Find(const std::u32string& text, size_t start, bool nonEmptyAtStart, RegExMatch& match) const;

 private:
  struct Engine;
  explicit CompiledRegEx(std::unique_ptr<Engine> engine);

  std::unique_ptr<Engine> engine_;
};
