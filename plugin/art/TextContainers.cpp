/*
 * Turns paths into area text and reaches the whole story through one range. MakeTextContainer
 * chooses by art type: a text frame only gives its range, a path gets one frame, and a group's
 * members are sorted into columns and threaded, each new frame linked behind the one before. These
 * routes end in FilledFrom, which hands back a handle only when the range could be read.
 * SetParagraphDirection works on such a range and needs no art.
 */
#include "TextContainers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "AIArt.h"
#include "AITextFrame.h"
#include "ArtGrouping.h"
#include "TextRanges.h"

namespace {

// A member starts a new column when its left edge is off the column's mean left edge by more
// than this share of the column's mean width.
constexpr double kColumnThreshold = 0.1;

std::optional<AIRealRect> BoundsOf(AIArtHandle art) {
  AIRealRect bounds;
  if (sAIArt->GetArtTransformBounds(art, nullptr, kNoStrokeBounds, &bounds) != kNoErr) return std::nullopt;
  return bounds;
}

// With append set, the new frame follows `previous` in its thread; a null `previous` starts a
// story of its own.
AIArtHandle AreaTextIn(AIArtHandle path, AIArtHandle previous) {
  AIArtHandle frame = nullptr;
  if (sAITextFrame->NewInPathText(kPlaceAbove, path, 0, path, previous, true, &frame) != kNoErr) return nullptr;
  return frame;
}

AIArtHandle FilledFrom(AIArtHandle frame, AIArtHandle result, ATE::ITextRange& range) {
  int storyKey = 0;
  return ArtToTextRange(frame, range, storyKey) ? result : nullptr;
}

void SortColumn(ArtList& members, size_t begin, size_t end) {
  std::stable_sort(members.begin() + static_cast<std::ptrdiff_t>(begin),
                   members.begin() + static_cast<std::ptrdiff_t>(end), CompareArtVertical);
}

// Left to right, then each column top to bottom; false when a member's bounds can't be read.
bool OrderInColumns(ArtList& members) {
  // Sorting by left edge first makes each column a run of neighbours, which the single pass below
  // relies on; the list must not be empty.
  std::stable_sort(members.begin(), members.end(), CompareArtHorizontal);
  std::optional<AIRealRect> bounds = BoundsOf(members.front());
  if (!bounds) return false;
  size_t start = 0;
  double lefts = bounds->left, widths = std::abs(bounds->right - bounds->left);
  for (size_t i = 1; i < members.size(); ++i) {
    bounds = BoundsOf(members[i]);
    if (!bounds) return false;
    const double width = std::abs(bounds->right - bounds->left);
    lefts += bounds->left;
    widths += width;
    const double n = static_cast<double>(i + 1 - start);
    // The means include the member being tested. With lefts 0, 4 and 120 and widths of 100, the
    // second is 2 off the mean of 2, within the allowed 10, and stays; the third is 78.7 off the
    // mean of 41.3 and starts a column.
    if (std::abs(lefts / n - bounds->left) <= kColumnThreshold * widths / n) continue;
    SortColumn(members, start, i);
    start = i;
    lefts = bounds->left;
    widths = width;
  }
  // The loop sorts a column only when the next one begins, so the last is left for here.
  SortColumn(members, start, members.size());
  return true;
}

AIArtHandle ThreadThroughGroup(AIArtHandle group, ATE::ITextRange& range) {
  std::optional<ArtList> members = ReadGroupChildren(group);
  if (!members || members->empty() || !OrderInColumns(*members)) return nullptr;
  AIArtHandle frame = nullptr;
  for (AIArtHandle member : *members) {
    frame = AreaTextIn(member, frame);
    if (frame == nullptr) return nullptr;
  }
  return FilledFrom(frame, group, range);
}

std::optional<ATE::ComposerEngine> ComposerNamed(const std::string& name) {
  static const std::pair<const char*, ATE::ComposerEngine> kComposers[] = {
      {"LatinCJKComposer", ATE::kLatinCJKComposer},
      {"OptycaComposer", ATE::kOptycaComposer},
      {"Adornment", ATE::kAdornmentComposer},
  };
  for (const auto& [composerName, engine] : kComposers)
    if (name == composerName) return engine;
  return std::nullopt;
}

// Runs one step; the text engine's refusal ends only that step.
template <typename Step>
void Attempt(Step step) {
  try {
    step();
  } catch (const ATE::Exception&) {
  }
}

}  // namespace

bool CompareArtHorizontal(AIArtHandle a, AIArtHandle b) {
  const std::optional<AIRealRect> left = BoundsOf(a), right = BoundsOf(b);
  return left && right && left->left < right->left;
}

bool CompareArtVertical(AIArtHandle a, AIArtHandle b) {
  const std::optional<AIRealRect> upper = BoundsOf(a), lower = BoundsOf(b);
  // The host's y axis points up, so the larger top is the higher one.
  return upper && lower && upper->top > lower->top;
}

AIArtHandle MakeTextContainer(AIArtHandle art, ATE::ITextRange& range) {
  int16_t type = kUnknownArt;
  if (sAIArt->GetArtType(art, &type) != kNoErr) return nullptr;
  if (type == kTextFrameArt) return FilledFrom(art, nullptr, range);
  if (type == kGroupArt) return ThreadThroughGroup(art, range);
  if (type != kPathArt) return nullptr;
  const AIArtHandle frame = AreaTextIn(art, nullptr);
  return frame != nullptr ? FilledFrom(frame, frame, range) : nullptr;
}

void SetParagraphDirection(const std::string& composer, bool setDirection, bool leftToRight, ATE::ITextRange& range) {
  if (composer.empty() && !setDirection) return;
  // Making the feature set calls the text engine and may throw, so a null one is declared outside
  // and filled inside the guarded step.
  ATE::IParaFeatures features{nullptr};
  Attempt([&] { features = ATE::IParaFeatures(); });
  if (const std::optional<ATE::ComposerEngine> engine = ComposerNamed(composer))
    Attempt([&] { features.SetComposerEngine(*engine); });
  const ATE::ParagraphDirection direction = leftToRight ? ATE::kLeftToRightParagraph : ATE::kRightToLeftParagraph;
  if (setDirection) Attempt([&] { features.SetParagraphDirection(direction); });
  Attempt([&] { range.SetLocalParaFeatures(features); });
}
