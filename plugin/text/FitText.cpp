#include "FitText.h"

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "AITextFrame.h"
#include "AutoSizeCheck.h"
#include "FrameFitting.h"
#include "ParagraphFitting.h"
#include "TextRangeFinders.h"
#include "TextScaling.h"
#include "art/ArtEnumeration.h"
#include "art/LockScopes.h"
#include "art/TextRanges.h"
#include "base/RequestKeys.h"
#include "base/TakeBackPoint.h"
#include "tags/TagSearch.h"

namespace {

constexpr const char* kNothingToFit = "No text to fit found";
constexpr const char* kCantFitRange = "Can't fit a text range";
constexpr const char* kCantFitParagraph = "Can't fit a paragraph width";
constexpr uint32_t kLastSearchMode = 5;
constexpr int32_t kWholeStoriesMode = 4;
constexpr int32_t kLiveTextAgainMode = 5;  // searches the live text, as mode 0

// How a range's failures read: whole stories name the size check apart from the fitting; a
// found paragraph names every failure alike and is not size-checked after a failed fitting.
struct FittingRoad {
  const char* sizeError;
  bool checkSizesAfterFailedFit;
};
constexpr FittingRoad kStoryRoad{kCantFitRange, true};
constexpr FittingRoad kParagraphRoad{kCantFitParagraph, false};

// Area text whose frame keeps its size, and text on a path: the text that fitting can judge.
bool IsFittable(AIArtHandle art) {
  AITextFrameType type = kPointTextType;
  if (sAITextFrame->GetType(art, &type) != kNoErr) return false;
  if (type == kOnPathTextType) return true;
  bool autoSize = true;
  return type == kInPathTextType && CheckTextForAutoSize(art, autoSize) && !autoSize;
}

std::vector<AIArtHandle> FittableText(const std::vector<AIArtHandle>& arts) {
  std::vector<AIArtHandle> fittable;
  for (AIArtHandle art : arts)
    if (IsFittable(art)) fittable.push_back(art);
  return fittable;
}

// The whole story of each art whose story can be read.
std::vector<ATE::ITextRange> WholeStories(const std::vector<AIArtHandle>& arts) {
  std::vector<ATE::ITextRange> stories;
  for (AIArtHandle art : arts) {
    ATE::ITextRange story;
    int storyKey = 0;
    if (ArtToTextRange(art, story, storyKey) && !story.IsNull()) stories.push_back(std::move(story));
  }
  return stories;
}

bool FitToLines(const ATE::ITextRange& range, const FitLimits& limits) {
  if (limits.lines < 1) return FitParagraphWidth(range, limits.shrinkOnly);
  return FitParagraphWidth(range, uint64_t(limits.lines), limits.shrinkOnly);
}

bool WithinSizeLimits(const ATE::ITextRange& range, const FitLimits& limits) {
  double smallest = 0;
  double largest = 0;
  if (!GetMinMaxFontSize(range, smallest, largest)) return false;
  if (limits.minFontSize > 0 && smallest < limits.minFontSize) return false;
  return limits.maxFontSize <= 0 || largest <= limits.maxFontSize;
}

// Fits one range; the error text of its failure, empty when it fitted within the limits. A range
// that left the limits gets its local character features from before back, exactly as they were.
std::string FitRange(const ATE::ITextRange& range, const FitLimits& limits, const FittingRoad& road) {
  double smallest = 0;
  double largest = 0;
  if (!GetMinMaxFontSize(range, smallest, largest)) return road.sizeError;
  std::string error;
  // Whether the sizes may stand: a paragraph fitting that failed gave its sizes back itself.
  const bool sizesStand = RestoringOnFailure(range, [&] {
    if (!FitToLines(range, limits)) {
      error = kCantFitParagraph;
      if (!road.checkSizesAfterFailedFit) return true;
    }
    return WithinSizeLimits(range, limits);
  });
  return sizesStand ? error : road.sizeError;
}

// Fits each range; true when one fitted. A range that failed changed nothing: a failed fitting
// gives its features back.
bool FitRanges(const std::vector<ATE::ITextRange>& ranges, const FitLimits& limits, const FittingRoad& road,
               nlohmann::json& reply) {
  bool fitted = false;
  for (const ATE::ITextRange& range : ranges) {
    std::string error = FitRange(range, limits, road);
    fitted = fitted || error.empty();
    if (!error.empty()) reply["error"] = std::move(error);
  }
  return fitted;
}

// Fits each frame to its text; true when one fitted. A frame that failed keeps its size.
bool FitFramesToText(const std::vector<AIArtHandle>& arts, nlohmann::json& reply) {
  bool fitted = false;
  for (AIArtHandle art : arts) {
    const bool frameFitted = FitFrameToText(art);
    fitted = fitted || frameFitted;
    if (!frameFitted) reply["error"] = "Can't fit a frame to text";
  }
  return fitted;
}

// Applies the method (a known one) to the whole stories of the art, or its frames to their
// stories; true when a story or frame fitted.
bool ApplyMethod(const std::string& method, const std::vector<AIArtHandle>& arts, FitLimits limits,
                 nlohmann::json& reply) {
  if (method == "fitFrameToText") return FitFramesToText(arts, reply);
  const std::vector<ATE::ITextRange> stories = WholeStories(arts);
  if (stories.empty()) {
    reply["error"] = kNothingToFit;
    return false;
  }
  limits.shrinkOnly = method == "shrinkToFrame";
  return FitRanges(stories, limits, kStoryRoad, reply);
}

// The art of the first frame of each range's story, once per range.
std::vector<AIArtHandle> FirstFrames(const std::vector<ATE::ITextRange>& ranges) {
  std::vector<AIArtHandle> frames;
  for (const ATE::ITextRange& range : ranges)
    if (AIArtHandle frame = TextRangeToFirstFrame(range)) frames.push_back(frame);
  return frames;
}

// The ranges the search finds in the art: the paragraph where the first match of each story ends
// or, in mode 4, the whole stories. False, with the error written, when there are none to fit.
bool FindSearchedRanges(FitOrder& order, const std::vector<AIArtHandle>& arts, std::vector<ATE::ITextRange>& ranges,
                        nlohmann::json& reply) {
  const int32_t mode = order.searchMode;
  if (uint32_t(mode) > kLastSearchMode) {
    reply["error"] = "Unknown search mode";
    return false;
  }
  if (mode == kWholeStoriesMode) {
    order.allText = true;
    ranges = WholeStories(arts);
    return true;
  }
  std::string error;
  const uint64_t templateMode = mode == kLiveTextAgainMode ? 0 : uint64_t(mode);
  if (FindTextRangesWithTemplate2(arts, order.searchText, order.regExFlags, templateMode, ranges, error)) return true;
  reply["error"] = error.empty() ? kNothingToFit : error;
  return false;
}

// Fits the text the order finds, with its layers and art unlocked; true when a range or frame
// fitted.
bool FitFoundText(FitOrder order, nlohmann::json& reply) {
  const std::string& tagSearch = order.tagSearch;
  std::vector<AIArtHandle> arts = FittableText(tagSearch.empty() ? GetAllObjects(false) : SearchTaggedArt(tagSearch));
  if (arts.empty()) {
    reply["error"] = kNothingToFit;
    return false;
  }
  if (!order.searchText.empty()) {
    std::vector<ATE::ITextRange> ranges;
    if (!FindSearchedRanges(order, arts, ranges, reply)) return false;
    if (!order.allText) {
      order.limits.shrinkOnly = order.method == "shrinkToFrame";
      return FitRanges(ranges, order.limits, kParagraphRoad, reply);
    }
    arts = FirstFrames(ranges);
  }
  return ApplyMethod(order.method, arts, order.limits, reply);
}

}  // namespace

