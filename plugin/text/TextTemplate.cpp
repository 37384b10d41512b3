/*
 * Splits text into literal and placeholder tokens, then answers questions about positions by
 * walking those tokens. The raw texts carry everything: their lengths add up to each token's
 * offset, so splitting must keep every character in some token's raw text. Searches look at a
 * placeholder's name but report its raw span, and a stored template is compared with the story
 * before its offsets are used.
 */
#include "TextTemplate.h"

#include "RegularExpressions.h"

namespace {

constexpr size_t kDelimiterLength = 4;  // two opening and two closing characters

// The pattern of one placeholder kind: "." stops at line ends, so a placeholder never spans
// paragraphs.
std::u32string PlaceholderPattern(char32_t open, char32_t close) {
  // The lazy ".*?" ends at the nearest closing pair, so "{{a}} {{b}}" gives two placeholders, not
  // one.
  return std::u32string{U'\\', open, U'\\', open} + U".*?" + std::u32string{U'\\', close, U'\\', close};
}

void AppendLiteral(std::vector<TextTemplate::templateToken>& tokens, const std::u32string& text) {
  tokens.push_back({text, 0, text});
}

}  // namespace

std::vector<TextTemplate::templateToken> TextTemplate::TokenizeWithParentheses(const std::u32string& text,
                                                                               char32_t open, char32_t close,
                                                                               uint64_t kind) {
  const std::u32string pattern = PlaceholderPattern(open, close);
  std::vector<templateToken> tokens;
  std::u32string rest = text;
  while (!rest.empty()) {
    uint64_t position = 0;
    uint64_t length = 0;
    std::string error;
    if (!SearchUnicodeRegEx(rest, pattern, "n", position, length, error)) {
      AppendLiteral(tokens, rest);
      break;
    }
    if (position > 0) AppendLiteral(tokens, rest.substr(0, position));
    const std::u32string raw = rest.substr(position, length);
    // For "{{a}}" the length is 5, so the name is the 1 character from index 2.
    if (length > kDelimiterLength) tokens.push_back({raw.substr(2, length - kDelimiterLength), kind, raw});
    else  // an empty pair is a literal without text of its own
      tokens.push_back({{}, 0, raw});
    // A match has at least four characters, so the rest shrinks on every pass and the loop ends.
    rest.erase(0, position + length);
  }
  return tokens;
}

TextTemplate::TextTemplate(const std::u32string& text) {
  for (templateToken& braced : TokenizeWithParentheses(text, U'{', U'}', 1)) {
    if (braced.kind == 1) {
      tokens.push_back(std::move(braced));
      continue;
    }
    // Splits the raw text because an empty "{{}}" has no text, and its four characters would be
    // lost from later offsets.
    for (templateToken& token : TokenizeWithParentheses(braced.raw, U'(', U')', 2)) tokens.push_back(std::move(token));
  }
}

std::u32string TextTemplate::RawText() const {
  std::u32string joined;
  for (const templateToken& token : tokens) joined += token.raw;
  return joined;
}

bool TextTemplate::ModeSelects(uint64_t mode, uint64_t kind) {
  // The mode is a bit mask over kinds: 3 & 2 is nonzero, while literals, kind 0, are never
  // selected.
  return mode <= 3 && (kind == 1 || kind == 2) && (mode & kind) != 0;
}

bool TextTemplate::PlaceholdersStandIn(const std::u32string& storyText) const {
  bool anyPlaceholder = false;
  size_t offset = 0;
  for (const templateToken& token : tokens) {
    if (token.kind != 0) {
      // The offset is tested first because compare throws when it lies past the end. Literals
      // aren't compared, so one edited without changing its length passes.
      if (offset > storyText.size() || storyText.compare(offset, token.raw.size(), token.raw) != 0) return false;
      anyPlaceholder = true;
    }
    offset += token.raw.size();
  }
  return anyPlaceholder;
}

TextTemplate TextTemplate::StoredFor(AIArtHandle art, const std::u32string& storyText, bool& found) {
  TextTemplate stored(art, found);
  found = found && stored.PlaceholdersStandIn(storyText);
  return stored;
}

bool TextTemplate::FindUnicodeText(const std::u32string& search, const std::string& flags, uint64_t mode,
                                   uint64_t& position, uint64_t& length) const {
  if (mode < 1 || mode > 3) return false;
  uint64_t offset = 0;
  for (const templateToken& token : tokens) {
    uint64_t matchPosition = 0;
    uint64_t matchLength = 0;
    if (ModeSelects(mode, token.kind) && FindUnicodeText(token.text, search, flags, matchPosition, matchLength)) {
      // With "Hi " before "{{name}}", searching "name" gives position 3 and length 8.
      position = offset;
      length = token.raw.size();
      return true;
    }
    offset += token.raw.size();
  }
  return false;
}

bool TextTemplate::FindUnicodeText(const std::u32string& text, const std::u32string& search, const std::string& flags,
                                   uint64_t& position, uint64_t& length) {
  if (!flags.empty()) {
    std::string error;
    return SearchUnicodeRegEx(text, search, flags, position, length, error);
  }
  // An empty search matches at 0, so it selects the first placeholder of a chosen kind.
  const size_t found = text.find(search);
  if (found == std::u32string::npos) return false;
  position = found;
  length = search.size();
  return true;
}
