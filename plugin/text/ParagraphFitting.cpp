#include "ParagraphFitting.h"

#include <cmath>
#include <optional>

#include "ATETextLines.h"
#include "text/TextOverset.h"
#include "text/TextScaling.h"

namespace {

struct LineCount {
  bool counted = false;
  int32_t lines = 0;
  bool allVisible = false;
};

LineCount Count(const ATE::ITextRange& range) {
  LineCount count;
  count.counted = CountLines(range, count.lines, count.allVisible);
  return count;
}

// The paragraph shows whole in its first frame on at most `limit` lines.
bool FitsWithin(const ATE::ITextRange& paragraph, uint64_t limit) {
  const LineCount count = Count(paragraph);
  return count.counted && uint64_t(count.lines) <= limit && count.allVisible;
}

// The range's paragraph when it touches exactly one.
std::optional<ATE::ITextRange> OnlyParagraph(const ATE::ITextRange& range) {
  ATE::IParagraphsIterator paragraphs = range.GetParagraphsIterator();
  if (paragraphs.IsEmpty()) return std::nullopt;
  ATE::ITextRange first = paragraphs.Item();
  paragraphs.Next();
  if (first.IsNull() || paragraphs.IsNotDone()) return std::nullopt;
  return first;
}

bool ShrinkUntilShownWhole(const ATE::ITextRange& range) {
  bool visible = false;
  if (!StartOfParagraphIsVisible(range, visible) || !visible) return false;
  LineCount count = Count(range);
  for (int halvings = 0; count.counted && count.lines > 0; ++halvings) {
    if (count.allVisible) return true;
    if (halvings == kFittingSteps || !ScaleTextRange(range, 0.5)) return false;
    count = Count(range);
  }
  return false;
}

// Halves the sizes until the paragraph takes at most `limit` lines (or no longer shows whole, or
// can't be counted); false when 16 halvings are not enough.
bool HalveToLines(const ATE::ITextRange& paragraph, uint64_t limit) {
  for (int i = 0; i < kFittingSteps; ++i) {
    if (!ScaleTextRange(paragraph, 0.5)) return false;
    const LineCount count = Count(paragraph);
    if (!count.counted || uint64_t(count.lines) <= limit || !count.allVisible) return true;
  }
  return false;
}

// Doubles the sizes until the paragraph no longer fits; false when it still fits after 16.
bool GrowPastFitting(const ATE::ITextRange& paragraph, uint64_t limit) {
  for (int i = 0; i < kFittingSteps; ++i) {
    if (!ScaleTextRange(paragraph, 2.0)) return false;
    if (!FitsWithin(paragraph, limit)) return true;
  }
  return false;
}

// From sizes that don't fit, bisects for the largest fraction of them that does; when the last
// step did not fit, reduces by 0.5 % at most 16 times.
bool BisectToFitting(const ATE::ITextRange& paragraph, uint64_t limit) {
  double kept = 0;  // the largest fraction found to fit; 0 while the text is at the starting sizes
  bool lastFitted = false;
  for (int i = 1; i <= kFittingSteps; ++i) {
    const double tried = kept + std::ldexp(1.0, -i);
    const double factor = kept == 0 ? tried : tried / kept;
    if (!ScaleTextRange(paragraph, factor)) return false;
    lastFitted = FitsWithin(paragraph, limit);
    if (lastFitted) kept = tried;
    else if (!ScaleTextRange(paragraph, 1 / factor)) return false;
  }
  for (int i = 0; i < kFittingSteps && !lastFitted; ++i) {
    if (!ScaleTextRange(paragraph, 0.995)) return false;
    lastFitted = FitsWithin(paragraph, limit);
  }
  return true;
}

// Runs a paragraph fitting on the range's one paragraph, giving its features back on failure;
// exceptions become false.
template <typename Fit>
bool FitOnlyParagraph(const ATE::ITextRange& range, Fit fit) {
  try {
    if (range.IsNull()) return false;
    const std::optional<ATE::ITextRange> paragraph = OnlyParagraph(range);
    if (!paragraph) return false;
    return RestoringOnFailure(*paragraph, [&] { return fit(*paragraph); });
  } catch (...) {
    return false;
  }
}

}  // namespace

bool CountLines(const ATE::ITextRange& range, int32_t& lines, bool& allVisible) {
  try {
    if (range.IsNull()) return false;
    const ATE::ITextRange clone = range.Clone();
    lines = 0;
    const int32_t start = clone.GetStart(), end = clone.GetEnd();
    const ATE::ITextFramesIterator frames = clone.GetTextFramesIterator();
    if (frames.IsEmpty()) return false;
    const ATE::ITextFrame frame = frames.Item();
    int32_t count = 0;
    if (frame.IsNull() || sATETextLines->CountLines(frame.GetRef(), &count) != kNoErr || count == 0) return false;
    int32_t shown = 0;
    for (int32_t i = 0; i < count; ++i) {
      ATE::TextRangeRef lineRef = nullptr;
      if (sATETextLines->GetLine(frame.GetRef(), i, &lineRef) != kNoErr) continue;
      const ATE::ITextRange line(lineRef);
      if (line.IsNull() || line.GetSize() == 0 || line.GetEnd() <= start || line.GetStart() >= end) continue;
      ++lines;
      shown += line.GetSize();
    }
    allVisible = shown == end - start;
    return true;
  } catch (...) {
    return false;
  }
}

bool ShrinkParagraphToFrame(const ATE::ITextRange& range) {
  if (range.IsNull()) return false;
  return RestoringOnFailure(range, [&] { return ShrinkUntilShownWhole(range); });
}

bool FitParagraphWidth(const ATE::ITextRange& range, bool shrinkOnly) {
  return FitOnlyParagraph(range, [&](const ATE::ITextRange& paragraph) {
    const LineCount before = Count(paragraph);
    if (!before.counted || before.lines == 0 || !ShrinkUntilShownWhole(paragraph)) return false;
    if (shrinkOnly) return true;
    const auto limit = uint64_t(before.lines);
    return GrowPastFitting(paragraph, limit) && BisectToFitting(paragraph, limit);
  });
}

bool FitParagraphWidth(const ATE::ITextRange& range, uint64_t lines, bool shrinkOnly) {
  if (lines == 0) return false;
  return FitOnlyParagraph(range, [&](const ATE::ITextRange& paragraph) {
    const LineCount before = Count(paragraph);
    if (!before.counted || before.lines == 0) return false;
    const bool tooMany = uint64_t(before.lines) > lines;
    if (!tooMany && shrinkOnly) return true;
    if (!ShrinkUntilShownWhole(paragraph)) return false;
    if (tooMany && !HalveToLines(paragraph, lines)) return false;
    return GrowPastFitting(paragraph, lines) && BisectToFitting(paragraph, lines);
  });
}