FitOrder ReadFitOrder(const nlohmann::json& request) {
  FitOrder order;
  order.tagSearch = ReadPresent<std::string>(request, "tagSearch", "");
  order.searchText = ReadPresent<std::string>(request, "searchText", "");
  order.method = ReadPresent<std::string>(request, "fittingMethod", "");
  order.allText = ReadPresent<bool>(request, "allText", order.searchText.empty());
  order.limits.minFontSize = ReadPresent<double>(request, "minFontSize", 0);
  order.limits.maxFontSize = ReadPresent<double>(request, "maxFontSize", 0);
  order.limits.lines = ReadPresentInt(request, "lines", order.limits.lines);
  order.searchMode = ReadPresentInt(request, "mode", order.searchMode);
  order.regExFlags = ReadPresent<std::string>(request, "regExFlag", "");
  return order;
}

bool IsFittingMethod(const std::string& method) {
  return method == "fitToFrame" || method == "shrinkToFrame" || method == "fitFrameToText";
}

Reply FitText(const nlohmann::json& request, const FitOrder& order) {
  nlohmann::json reply = StartReply(request, "text");
  reply["tagSearch"] = order.tagSearch;
  if (!IsFittingMethod(order.method)) {
    reply["error"] = kUnknownFittingMethod;
    return DumpReply(reply);
  }
  const TakeBackPoint start;
  bool fitted = false;
  {
    const UnlockLayersSublayersArt unlocked;
    fitted = FitFoundText(order, reply);
  }
  // Fitting nothing changed nothing: the layers and art unlocked for the work and the sizes tried
  // and given back leave no step in the history.
  if (!fitted) start.TakeBack();
  return DumpReply(reply);
}

Reply FitText(const Request& request) {
  const nlohmann::json& parsed = ParseRequest(request);
  return FitText(parsed, ReadFitOrder(parsed));
}
