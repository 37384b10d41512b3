/*
 * Finds text in the stories of artwork and answers with text-engine ranges. FindTextRange gives
 * the exact span of a plain text match, whereas the template finders give the whole paragraph in
 * which a match ends, searching either the text or the placeholders of a stored template.
 * Searching is done on UTF-32 copies of the stories, so each result has to be carried back to the
 * engine, by UTF-16 offsets or by a paragraph index.
 */
#include "TextRangeFinders.h"

#include <algorithm>

#include "AITextFrame.h"
#include "TextTemplate.h"
#include "art/ArtEnumeration.h"
#include "art/TextRanges.h"
#include "art/TextUnits.h"
#include "art/UnicodeText.h"
#include "tags/TagSearch.h"

namespace {

// Mode 0 searches the text itself, so 0 to 3 are the accepted values.
constexpr uint64_t kLastTemplateMode = 3;

// The story's code points [start, end) as a range of the story: positions become UTF-16 units.
bool StorySpan(const ATE::ITextRange& story, const std::u32string& text, size_t start, size_t end,
               ATE::ITextRange& range) {
  // A code point above U+FFFF takes two UTF-16 units: with one such character in front, a match at
  // code point 3 starts at unit 4. The story's own start is added because SetRange takes positions
  // in the story.
  size_t startUnits = 0;
  size_t endUnits = 0;
  if (!U16Length(text, start, startUnits) || !U16Length(text, end, endUnits)) return false;
  ATE::ITextRange span = story.Clone();
  span.SetRange(story.GetStart() + int32_t(startUnits), story.GetStart() + int32_t(endUnits));
  range = std::move(span);
  return true;
}

// Where the search first matches: in the placeholders of the stored template (modes 1 to 3; a
// template that no longer describes the text counts as missing) or in the text itself.
bool FirstMatch(AIArtHandle art, const std::u32string& text, const std::u32string& search, const std::string& flags,
                uint64_t mode, uint64_t& position, uint64_t& length) {
  if (mode == 0) return TextTemplate::FindUnicodeText(text, search, flags, position, length);
  bool found = false;
  const TextTemplate stored = TextTemplate::StoredFor(art, text, found);
  return found && stored.FindUnicodeText(search, flags, mode, position, length);
}

// Paragraph `index` (from 0) of the story.
bool NthParagraph(const ATE::ITextRange& story, size_t index, ATE::ITextRange& range) {
  ATE::IParagraphsIterator paragraphs = story.GetParagraphsIterator();
  for (size_t i = 0; i < index && paragraphs.IsNotDone(); ++i) paragraphs.Next();
  // An index past the last paragraph ends here, with the range untouched.
  if (!paragraphs.IsNotDone()) return false;
  range = paragraphs.Item();
  return true;
}

}  // namespace

bool FindTextRange(const std::string& tagSearch, const std::string& searchText, ATE::ITextRange& range) {
  if (searchText.empty()) return false;
  // An empty tag search widens the search to the art that GetAllObjects lists.
  const std::vector<AIArtHandle> arts = tagSearch.empty() ? GetAllObjects(false) : SearchTaggedArt(tagSearch);
  try {
    const std::u32string search = ToUtf32(searchText);
    for (const AIArtHandle art : arts) {
      ATE::ITextRange story;
      int storyKey = 0;
      std::u32string text;
      if (!ArtToTextRange(art, story, storyKey) || !TextRangeToUnicode(story, text)) continue;
      const size_t found = text.find(search);
      // The first art whose story holds the text decides the result; later ones are not looked at,
      // even when the span can't be built.
      if (found != std::u32string::npos) return StorySpan(story, text, found, found + search.size(), range);
    }
  } catch (...) {
    // a search text that is not UTF-8, or a text-engine failure
  }
  return false;
}

bool FindTextRangesWithTemplate2(const std::vector<AIArtHandle>& arts, const std::string& searchText,
                                 const std::string& flags, uint64_t mode, std::vector<ATE::ITextRange>& ranges,
                                 std::string& error) {
  if (arts.empty()) {
    error = "No artwork found";
    return false;
  }
  if (searchText.empty()) {
    error = "No search text found";
    return false;
  }
  if (mode > kLastTemplateMode) {
    error = "Unknown template search mode";
    return false;
  }
  std::u32string search;
  try {
    search = ToUtf32(searchText);
  } catch (...) {
    return false;  // not UTF-8: it can match nothing
  }
  for (const AIArtHandle art : arts) {
    ATE::ITextRange found;
    // Each art adds at most one range, in the order of the list; null arts and those without a
    // match are passed over, and no error text is set for them.
    if (art != nullptr && FindTextRangeWithTemplate2(art, search, flags, mode, found))
      ranges.push_back(std::move(found));
  }
  return !ranges.empty();
}

bool FindTextRangeWithTemplate2(AIArtHandle art, const std::u32string& searchText, const std::string& flags,
                                uint64_t mode, ATE::ITextRange& range) {
  ATE::ITextRange story;
  int storyKey = 0;
  std::u32string text;
  if (art == nullptr || !ArtToTextRange(art, story, storyKey) || story.IsNull() || !TextRangeToUnicode(story, text))
    return false;
  uint64_t position = 0;
  uint64_t length = 0;
  // A match reaching beyond the text is refused, which keeps the iterator arithmetic below within
  // bounds.
  if (!FirstMatch(art, text, searchText, flags, mode, position, length) || position + length > text.size())
    return false;
  const auto matchEnd = text.begin() + std::ptrdiff_t(position + length);
  // Returns separate paragraphs, so their number up to the match end is the paragraph index. In
  // "One\rTwo\rThree" the match "Two" ends at 7 with one return before it, giving index 1, the
  // second paragraph. A match that spans paragraphs gives the one where it ends.
  const auto returnsBefore = size_t(std::count(text.begin(), matchEnd, U'\r'));
  try {
    return NthParagraph(story, returnsBefore, range);
  } catch (const ATE::Exception&) {
    return false;
  }
}

AIArtHandle TextRangeToFirstFrame(const ATE::ITextRange& range) {
  try {
    AIArtHandle art = nullptr;
    // Frame 0 belongs to the story, not to the range: a range lying in a later threaded frame
    // still gives the story's first frame.
    if (sAITextFrame->GetFrameArt(range.GetStory().GetFrame(0).GetRef(), &art) != kNoErr) return nullptr;
    return art;
  } catch (const ATE::Exception&) {
    return nullptr;
  }
}
