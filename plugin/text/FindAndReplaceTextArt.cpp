/*
 * Routes one art by mode: dropping its template, editing the placeholders token by token, or
 * editing the live text plainly or by regular expression. Placeholder edits go to the document
 * first and to the template second, and the template is stored once more at the end.
 */
#include "FindAndReplaceTextArt.h"

#include "RegularExpressions.h"
#include "TextReplacement.h"
#include "TextTemplate.h"
#include "art/TextRanges.h"

namespace {

constexpr uint64_t kOnlyDropTemplate = 5;

// Replaces in the placeholders of the story's template and stores the template again. A
// placeholder keeps its new raw text only when the document took the edit, so the template goes
// on describing the story.
bool ReplaceInTemplate(AIArtHandle art, const ATE::ITextRange& range, const std::u32string& search,
                       const std::u32string& replacement, uint64_t mode, const std::string& flags,
                       const TextFormatting& formatting) {
  std::u32string text;
  if (!TextRangeToUnicode(range, text)) return false;
  bool found = false;
  TextTemplate story = TextTemplate::StoredFor(art, text, found);
  if (!found) {
    story = TextTemplate(text);
    // Stored before the first edit, so a template that can't be stored leaves the text untouched.
    if (!story.AddToArt(art)) return false;
  }
  uint64_t offset = 0;
  for (TextTemplate::templateToken& token : story.tokens) {
    std::u32string result;
    if (TextTemplate::ModeSelects(mode, token.kind) &&
        ReplaceMatchedStringUnicode(token.text, search, replacement, flags, result) &&
        ReplaceInTextRange(range, offset, offset + token.raw.size(), true, result, formatting).edited)
      token.raw = std::move(result);
    // Counts the raw text as it now stands in the story. When 8 characters at offset 5 became 3,
    // the next token starts at 8, not 13; a refused edit keeps the old length.
    offset += token.raw.size();
  }
  return story.AddToArt(art);
}

}  // namespace

bool FindAndReplaceTextArt(AIArtHandle art, const std::u32string& search, const std::u32string& replacement,
                           uint64_t mode, const std::string& flags, const TextFormatting& formatting,
                           std::set<int>& done) {
  if (mode > kOnlyDropTemplate) return false;
  if (mode == kOnlyDropTemplate) {
    TextTemplate::RemoveTemplateText(art);
    return true;
  }
  ATE::ITextRange range;
  int storyKey = 0;
  if (!ArtToTextRange(art, range, storyKey) || !done.insert(storyKey).second) return false;
  if (mode >= 1 && mode <= 3) return ReplaceInTemplate(art, range, search, replacement, mode, flags, formatting);
  // Modes 0 and 4 edit the text without regard to tokens, after which a stored template would no
  // longer describe it.
  TextTemplate::RemoveTemplateText(art);
  if (flags.empty()) return FindAndReplaceTextRange(range, search, replacement, formatting);
  return FindAndReplaceTextRangeRegEx(range, search, replacement, flags, formatting);
}

bool ReplaceMatchedStringUnicode(const std::u32string& text, const std::u32string& search,
                                 const std::u32string& replacement, const std::string& flags, std::u32string& result) {
  if (flags.empty()) {
    // An empty search compares the name with itself and so matches. Otherwise case counts: "Name"
    // does not match "name", and `result` stays as it was.
    if (text != (search.empty() ? text : search)) return false;
    result = replacement;
    return true;
  }
  return ReplaceUnicodeRegEx(text, search.empty() ? LiteralPattern(text) : search, flags, replacement, result);
}
