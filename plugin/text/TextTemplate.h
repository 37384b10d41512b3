// A text template: the split of a text art's text into literal runs and placeholders, written
// "{{name}}" or "((name))", kept in the art's dictionary so that a placeholder can be replaced
// again after its visible text has changed. Each token remembers the characters it occupies in
// the document (its raw text); joined in order they are the story's text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "AITypes.h"

class TextTemplate {
 public:
  struct templateToken {
    std::u32string text;  // a placeholder's name, or a literal run's characters
    uint64_t kind = 0;    // 0 literal, 1 "{{...}}", 2 "((...))"
    std::u32string raw;   // the characters the token occupies in the document
    friend bool operator==(const templateToken&, const templateToken&) = default;
  };

  static constexpr const char* textTemplateTag = "com.zelvo.TolvUtils_Text_Template_Tag";

  TextTemplate() = default;
  // The template of a text: placeholders in braces first, then in parentheses.
  explicit TextTemplate(const std::u32string& text);
  // The template stored on the art; `found` is true only when a valid one was read completely.
  TextTemplate(AIArtHandle art, bool& found);
  // The stored template while its placeholders still stand where it puts them in the story's
  // text (each raw text at the offset the raw texts before it give): an edit made elsewhere that
  // leaves them in place keeps it, one that moves or changes them makes it count as missing. A
  // template without placeholders counts as missing too: rebuilt, it loses nothing and finds
  // placeholders written since.
  static TextTemplate StoredFor(AIArtHandle art, const std::u32string& storyText, bool& found);
  // Whether the template has a placeholder and every one stands at its offset in the text.
  bool PlaceholdersStandIn(const std::u32string& storyText) const;

  // Splits the text at placeholders written as two `open` characters, a name on one line and two
  // `close` characters.
  static std::vector<templateToken> TokenizeWithParentheses(const std::u32string& text, char32_t open, char32_t close,
                                                            uint64_t kind);

  // Stores the template on the art, replacing a stored one; false for a template without tokens,
  // a text that is not Unicode, or a host failure.
  bool AddToArt(AIArtHandle art) const;
  // True when the art holds no stored template afterwards.
  static bool RemoveTemplateText(AIArtHandle art);

  // The first placeholder of the kinds the mode selects (1, 2, or 3 for both) whose name the
  // search finds: its raw text's position in the joined raw texts and its raw length.
  bool FindUnicodeText(const std::u32string& search, const std::string& flags, uint64_t mode, uint64_t& position,
                       uint64_t& length) const;
  // A plain (empty flags) or regular-expression search in one text.
  static bool FindUnicodeText(const std::u32string& text, const std::u32string& search, const std::string& flags,
                              uint64_t& position, uint64_t& length);

  // Whether a mode (1 "{{ }}", 2 "(( ))", 3 both) selects placeholders of the kind.
  static bool ModeSelects(uint64_t mode, uint64_t kind);

  // The raw texts joined: the story's text as the template knows it.
  std::u32string RawText() const;

  std::vector<templateToken> tokens;
};
