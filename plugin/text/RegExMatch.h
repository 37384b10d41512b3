// One match of a regular expression: where the whole match and each capture group lie in the
// searched text, and the names of the named groups. Positions count UTF-32 code points.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct TextSpan {
  size_t position = 0;
  size_t length = 0;
};

struct RegExMatch {
  // Entry 0 is the whole match; entry n the n-th capture group, empty when it took no part.
  std::vector<std::optional<TextSpan>> groups;
  // Group numbers by name; empty when the pattern names no group.
  std::map<std::u32string, size_t> namedGroups;

  const TextSpan& Whole() const { return *groups.front(); }
};
