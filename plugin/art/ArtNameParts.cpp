/*
 * Splits names into parts and reduces each part to a tag for comparison. Tokenize does the cutting
 * for commas as well as for spaces. AppendUniqueNameValue trims a part and takes its NamePartTag
 * as its identity, so a list and its key set must be passed together from call to call.
 */
#include "ArtNameParts.h"

#include "TagNames.h"

std::vector<std::u32string> Tokenize(const std::u32string& text, const std::u32string& separators) {
  if (text.empty() || separators.empty()) return {std::u32string()};
  std::vector<std::u32string> pieces;
  std::u32string piece;
  for (char32_t c : text) {
    if (separators.find(c) == std::u32string::npos) {
      piece += c;
    } else if (!piece.empty()) {
      pieces.push_back(std::move(piece));
      // A moved-from string has an unspecified value, so it is emptied before the next piece grows
      // in it.
      piece.clear();
    }
  }
  if (!piece.empty()) pieces.push_back(std::move(piece));
  // A text of separators alone, such as ",,", gives no pieces here, not one empty text.
  return pieces;
}

std::u32string TrimNameValue(const std::u32string& text) {
  static const std::u32string kWhite = U"\t\n\r ";
  const size_t first = text.find_first_not_of(kWhite);
  if (first == std::u32string::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhite) - first + 1);
}

std::u32string ProcessSpacesInArtName(const std::u32string& text) {
  if (text.empty()) return {};
  std::u32string joined;
  for (const std::u32string& word : Tokenize(text, U" ")) {
    if (!joined.empty()) joined += U'-';
    joined += word;
  }
  return joined;
}

std::u32string NamePartTag(const std::u32string& part) {
  const std::u32string words = ProcessSpacesInArtName(part.substr(0, part.find(U'\0')));
  return words.empty() ? words : NormalizeTagName(words);
}

void AppendUniqueNameValue(std::vector<std::u32string>& list, std::set<std::u32string>& keys,
                           const std::u32string& part) {
  std::u32string trimmed = TrimNameValue(part);
  if (trimmed.empty()) return;
  // "big  box" and "big-box" both join to "big-box", so only the spelling that came first is kept.
  if (keys.insert(NamePartTag(trimmed)).second) list.push_back(std::move(trimmed));
}

std::vector<std::u32string> TokenizeArtName(const std::u32string& text) {
  if (text.empty()) return {};
  return Tokenize(text, U",");
}
