#include "TextReplacement.h"

#include <vector>

#include "RegularExpressions.h"
#include "art/TextRanges.h"
#include "art/TextUnits.h"
#include "art/UnicodeText.h"
#include "base/GeometryLimit.h"

namespace {

// The character features the span's first character shows (for an empty span, the character
// before it), named style included.
ATE::ICharFeatures FirstCharacterFeatures(const ATE::ITextRange& span, const std::u32string& text, uint64_t start,
                                          uint64_t end, size_t startUnits) {
  size_t firstEndUnits = startUnits;
  if (end > start) U16Length(text, start + 1, firstEndUnits);
  ATE::ITextRange first = span.Clone();
  first.SetRange(span.GetStart(), span.GetStart() + int32_t(firstEndUnits - startUnits));
  return first.GetUniqueCharFeatures();
}

}  // namespace

SpanReplacement ReplaceInTextRange(const ATE::ITextRange& range, uint64_t start, uint64_t end, bool replace,
                                   const std::u32string& newText, const TextFormatting& formatting) {
  SpanReplacement outcome;
  try {
    std::u32string text;
    size_t startUnits = 0;
    size_t endUnits = 0;
    if (!TextRangeToUnicode(range, text) || end < start || !U16Length(text, start, startUnits) ||
        !U16Length(text, end, endUnits))
      return outcome;
    ATE::ITextRange working = range.Clone();
    const int32_t rangeStart = range.GetStart();
    working.SetRange(rangeStart + int32_t(startUnits), rangeStart + int32_t(endUnits));
    if (replace) {
      const ATE::ICharFeatures kept = FirstCharacterFeatures(working, text, start, end, startUnits);
      const ai::UnicodeString inserted(ToUtf8(newText));
      working.Remove();
      if (!newText.empty()) working.InsertAfter(inserted);
      outcome.edited = true;
      if (!newText.empty()) working.ReplaceOrAddLocalCharFeatures(kept);
    }
    outcome.formatted = FormatTextRange(working, formatting.features, formatting.clearOverridesChar,
                                        formatting.clearOverridesPara, formatting.clearOverridesOfWholeParagraph);
  } catch (const GeometryOutOfRange&) {
    throw;
  } catch (...) {
    // The text engine refused, or the new text is not Unicode: the outcome says how far it got.
  }
  return outcome;
}

bool FindAndReplaceTextRange(const ATE::ITextRange& range, const std::u32string& search,
                             const std::u32string& replacement, const TextFormatting& formatting) {
  const bool editing = search != replacement;
  const bool wholeText = search.empty();
  std::u32string wanted = search;
  size_t start = 0;
  for (bool first = true;; first = false) {
    std::u32string text;
    if (!TextRangeToUnicode(range, text)) break;
    if (wholeText && first) wanted = text;
    if (start > text.size()) break;
    const size_t found = text.find(wanted, start);
    if (found == std::u32string::npos) break;
    const bool replaced =
        ReplaceInTextRange(range, found, found + wanted.size(), editing, replacement, formatting).edited;
    // The whole text has one occurrence; otherwise the search goes on past what now stands there,
    // so that a refused edit or a mere formatting pass can't find the same place again.
    if (wholeText) break;
    start = found + (replaced ? replacement.size() : wanted.size());
  }
  return true;
}

bool FindAndReplaceTextRangeRegEx(const ATE::ITextRange& range, const std::u32string& pattern,
                                  const std::u32string& format, const std::string& flags,
                                  const TextFormatting& formatting) {
  const bool editing = pattern != format;
  std::u32string text;
  if (!TextRangeToUnicode(range, text)) return true;
  std::vector<ReplacementString> replacements;
  if (!ReplaceUnicodeMultipleRegEx(text, pattern.empty() ? LiteralPattern(text) : pattern, flags, format, replacements))
    return true;
  // Matches were found in the text before any edit: each edit moves those after it.
  int64_t shift = 0;
  bool result = true;
  for (const ReplacementString& match : replacements) {
    const uint64_t start = uint64_t(int64_t(match.position) + shift);
    const SpanReplacement outcome =
        ReplaceInTextRange(range, start, start + match.length, editing, match.replacement, formatting);
    result = outcome.formatted && (outcome.edited || !editing);
    if (!result) break;
    if (editing) shift += int64_t(match.replacement.size()) - int64_t(match.length);
  }
  return result;
}

std::u32string LiteralPattern(const std::u32string& text) {
  std::u32string pattern;
  for (const char32_t c : text) {
    const bool asciiAlphanumeric = (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
    if (c < 0x80 && !asciiAlphanumeric) pattern.push_back(U'\\');
    pattern.push_back(c);
  }
  return pattern;
}
