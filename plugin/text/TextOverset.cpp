#include "TextOverset.h"

#include "AIATETextUtil.h"
#include "art/TextRanges.h"

namespace {

// Asks for the bounds of story positions [start, end) of the range's story: true with `laidOut`
// set for no error or 'INVB', false for any other answer and for an empty range.
bool IsLaidOut(const ATE::ITextRange& range, int32_t start, int32_t end, bool& laidOut) {
  ATE::ITextRange probe = range.Clone();
  if (probe.GetSize() == 0) return false;
  probe.SetRange(start, end);
  AIRealRect bounds{};
  const AIErr err = sAIATETextUtil->GetBoundsFromTextRange(probe.GetRef(), &bounds);
  if (err != kNoErr && err != kNotLaidOutErr) return false;
  laidOut = err == kNoErr;
  return true;
}

}  // namespace

bool CheckTextRangeForOverset(const ATE::ITextRange& range, bool& overset) {
  const int32_t size = range.GetSize();
  bool laidOut = false;
  if (!IsLaidOut(range, size - 1, size, laidOut)) return false;
  overset = !laidOut;
  return true;
}

bool CheckTextForOverset(AIArtHandle art, bool& overset) {
  ATE::ITextRange story;
  int storyKey = 0;
  if (!ArtToTextRange(art, story, storyKey)) return false;
  return CheckTextRangeForOverset(story, overset);
}

bool StartOfParagraphIsVisible(const ATE::ITextRange& range, bool& visible) { return IsLaidOut(range, 0, 1, visible); }
