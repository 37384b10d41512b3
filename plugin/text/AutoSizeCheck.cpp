#include "AutoSizeCheck.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "AIArt.h"
#include "AITextFrame.h"
#include "TextEngine.h"
#include "art/ArtBounds.h"
#include "text/FrameFitting.h"
#include "text/TextScaling.h"

namespace {

bool Holds(const std::vector<AIArtHandle>& list, AIArtHandle art) {
  return std::find(list.begin(), list.end(), art) != list.end();
}

// The frames of the art's story, the art itself added when missing.
std::vector<AIArtHandle> StoryFramesWith(AIArtHandle art) {
  std::vector<AIArtHandle> frames;
  GetTextStoryFrames(art, frames);
  if (!Holds(frames, art)) frames.push_back(art);
  return frames;
}

bool SameRect(const AIDoubleRect& a, const AIDoubleRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Doubles the copy's text and tells whether its frame path moved.
bool PathFollowsText(AIArtHandle copy, bool& autoSize) {
  try {
    const ATE::ITextFrame frame = EngineFrame(copy);
    if (frame.IsNull()) return false;
    const ATE::IStory story = frame.GetStory();
    if (story.IsNull()) return false;
    const ATE::ITextRange text = story.GetTextRange();
    AIArtHandle path = nullptr;
    if (text.IsNull() || sAITextFrame->GetPathObject(copy, &path) != kNoErr || path == nullptr) return false;
    const std::optional<AIDoubleRect> before = ReadArtBounds(path, false);
    if (!before || !ScaleTextRange(text, 2.0)) return false;
    const std::optional<AIDoubleRect> after = ReadArtBounds(path, false);
    if (!after) return false;
    autoSize = !SameRect(*before, *after);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

// The copy is disposed of on every path, a thrown exception included.
bool CheckTextForAutoSize(AIArtHandle art, bool& autoSize) {
  std::vector<AIArtHandle> keep;
  AIArtHandle copy = nullptr;
  try {
    if (!IsAreaText(art)) return false;
    keep = StoryFramesWith(art);
    if (sAIArt->DuplicateArt(art, kPlaceAbove, art, &copy) != kNoErr || copy == nullptr) return false;
    const bool measured = PathFollowsText(copy, autoSize);
    return DisposeTemporaryTextStory(std::exchange(copy, nullptr), keep) && measured;
  } catch (...) {
    try {
      DisposeTemporaryTextStory(copy, keep);
    } catch (...) {
    }
    return false;
  }
}

bool DisposeTemporaryTextStory(AIArtHandle frame, const std::vector<AIArtHandle>& keep) {
  if (frame == nullptr) return true;
  const std::vector<AIArtHandle> frames = StoryFramesWith(frame);
  bool disposed = true;
  for (auto art = frames.rbegin(); art != frames.rend(); ++art) {
    if (Holds(keep, *art)) continue;
    // The frame itself is the caller's own copy and goes even when the host can't tell whether
    // art is valid; the other frames of its story are disposed of only while they are there.
    bool valid = false;
    if (*art != frame && (sAIArt->ValidArt(*art, true, &valid) != kNoErr || !valid)) continue;
    sAIArt->SetArtUserAttr(*art, kArtLocked, 0);
    disposed = sAIArt->DisposeArt(*art) == kNoErr && disposed;
  }
  return disposed;
}
