/*
 * Fits the height of an area-text frame by trial: the frame path is scaled, the text engine is
 * asked whether the story is still overset, and the answer picks the next scaling. FitFrameToText
 * takes the path of the story's last frame, grows it and only then shrinks it, since the bisection
 * has to start from a height that holds the story. Both phases work on one FrameHeight, whose
 * running product of scalings lets a failed fitting be undone in a single step.
 */
#include "FrameFitting.h"

#include <algorithm>
#include <cmath>

#include "AIArt.h"
#include "AITextFrame.h"
#include "TextEngine.h"
#include "art/ArtBounds.h"
#include "art/ArtScaling.h"
#include "art/ScaleMatrices.h"
#include "text/TextOverset.h"
#include "text/TextScaling.h"

namespace {

// The frame path of the story's last frame, scaled and tested while the fitting runs; every
// scaling is kept in `scaled` so that a failure can give the frame its height back.
class FrameHeight {
 public:
  FrameHeight(AIArtHandle path, ATE::ITextRange story) : path_(path), story_(std::move(story)) {}

  bool Scale(double factor) {
    // A refused scaling leaves the product as it was, so Restore undoes just the scalings that
    // were reported as done.
    if (!ScaleArtVertically(path_, factor)) return false;
    scaled_ *= factor;
    return true;
  }
  bool Overset(bool& overset) const { return CheckTextRangeForOverset(story_, overset); }
  // Back to the height the fitting started from.
  void Restore() {
    if (scaled_ != 1) ScaleArtVertically(path_, 1 / scaled_);
  }

 private:
  AIArtHandle path_;
  ATE::ITextRange story_;
  double scaled_ = 1;
};

// Doubles the height until the story is no longer overset.
bool GrowUntilFitting(FrameHeight& height) {
  bool overset = false;
  if (!height.Overset(overset)) return false;
  // A story that fits from the start skips the loop and goes to the bisection at its present
  // height.
  for (int i = 0; i < kFittingSteps && overset; ++i)
    if (!height.Scale(2.0) || !height.Overset(overset)) return false;
  return !overset;
}

// Bisects downwards from the current height: ends at the lowest tried height that still holds
// the story.
bool ShrinkToFit(FrameHeight& height) {
  double kept = 1;
  for (int i = 1; i <= kFittingSteps; ++i) {
    // Fractions refer to the height at entry, while each scaling is relative to the height now in
    // place. If 1/2 fits, 1/4 is tried with factor 0.5; if that is overset, factor 2 goes back to
    // 1/2 and 3/8 follows with factor 0.75. Since kept is at least twice the step, tried stays
    // above 0, as ScaleArtVertically requires.
    const double tried = kept - std::ldexp(1.0, -i);
    bool overset = false;
    if (!height.Scale(tried / kept) || !height.Overset(overset)) return false;
    if (!overset) {
      kept = tried;
    } else if (!height.Scale(kept / tried)) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool IsAreaText(AIArtHandle art) {
  AITextFrameType type = kPointTextType;
  return sAITextFrame->GetType(art, &type) == kNoErr && type == kInPathTextType;
}

ATE::ITextFrame EngineFrame(AIArtHandle art) {
  ATE::TextFrameRef frame = nullptr;
  if (sAITextFrame->GetTextEngineFrame(art, &frame) != kNoErr) return {};
  return ATE::ITextFrame(frame);
}

bool GetTextStoryFrames(AIArtHandle art, std::vector<AIArtHandle>& frames) {
  frames.clear();
  if (art == nullptr) return false;
  try {
    const ATE::ITextFrame frame = EngineFrame(art);
    if (frame.IsNull()) return false;
    const ATE::IStory story = frame.GetStory();
    const int32_t count = story.CountFrames();
    for (int32_t i = 0; i < count; ++i) {
      AIArtHandle frameArt = nullptr;
      if (sAITextFrame->GetFrameArt(story.GetFrame(i).GetRef(), &frameArt) != kNoErr || frameArt == nullptr) continue;
      // An art that comes up for several frames is listed once, at its first place.
      if (std::find(frames.begin(), frames.end(), frameArt) == frames.end()) frames.push_back(frameArt);
    }
  } catch (...) {
    frames.clear();
  }
  return !frames.empty();
}

bool ScaleArtVertically(AIArtHandle& art, double factor) {
  // The negated comparison refuses NaN as well.
  if (art == nullptr || !(factor > 0)) return false;
  const std::optional<AIDoubleRect> bounds = ReadArtBounds(art, false);
  if (!bounds) return false;
  const AIRealMatrix matrix = CreateScaleMatrixWithStaticPoint(1, factor, {bounds->left, bounds->top});
  return ScaleAllObjects({art}, matrix);
}

bool FitFrameToText(AIArtHandle art) {
  if (!IsAreaText(art)) return false;
  const ATE::ITextFrame frame = EngineFrame(art);
  if (frame.IsNull()) return false;
  const ATE::IStory story = frame.GetStory();
  const int32_t count = story.CountFrames();
  if (count == 0) return false;
  AIArtHandle last = nullptr;
  if (sAITextFrame->GetFrameArt(story.GetFrame(count - 1).GetRef(), &last) != kNoErr || last == nullptr) return false;
  AIArtHandle path = nullptr;
  if (sAITextFrame->GetPathObject(last, &path) != kNoErr || path == nullptr) return false;
  FrameHeight height(path, story.GetTextRange());
  if (GrowUntilFitting(height) && ShrinkToFit(height)) return true;
  height.Restore();
  return false;
}
