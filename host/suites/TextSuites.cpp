// "AI Text Frame Suite" and the text engine's "ATE TextFrame Suite", "ATE Story Suite",
// "ATE TextRange Suite" and "ATE ParaFeatures Suite" over the model's stories (model/text/Story.h).
// A text-engine frame is the text frame art object itself.
#include <algorithm>
#include <cstring>
#include <vector>

#include "AITextFrame.h"
#include "ATEText.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "model/text/AreaText.h"
#include "model/text/ParagraphFeatures.h"
#include "model/text/TextOutlines.h"

namespace host {
namespace {

ArtObject* LiveFrame(ATE::TextFrameRef frame) {
  ArtObject* art = LiveArt(ObjectOf(frame));
  return art != nullptr && art->kind == ArtKind::Text ? art : nullptr;
}

// The frames a plug-in sees: those attached to the story's document, which must still be the
// open document that holds them (a story can outlive its document in a plug-in's hands).
AIErr AttachedFrames(ATE::StoryRef story, std::vector<ArtObject*>* frames) {
  StoryObject* live = Live(story);
  if (live == nullptr || LiveDocument(live->document) == nullptr) return kInvalidHandleErr;
  for (const ArtObject* frame : live->frames)
    if (!live->document->Owns(frame)) return kInvalidHandleErr;
  *frames = ThreadIn(*live, live->document->Root());
  return kNoErr;
}

// A new range, handed out with one reference.
ATE::TextRangeRef HandOutRange(StoryObject& story, int32_t start, int32_t end) {
  auto range = MakeRef<TextRangeObject>();
  range->story = Ref<StoryObject>(&story);
  range->start = start;
  range->end = end;
  return HandOut(range.get());
}

// Counted references: taking one more, giving one back.
template <typename Opaque>
AIErr AddRef(const char* suite, Opaque* handle) {
  if (AIErr err = Fault(suite, "AddRef")) return err;
  auto* const object = Live(handle);
  if (object == nullptr) return kInvalidHandleErr;
  object->Retain();
  return kNoErr;
}

template <typename Opaque>
AIErr Release(const char* suite, Opaque* handle) {
  if (AIErr err = Fault(suite, "Release")) return err;
  auto* const object = Live(handle);
  if (object == nullptr) return kInvalidHandleErr;
  std::remove_pointer_t<decltype(object)>::Release(object);
  return kNoErr;
}

// ---- text frame art

AIErr GetTextEngineFrame(AIArtHandle art, ATE::TextFrameRef* frame) {
  if (AIErr err = Fault(kAITextFrameSuite.name, "GetTextEngineFrame")) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return kInvalidHandleErr;
  if (live->kind != ArtKind::Text || frame == nullptr) return kBadParameterErr;
  *frame = live;
  return kNoErr;
}

AIErr GetFrameArt(ATE::TextFrameRef frame, AIArtHandle* art) {
  if (AIErr err = Fault(kAITextFrameSuite.name, "GetFrameArt")) return err;
  ArtObject* live = LiveFrame(frame);
  if (live == nullptr) return kInvalidHandleErr;
  if (art == nullptr) return kBadParameterErr;
  *art = live;
  return kNoErr;
}

AIErr CreateOutline(AIArtHandle art, AIArtHandle* outline) {
  if (AIErr err = Fault(kAITextFrameSuite.name, "CreateOutline")) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return kInvalidHandleErr;
  if (live->kind != ArtKind::Text || outline == nullptr) return kBadParameterErr;
  *outline = MakeTextOutlines(*live);
  return *outline != nullptr ? kNoErr : kNotFoundErr;
}

// Only horizontal text appended to the base frame's thread is made here.
AIErr NewInPathText(int16_t paintOrder, AIArtHandle prep, int16_t orientation, AIArtHandle path,
                    AIArtHandle baseFrame, bool append, AIArtHandle* newFrame) {
  if (AIErr err = Fault(kAITextFrameSuite.name, "NewInPathText")) return err;
  ArtObject* livePath = LiveArt(path);
  ArtObject* base = baseFrame != nullptr ? LiveArt(baseFrame) : nullptr;
  if (livePath == nullptr || (baseFrame != nullptr && base == nullptr)) return kInvalidHandleErr;
  if (livePath->kind != ArtKind::Path || orientation != 0 || !append || newFrame == nullptr) return kBadParameterErr;
  ArtObject* prepArt = prep != nullptr ? LiveArt(prep) : nullptr;
  if (prep != nullptr && prepArt == nullptr) return kInvalidHandleErr;
  ArtObject* made = nullptr;
  if (AIErr err = NewAreaTextInPath(*livePath, paintOrder, prepArt, base, &made)) return err;
  *newFrame = made;
  return kNoErr;
}

AIErr GetPathObject(AIArtHandle art, AIArtHandle* pathObject) {
  if (AIErr err = Fault(kAITextFrameSuite.name, "GetPathObject")) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return kInvalidHandleErr;
  if (live->kind != ArtKind::Text || pathObject == nullptr) return kBadParameterErr;
  *pathObject = live->As<TextContent>().path;
  return kNoErr;
}

const AITextFrameSuite kTextFrameSuite = {GetTextEngineFrame, GetFrameArt, CreateOutline, NewInPathText,
                                          GetPathObject};

// ---- text-engine frames

constexpr const char* kFrameSuite = kATETextFrameSuite.name;

AIErr GetFrameStory(ATE::TextFrameRef frame, ATE::StoryRef* story) {
  if (AIErr err = Fault(kFrameSuite, "GetStory")) return err;
  ArtObject* live = LiveFrame(frame);
  if (live == nullptr) return kInvalidHandleErr;
  if (story == nullptr) return kBadParameterErr;
  *story = HandOut(live->As<TextContent>().story.get());
  return kNoErr;
}

// Nothing overflows before layout, so both answers are the same.
AIErr GetFrameTextRange(ATE::TextFrameRef frame, bool, ATE::TextRangeRef* range) {
  if (AIErr err = Fault(kFrameSuite, "GetTextRange")) return err;
  ArtObject* live = LiveFrame(frame);
  if (live == nullptr) return kInvalidHandleErr;
  if (range == nullptr) return kBadParameterErr;
  const auto [start, end] = FrameSpan(*live);
  *range = HandOutRange(*live->As<TextContent>().story, start, end);
  return kNoErr;
}

const ATETextFrameSuite kATETextFrame = {GetFrameStory, GetFrameTextRange};

// ---- stories

constexpr const char* kStorySuite = kATEStorySuite.name;

AIErr CountFrames(ATE::StoryRef story, int32_t* count) {
  if (AIErr err = Fault(kStorySuite, "CountFrames")) return err;
  std::vector<ArtObject*> frames;
  if (AIErr err = AttachedFrames(story, &frames)) return err;
  if (count == nullptr) return kBadParameterErr;
  *count = static_cast<int32_t>(frames.size());
  return kNoErr;
}

AIErr GetFrame(ATE::StoryRef story, int32_t index, ATE::TextFrameRef* frame) {
  if (AIErr err = Fault(kStorySuite, "GetFrame")) return err;
  std::vector<ArtObject*> frames;
  if (AIErr err = AttachedFrames(story, &frames)) return err;
  if (frame == nullptr || index < 0 || size_t(index) >= frames.size()) return kBadParameterErr;
  *frame = frames[index];
  return kNoErr;
}

AIErr GetStoryTextRange(ATE::StoryRef story, ATE::TextRangeRef* range) {
  if (AIErr err = Fault(kStorySuite, "GetTextRange")) return err;
  StoryObject* live = Live(story);
  if (live == nullptr) return kInvalidHandleErr;
  if (range == nullptr) return kBadParameterErr;
  *range = HandOutRange(*live, 0, static_cast<int32_t>(live->text.size()));
  return kNoErr;
}

const ATEStorySuite kATEStory = {
    [](ATE::StoryRef story) { return AddRef(kStorySuite, story); },
    [](ATE::StoryRef story) { return Release(kStorySuite, story); },
    CountFrames,
    GetFrame,
    GetStoryTextRange,
};

// ---- text ranges

constexpr const char* kRangeSuite = kATETextRangeSuite.name;

AIErr GetSize(ATE::TextRangeRef range, int32_t* size) {
  if (AIErr err = Fault(kRangeSuite, "GetSize")) return err;
  TextRangeObject* live = Live(range);
  if (live == nullptr) return kInvalidHandleErr;
  if (size == nullptr) return kBadParameterErr;
  *size = live->end - live->start;
  return kNoErr;
}

AIErr GetContents(ATE::TextRangeRef range, char16_t* buffer, int32_t capacity, int32_t* copied) {
  if (AIErr err = Fault(kRangeSuite, "GetContents")) return err;
  TextRangeObject* live = Live(range);
  if (live == nullptr) return kInvalidHandleErr;
  if (buffer == nullptr || copied == nullptr || capacity < 0) return kBadParameterErr;
  const int32_t count = std::min(capacity, live->end - live->start);
  std::memcpy(buffer, live->story->text.data() + live->start, sizeof(char16_t) * size_t(count));
  *copied = count;
  return kNoErr;
}

// The story must still belong to an open document, whose undo history records the change.
AIErr SetLocalParaFeatures(ATE::TextRangeRef range, ATE::ParaFeaturesRef features) {
  if (AIErr err = Fault(kRangeSuite, "SetLocalParaFeatures")) return err;
  TextRangeObject* live = Live(range);
  ParaFeaturesObject* liveFeatures = Live(features);
  if (live == nullptr || liveFeatures == nullptr || LiveDocument(live->story->document) == nullptr)
    return kInvalidHandleErr;
  SetLocalParaFeatures(*live->story, live->start, live->end, liveFeatures->features);
  return kNoErr;
}

const ATETextRangeSuite kATETextRange = {
    [](ATE::TextRangeRef range) { return AddRef(kRangeSuite, range); },
    [](ATE::TextRangeRef range) { return Release(kRangeSuite, range); },
    GetSize,
    GetContents,
    SetLocalParaFeatures,
};

// ---- paragraph features

constexpr const char* kFeaturesSuite = kATEParaFeaturesSuite.name;

AIErr NewParaFeatures(ATE::ParaFeaturesRef* features) {
  if (AIErr err = Fault(kFeaturesSuite, "New")) return err;
  if (features == nullptr) return kBadParameterErr;
  *features = HandOut(new ParaFeaturesObject);
  return kNoErr;
}

// Sets one value of live features; values from 0 up to (not including) count.
AIErr SetFeature(const char* function, ATE::ParaFeaturesRef features, std::optional<int32_t> ParaFeatures::*field,
                 int32_t value, int32_t count) {
  if (AIErr err = Fault(kFeaturesSuite, function)) return err;
  ParaFeaturesObject* live = Live(features);
  if (live == nullptr) return kInvalidHandleErr;
  if (value < 0 || value >= count) return kBadParameterErr;
  live->features.*field = value;
  return kNoErr;
}

template <typename Value>
AIErr GetFeature(const char* function, ATE::ParaFeaturesRef features, std::optional<int32_t> ParaFeatures::*field,
                 bool* isAssigned, Value* value) {
  if (AIErr err = Fault(kFeaturesSuite, function)) return err;
  ParaFeaturesObject* live = Live(features);
  if (live == nullptr) return kInvalidHandleErr;
  if (isAssigned == nullptr || value == nullptr) return kBadParameterErr;
  const std::optional<int32_t>& assigned = live->features.*field;
  *isAssigned = assigned.has_value();
  *value = static_cast<Value>(assigned.value_or(0));
  return kNoErr;
}

const ATEParaFeaturesSuite kATEParaFeatures = {
    NewParaFeatures,
    [](ATE::ParaFeaturesRef features) { return AddRef(kFeaturesSuite, features); },
    [](ATE::ParaFeaturesRef features) { return Release(kFeaturesSuite, features); },
    [](ATE::ParaFeaturesRef features, ATE::ComposerEngine engine) {
      return SetFeature("SetComposerEngine", features, &ParaFeatures::composerEngine, engine, kComposerEngineCount);
    },
    [](ATE::ParaFeaturesRef features, ATE::ParagraphDirection direction) {
      return SetFeature("SetParagraphDirection", features, &ParaFeatures::paragraphDirection, direction,
                        kParagraphDirectionCount);
    },
    [](ATE::ParaFeaturesRef features, bool* isAssigned, ATE::ComposerEngine* engine) {
      return GetFeature("GetComposerEngine", features, &ParaFeatures::composerEngine, isAssigned, engine);
    },
    [](ATE::ParaFeaturesRef features, bool* isAssigned, ATE::ParagraphDirection* direction) {
      return GetFeature("GetParagraphDirection", features, &ParaFeatures::paragraphDirection, isAssigned, direction);
    },
};

}  // namespace

void RegisterTextSuites(SuiteRegistry& registry) {
  registry.Register(kAITextFrameSuite, &kTextFrameSuite);
  registry.Register(kATETextFrameSuite, &kATETextFrame);
  registry.Register(kATEStorySuite, &kATEStory);
  registry.Register(kATETextRangeSuite, &kATETextRange);
  registry.Register(kATEParaFeaturesSuite, &kATEParaFeatures);
}

}  // namespace host
