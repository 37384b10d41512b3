/*
 * Reaches text through the text engine's frame for a piece of art, then its story, range and
 * contents. Each function builds its result in full before it assigns to the caller's variable,
 * and a catch-all turns whatever the engine throws into false.
 */
#include "TextRanges.h"

#include <vector>

#include "AIArt.h"
#include "AITextFrame.h"
#include "ArtKeys.h"
#include "UnicodeText.h"

namespace {

// The text-engine frame of text frame art; a null frame for other art or on a host error.
ATE::ITextFrame TextEngineFrame(AIArtHandle art) {
  int16_t type = kUnknownArt;
  if (sAIArt->GetArtType(art, &type) != kNoErr || type != kTextFrameArt) return {};
  ATE::TextFrameRef frame = nullptr;
  if (sAITextFrame->GetTextEngineFrame(art, &frame) != kNoErr) return {};
  return ATE::ITextFrame(frame);
}

}  // namespace

bool ArtToTextRange(AIArtHandle art, ATE::ITextRange& range, int& storyKey) {
  const ATE::ITextFrame frame = TextEngineFrame(art);
  if (frame.IsNull()) return false;
  try {
    const ATE::IStory story = frame.GetStory();
    AIArtHandle firstFrameArt = nullptr;
    if (sAITextFrame->GetFrameArt(story.GetFrame(0).GetRef(), &firstFrameArt) != kNoErr) return false;
    ATE::ITextRange whole = story.GetTextRange();
    // The key is taken before the range is assigned: if ArtCRC threw, both outputs would still be
    // untouched.
    storyKey = ArtCRC(firstFrameArt);
    range = std::move(whole);
    return true;
  } catch (...) {
    return false;
  }
}

bool FrameArtToTextRange(AIArtHandle art, ATE::ITextRange& range) {
  const ATE::ITextFrame frame = TextEngineFrame(art);
  if (frame.IsNull()) return false;
  try {
    range = frame.GetTextRange(true);
    return true;
  } catch (...) {
    return false;
  }
}

bool TextRangeToUnicode(const ATE::ITextRange& range, std::u32string& text) {
  try {
    const int32_t size = range.GetSize();
    std::u16string units(size > 0 ? size_t(size) : 0, u'\0');
    // GetContents returns how many units it wrote; cutting the buffer to that keeps leftover zeros
    // out of the text.
    if (size > 0) units.resize(size_t(range.GetContents(units.data(), size)));
    text = ToUtf32(ai::UnicodeString(std::move(units)).as_UTF8());
    return true;
  } catch (...) {
    return false;
  }
}
