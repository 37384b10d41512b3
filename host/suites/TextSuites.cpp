// "AI Text Frame Suite" and the text engine's "ATE TextFrame Suite", "ATE Story Suite" and
// "ATE TextRange Suite" over the model's stories (model/text/Story.h). A text-engine frame is the
// text frame art object itself.
#include <algorithm>
#include <cstring>
#include <vector>

#include "AITextFrame.h"
#include "ATEText.h"
#include "CountedHandles.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "TextEditSuites.h"
#include "TextHandles.h"
#include "WholeChange.h"
#include "model/ArtEditing.h"
#include "model/Edit.h"
#include "model/text/AreaText.h"
#include "model/text/Layout.h"
#include "model/text/NamedStyles.h"
#include "model/text/ParagraphFeatures.h"
#include "model/text/StoryCharacters.h"
#include "model/text/StoryEdits.h"
#include "model/text/TextOutlines.h"

namespace host {
namespace {

// The frames a plug-in sees: those attached to the story's document, which must still be the
// open document that holds them (a story can outlive its document in a plug-in's hands).
AIErr AttachedFrames(ATE::StoryRef story, std::vector<ArtObject*>* frames) {
  StoryObject* live = Live(story);
  // The story's document is checked before it is used below: a live story handle alone does not
  // show that the document is still open.
  if (live == nullptr || LiveDocument(live->document) == nullptr) return kInvalidHandleErr;
  // A single frame the document does not own fails the call as a whole, so callers get no silently
  // shortened list.
  for (const ArtObject* frame : live->frames)
    if (!live->document->Owns(frame)) return kInvalidHandleErr;
  *frames = ThreadIn(*live, live->document->Root());
  return kNoErr;
}

// ---- text frame art

AIErr GetTextEngineFrame(AIArtHandle art, ATE::TextFrameRef* frame) {
  // The suite functions here ask Fault first, giving the suite's and the function's name; a
  // nonzero result is returned before handles are looked at or outputs written.
  if (AIErr err = Fault(kAITextFrameSuite.name, "GetTextEngineFrame")) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return kInvalidHandleErr;
  // Live art of another kind is a bad parameter here, while a dead handle is an invalid handle.
  if (live->kind != ArtKind::Text || frame == nullptr) return kBadParameterErr;
  *frame = HandleOf<ATETextFrameOpaque>(live);
  return kNoErr;
}

// The reverse of GetTextEngineFrame: both handles stand for the same art object, so no lookup
// table between frames and art is needed.
AIErr GetFrameArt(ATE::TextFrameRef frame, AIArtHandle* art) {
  if (AIErr err = Fault(kAITextFrameSuite.name, "GetFrameArt")) return err;
  // LiveFrame returns null both for dead art and for art that is not text, so either case ends as
  // an invalid handle.
  ArtObject* live = LiveFrame(frame);
  if (live == nullptr) return kInvalidHandleErr;
  if (art == nullptr) return kBadParameterErr;
  *art = Handed(live);
  return kNoErr;
}

AIErr CreateOutline(AIArtHandle art, AIArtHandle* outline) {
  if (AIErr err = Fault(kAITextFrameSuite.name, "CreateOutline")) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return kInvalidHandleErr;
  if (live->kind != ArtKind::Text || outline == nullptr) return kBadParameterErr;
  // The lambda stores the handle before testing it, so when no outlines are made the caller's
  // variable holds null alongside kNotFoundErr.
  return WholeOrNothing([&] {
    *outline = Handed(MakeTextOutlines(*live));
    return *outline != nullptr ? kNoErr : kNotFoundErr;
  });
}

// Only horizontal text appended to the base frame's thread is made here.
AIErr NewInPathText(int16_t paintOrder, AIArtHandle prep, int16_t orientation, AIArtHandle path, AIArtHandle baseFrame,
                    bool append, AIArtHandle* newFrame) {
  if (AIErr err = Fault(kAITextFrameSuite.name, "NewInPathText")) return err;
  ArtObject* livePath = LiveArt(path);
  ArtObject* base = baseFrame != nullptr ? LiveArt(baseFrame) : nullptr;
  // A null base frame is allowed and means there is none, but a base handle that was given and is
  // no longer live is an error. The prep handle below follows the same rule.
  if (livePath == nullptr || (baseFrame != nullptr && base == nullptr)) return kInvalidHandleErr;
  if (livePath->kind != ArtKind::Path || orientation != 0 || !append || newFrame == nullptr) return kBadParameterErr;
  ArtObject* prepArt = prep != nullptr ? LiveArt(prep) : nullptr;
  if (prep != nullptr && prepArt == nullptr) return kInvalidHandleErr;
  // The new frame is received in a local, so newFrame is written only after NewAreaTextInPath has
  // succeeded.
  ArtObject* made = nullptr;
  if (AIErr err = NewAreaTextInPath(*livePath, paintOrder, prepArt, base, &made)) return err;
  *newFrame = Handed(made);
  return kNoErr;
}

AIErr GetPathObject(AIArtHandle art, AIArtHandle* pathObject) {
  if (AIErr err = Fault(kAITextFrameSuite.name, "GetPathObject")) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return kInvalidHandleErr;
  if (live->kind != ArtKind::Text || pathObject == nullptr) return kBadParameterErr;
  // Runs before the path is read, so the handle given out is for the path the frame has after this
  // call.
  BringFramePathToText(*live);
  *pathObject = Handed(live->As<TextContent>().path);
  return kNoErr;
}

AIErr GetType(AIArtHandle art, AITextFrameType* type) {
  if (AIErr err = Fault(kAITextFrameSuite.name, "GetType")) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return kInvalidHandleErr;
  if (live->kind != ArtKind::Text || type == nullptr) return kBadParameterErr;
  // A kind added to TextContent needs its own case: without one the call would return kNoErr and
  // leave the caller's type unwritten.
  switch (live->As<TextContent>().kind) {
    case TextContent::Kind::Point: *type = kPointTextType; break;
    case TextContent::Kind::Area: *type = kInPathTextType; break;
    case TextContent::Kind::OnPath: *type = kOnPathTextType; break;
  }
  return kNoErr;
}

// Makes the text art first and then gives it its anchor. Only orientation 0 is accepted, and
// newFrame is written after both steps.
AIErr NewPointText(int16_t paintOrder, AIArtHandle prep, int16_t orientation, AIRealPoint anchor,
                   AIArtHandle* newFrame) {
  if (AIErr err = Fault(kAITextFrameSuite.name, "NewPointText")) return err;
  if (orientation != 0 || newFrame == nullptr) return kBadParameterErr;
  ArtObject* prepArt = prep != nullptr ? LiveArt(prep) : nullptr;
  if (prep != nullptr && prepArt == nullptr) return kInvalidHandleErr;
  // The prep art decides the document, even if another one is current. Without a prep the current
  // document is used, which is null when there is none, hence the separate error.
  DocumentObject* document = prepArt != nullptr ? prepArt->document : CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  ArtObject* made = nullptr;
  if (AIErr err = NewArt(*document, ArtKind::Text, paintOrder, prepArt, &made)) return err;
  // The anchor goes through Set together with the document instead of being assigned directly, as
  // the edit of the story direction does too.
  Set(document, made->As<TextContent>().anchor, anchor);
  *newFrame = Handed(made);
  return kNoErr;
}

// The table is filled by position, so its entries must keep the member order of AITextFrameSuite.
const AITextFrameSuite kTextFrameSuite = {GetTextEngineFrame, GetFrameArt, CreateOutline, NewInPathText,
                                          GetPathObject,      GetType,     NewPointText};

// ---- text-engine frames

constexpr const char* kFrameSuite = kATETextFrameSuite.name;

// Stories go out through HandOut because plug-ins count references on them. Frames, by contrast,
// go out as plain handles of their art object, and the frame suite has no entries for counting.
AIErr GetFrameStory(ATE::TextFrameRef frame, ATE::StoryRef* story) {
  if (AIErr err = Fault(kFrameSuite, "GetStory")) return err;
  ArtObject* live = LiveFrame(frame);
  if (live == nullptr) return kInvalidHandleErr;
  if (story == nullptr) return kBadParameterErr;
  *story = HandOut(live->As<TextContent>().story.get());
  return kNoErr;
}

// What overflows the thread belongs to its last frame.
AIErr GetFrameTextRange(ATE::TextFrameRef frame, bool includeOverflow, ATE::TextRangeRef* range) {
  if (AIErr err = Fault(kFrameSuite, "GetTextRange")) return err;
  ArtObject* live = LiveFrame(frame);
  if (live == nullptr) return kInvalidHandleErr;
  if (range == nullptr) return kBadParameterErr;
  StoryObject& story = *live->As<TextContent>().story;
  // The span starts as what the frame itself shows; only its end may be moved below.
  auto [start, end] = FrameSpan(*live);
  const StoryLayout& layout = LayoutOf(story);
  // If the last frame shows 80..100 of a 120-character story, asking for overflow gives 80..120;
  // an earlier frame keeps its own span. The empty test must come first, since back() on an empty
  // vector is undefined.
  if (includeOverflow && !layout.frames.empty() && layout.frames.back() == live)
    end = static_cast<int32_t>(story.text.size());
  *range = HandOutRange(story, start, end);
  return kNoErr;
}

// The direction is read from the frame's own TextContent, where it is kept as an integer, and not
// from the StoryObject.
AIErr GetStoryDirection(ATE::TextFrameRef frame, ATE::ParagraphDirection* direction) {
  if (AIErr err = Fault(kFrameSuite, "GetStoryDirection")) return err;
  ArtObject* live = LiveFrame(frame);
  if (live == nullptr) return kInvalidHandleErr;
  if (direction == nullptr) return kBadParameterErr;
  *direction = ATE::ParagraphDirection(live->As<TextContent>().storyDirection);
  return kNoErr;
}

AIErr SetStoryDirection(ATE::TextFrameRef frame, ATE::ParagraphDirection direction) {
  if (AIErr err = Fault(kFrameSuite, "SetStoryDirection")) return err;
  ArtObject* live = LiveFrame(frame);
  if (live == nullptr) return kInvalidHandleErr;
  // A plug-in can pass any integer as the enum, so the range is tested before the value is stored;
  // kParagraphDirectionCount itself is already out of range.
  if (direction < 0 || direction >= kParagraphDirectionCount) return kBadParameterErr;
  // The cast matches the type of the stored field. Only the given frame is changed, not the others
  // in its thread.
  Set(live->document, live->As<TextContent>().storyDirection, int32_t(direction));
  return kNoErr;
}

const ATETextFrameSuite kATETextFrame = {GetFrameStory, GetFrameTextRange, GetStoryDirection, SetStoryDirection};

// ---- stories

constexpr const char* kStorySuite = kATEStorySuite.name;

AIErr CountFrames(ATE::StoryRef story, int32_t* count) {
  if (AIErr err = Fault(kStorySuite, "CountFrames")) return err;
  std::vector<ArtObject*> frames;
  // The story is judged before the output pointer, so a story of a closed document gives an
  // invalid handle even when count is null.
  if (AIErr err = AttachedFrames(story, &frames)) return err;
  if (count == nullptr) return kBadParameterErr;
  *count = static_cast<int32_t>(frames.size());
  return kNoErr;
}

// The index follows the order of ThreadIn, the same list CountFrames counts, so 0 up to count - 1
// reaches the frames as long as the thread does not change.
AIErr GetFrame(ATE::StoryRef story, int32_t index, ATE::TextFrameRef* frame) {
  if (AIErr err = Fault(kStorySuite, "GetFrame")) return err;
  std::vector<ArtObject*> frames;
  if (AIErr err = AttachedFrames(story, &frames)) return err;
  if (frame == nullptr || index < 0 || size_t(index) >= frames.size()) return kBadParameterErr;
  *frame = HandleOf<ATETextFrameOpaque>(frames[index]);
  return kNoErr;
}

// Works on a live story even after its document has closed, since only the text is needed. The
// range covers 0 to the text's size, and is empty for an empty story.
AIErr GetStoryTextRange(ATE::StoryRef story, ATE::TextRangeRef* range) {
  if (AIErr err = Fault(kStorySuite, "GetTextRange")) return err;
  StoryObject* live = Live(story);
  if (live == nullptr) return kInvalidHandleErr;
  if (range == nullptr) return kBadParameterErr;
  *range = HandOutRange(*live, 0, static_cast<int32_t>(live->text.size()));
  return kNoErr;
}

AIErr GetTextRangeOf(ATE::StoryRef story, int32_t start, int32_t end, ATE::TextRangeRef* range) {
  if (AIErr err = Fault(kStorySuite, "GetTextRangeOf")) return err;
  StoryObject* live = Live(story);
  if (live == nullptr) return kInvalidHandleErr;
  // Reversed ends are refused, but ends outside the text are not: they are clamped below. In a
  // story of 10 characters, 4..99 becomes 4..10 and 20..30 becomes the empty 10..10. Clamping both
  // ends to the same limits cannot reverse their order.
  if (range == nullptr || end < start) return kBadParameterErr;
  const auto size = static_cast<int32_t>(live->text.size());
  *range = HandOutRange(*live, std::clamp(start, 0, size), std::clamp(end, 0, size));
  return kNoErr;
}

// Reflow is not journalled: it is the state of a pass, not of the document.
AIErr SuspendReflow(ATE::StoryRef story) {
  if (AIErr err = Fault(kStorySuite, "SuspendReflow")) return err;
  StoryObject* live = Live(story);
  if (live == nullptr) return kInvalidHandleErr;
  // Suspensions are counted, not flagged, so nested passes work: after two suspends, one resume
  // still leaves the story suspended.
  ++live->reflowSuspensions;
  return kNoErr;
}

AIErr ResumeReflow(ATE::StoryRef story) {
  if (AIErr err = Fault(kStorySuite, "ResumeReflow")) return err;
  StoryObject* live = Live(story);
  if (live == nullptr) return kInvalidHandleErr;
  // A resume without a matching suspend is refused, which keeps the count from going below zero.
  if (live->reflowSuspensions == 0) return kBadParameterErr;
  --live->reflowSuspensions;
  return kNoErr;
}

// The first two entries manage the plug-in's references through the shared counting helpers. They
// are lambdas only to bind the suite's name.
const ATEStorySuite kATEStory = {
    [](ATE::StoryRef story) { return AddCountedRef(kStorySuite, story); },
    [](ATE::StoryRef story) { return ReleaseCounted(kStorySuite, story); },
    CountFrames,
    GetFrame,
    GetStoryTextRange,
    GetTextRangeOf,
    SuspendReflow,
    ResumeReflow,
};

// ---- text ranges

constexpr const char* kRangeSuite = kATETextRangeSuite.name;

// Sizes count char16_t units, as the offsets do: 5..12 gives 7, and a character stored as a
// surrogate pair counts as two.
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
  // A capacity of 0 is accepted and copies nothing, but the buffer pointer must still not be null.
  if (buffer == nullptr || copied == nullptr || capacity < 0) return kBadParameterErr;
  // The smaller of buffer and range wins: 12 characters into a capacity of 8 copies 8. No
  // terminating zero is written, unlike in CopyStyleName, so the caller must rely on the copied
  // count.
  const int32_t count = std::min(capacity, live->end - live->start);
  std::memcpy(buffer, live->story->text.data() + live->start, sizeof(char16_t) * size_t(count));
  *copied = count;
  return kNoErr;
}

AIErr SetLocalParaFeatures(ATE::TextRangeRef range, ATE::ParaFeaturesRef features) {
  if (AIErr err = Fault(kRangeSuite, "SetLocalParaFeatures")) return err;
  // Edits go through EditableRange, not Live, so a range whose document has closed is refused.
  // Both handles are checked before the story is touched.
  TextRangeObject* live = EditableRange(range);
  ParaFeaturesObject* liveFeatures = Live(features);
  if (live == nullptr || liveFeatures == nullptr) return kInvalidHandleErr;
  // The four arguments select the model's function; the suite function of the same name takes two,
  // so this is not recursion.
  SetLocalParaFeatures(*live->story, live->start, live->end, liveFeatures->features);
  return kNoErr;
}

// The copy is a new range object over the same story, so a later SetRange on one does not move the
// other.
AIErr Clone(ATE::TextRangeRef range, ATE::TextRangeRef* copy) {
  if (AIErr err = Fault(kRangeSuite, "Clone")) return err;
  TextRangeObject* live = Live(range);
  if (live == nullptr) return kInvalidHandleErr;
  if (copy == nullptr) return kBadParameterErr;
  *copy = HandOutRange(*live->story, live->start, live->end);
  return kNoErr;
}

// Reads one value of a live range.
template <typename Value, typename Read>
AIErr ReadRange(const char* function, ATE::TextRangeRef range, Value* value, Read read) {
  if (AIErr err = Fault(kRangeSuite, function)) return err;
  TextRangeObject* live = Live(range);
  if (live == nullptr) return kInvalidHandleErr;
  // Tested before read runs: some readers make a new object or hand out a reference, which would
  // be lost with nowhere to store it.
  if (value == nullptr) return kBadParameterErr;
  *value = read(*live);
  return kNoErr;
}

// Moves the range object itself and leaves the story's text alone, so a live range is enough and
// no open document is required.
AIErr SetRange(ATE::TextRangeRef range, int32_t start, int32_t end) {
  if (AIErr err = Fault(kRangeSuite, "SetRange")) return err;
  TextRangeObject* live = Live(range);
  if (live == nullptr) return kInvalidHandleErr;
  if (end < start) return kBadParameterErr;
  const auto size = static_cast<int32_t>(live->story->text.size());
  // Clamped as in GetTextRangeOf, so the range stays within the current text and the length that
  // GetSize computes cannot be negative.
  live->start = std::clamp(start, 0, size);
  live->end = std::clamp(end, 0, size);
  return kNoErr;
}

// The paragraphs the range touches, as [first, last].
std::pair<int32_t, int32_t> ParagraphsOfRange(const TextRangeObject& range) {
  return ParagraphsOf(range.story->text, range.start, range.end);
}

AIErr GetParagraph(ATE::TextRangeRef range, int32_t index, ATE::TextRangeRef* paragraph) {
  if (AIErr err = Fault(kRangeSuite, "GetParagraph")) return err;
  TextRangeObject* live = Live(range);
  if (live == nullptr) return kInvalidHandleErr;
  const auto [first, last] = ParagraphsOfRange(*live);
  // The index counts from the range's first paragraph, and last is inclusive. A range touching
  // paragraphs 2 to 4 accepts 0, 1 and 2, and index 1 stands for paragraph 3.
  if (paragraph == nullptr || index < 0 || index > last - first) return kBadParameterErr;
  // ParagraphSpan gets the story's text and a paragraph number, not the range, so the result is
  // not cut to the range's ends.
  const auto [start, end] = ParagraphSpan(live->story->text, first + index);
  *paragraph = HandOutRange(*live->story, start, end);
  return kNoErr;
}

// The frames of the thread whose shown text meets the range; an empty range meets the frame it
// sits in.
std::vector<ArtObject*> FramesOfRange(const TextRangeObject& range) {
  std::vector<ArtObject*> frames;
  const DocumentObject* document = LiveDocument(range.story->document);
  // A closed document gives an empty list, not an error: counting frames then yields 0, and
  // GetTextFrame answers with a bad parameter for any index.
  if (document == nullptr) return frames;
  for (ArtObject* frame : ThreadIn(*range.story, document->Root())) {
    const auto [start, end] = FrameSpan(*frame);
    // Spans exclude their end, so a range 10..20 does not meet a frame showing 20..30, while
    // 15..25 does.
    const bool meets = range.start < end && range.end > start;
    // Covers an empty range on a frame's edge, which the test above misses. At 10..10, between
    // frames showing 0..10 and 10..20, both are listed. The last condition leaves out frames that
    // show no text.
    const bool holds = range.start == range.end && range.start >= start && range.start <= end && start < end;
    if (meets || holds) frames.push_back(frame);
  }
  return frames;
}

// Indexes the list that the CountTextFrames entry counts. It is built again on each call, so a
// change of layout or thread between the calls can shift the index.
AIErr GetTextFrame(ATE::TextRangeRef range, int32_t index, ATE::TextFrameRef* frame) {
  if (AIErr err = Fault(kRangeSuite, "GetTextFrame")) return err;
  TextRangeObject* live = Live(range);
  if (live == nullptr) return kInvalidHandleErr;
  const std::vector<ArtObject*> frames = FramesOfRange(*live);
  if (frame == nullptr || index < 0 || size_t(index) >= frames.size()) return kBadParameterErr;
  *frame = HandleOf<ATETextFrameOpaque>(frames[size_t(index)]);
  return kNoErr;
}

AIErr GetUniqueCharFeatures(ATE::TextRangeRef range, bool localOnly, ATE::CharFeaturesRef* features) {
  return ReadRange("GetUniqueCharFeatures", range, features, [&](const TextRangeObject& live) {
    // Made only once ReadRange has checked the range and the output pointer. No local owner holds
    // the object; it leaves through HandOut as a counted handle.
    auto* made = new CharFeaturesObject;
    made->features = UniqueCharFeatures(*live.story, live.start, live.end, localOnly);
    return HandOut(made);
  });
}

// The paragraph twin of GetUniqueCharFeatures: localOnly goes unchanged to the model, which does
// the comparing over the range.
AIErr GetUniqueParaFeatures(ATE::TextRangeRef range, bool localOnly, ATE::ParaFeaturesRef* features) {
  return ReadRange("GetUniqueParaFeatures", range, features, [&](const TextRangeObject& live) {
    auto* made = new ParaFeaturesObject;
    made->features = UniqueParaFeatures(*live.story, live.start, live.end, localOnly);
    return HandOut(made);
  });
}

// Gives the range's characters local features by the model's `give`.
template <typename Give>
AIErr GiveLocalCharFeatures(const char* function, ATE::TextRangeRef range, ATE::CharFeaturesRef features, Give give) {
  if (AIErr err = Fault(kRangeSuite, function)) return err;
  TextRangeObject* live = EditableRange(range);
  CharFeaturesObject* liveFeatures = Live(features);
  // Either handle being dead gives the same error, and nothing has been changed by then.
  if (live == nullptr || liveFeatures == nullptr) return kInvalidHandleErr;
  // The two suite entries that share this template differ only in the model function passed as
  // give and in the name reported to Fault.
  give(*live->story, live->start, live->end, liveFeatures->features);
  return kNoErr;
}

// Clears the local paragraph or character features of an editable range.
AIErr ClearLocal(const char* function, ATE::TextRangeRef range, void (*clear)(StoryObject&, int32_t, int32_t)) {
  if (AIErr err = Fault(kRangeSuite, function)) return err;
  TextRangeObject* live = EditableRange(range);
  if (live == nullptr) return kInvalidHandleErr;
  // The function pointer's type fixes the arguments as story, start and end, so a model function
  // with another signature cannot be passed without a wrapper.
  clear(*live->story, live->start, live->end);
  return kNoErr;
}

// Copies a style name with its terminating zero, cut to the buffer.
AIErr CopyStyleName(const char* function, ATE::TextRangeRef range, char16_t* buffer, int32_t capacity, int32_t* length,
                    std::u16string (*name)(const TextRangeObject&)) {
  if (AIErr err = Fault(kRangeSuite, function)) return err;
  TextRangeObject* live = Live(range);
  if (live == nullptr) return kInvalidHandleErr;
  // At least one unit is required, since the terminating zero is written even for an empty name.
  if (buffer == nullptr || length == nullptr || capacity < 1) return kBadParameterErr;
  const std::u16string text = name(*live);
  // One unit is kept for the zero: a name of 9 units with a capacity of 6 copies 5, writes the
  // zero at index 5 and reports 5. The length is what was copied, so a value of capacity - 1 can
  // mean that the name was cut.
  const auto copied = std::min<size_t>(text.size(), size_t(capacity) - 1);
  std::copy_n(text.begin(), copied, buffer);
  buffer[copied] = 0;
  *length = static_cast<int32_t>(copied);
  return kNoErr;
}

// Gives the range a named style the document has.
template <typename Find, typename Give>
AIErr GiveStyle(const char* function, ATE::TextRangeRef range, const char16_t* name, Find find, Give give) {
  if (AIErr err = Fault(kRangeSuite, function)) return err;
  // EditableRange also vouches for the story's document, which the style lookup below
  // dereferences.
  TextRangeObject* live = EditableRange(range);
  if (live == nullptr) return kInvalidHandleErr;
  if (name == nullptr) return kBadParameterErr;
  // The name is looked up before anything is given, so a name the document lacks returns
  // kNotFoundErr and leaves the text as it was. The name must end in a zero, as the string is
  // built from the bare pointer.
  if (find(live->story->document->textStyles, std::u16string(name)) == nullptr) return kNotFoundErr;
  give(*live->story, live->start, live->end, std::u16string(name));
  return kNoErr;
}

// Entries are matched to the suite's members by position alone. Several neighbours share a
// signature, such as the readers of start and end, so swapping them would still compile and return
// the wrong value.
const ATETextRangeSuite kATETextRange = {
    [](ATE::TextRangeRef range) { return AddCountedRef(kRangeSuite, range); },
    [](ATE::TextRangeRef range) { return ReleaseCounted(kRangeSuite, range); },
    GetSize,
    GetContents,
    SetLocalParaFeatures,
    Clone,
    [](ATE::TextRangeRef range, int32_t* start) {
      // A lambda has no usable name of its own, so the string passed here is what Fault gets as
      // the function.
      return ReadRange("GetStart", range, start, [](const TextRangeObject& live) { return live.start; });
    },
    [](ATE::TextRangeRef range, int32_t* end) {
      return ReadRange("GetEnd", range, end, [](const TextRangeObject& live) { return live.end; });
    },
    SetRange,
    [](ATE::TextRangeRef range, ATE::StoryRef* story) {
      return ReadRange("GetStory", range, story, [](const TextRangeObject& live) {
        // Each call hands out the story through HandOut again, so the plug-in has one reference to
        // release for each successful call.
        return static_cast<ATE::StoryRef>(HandOut(live.story.get()));
      });
    },
    [](ATE::TextRangeRef range, int32_t* count) {
      return ReadRange("CountParagraphs", range, count, [](const TextRangeObject& live) {
        const auto [first, last] = ParagraphsOfRange(live);
        // Both ends are inclusive, hence the one added: paragraphs 2 to 4 count as 3.
        return last - first + 1;
      });
    },
    GetParagraph,
    [](ATE::TextRangeRef range, int32_t* count) {
      return ReadRange("CountTextFrames", range, count,
                       [](const TextRangeObject& live) { return int32_t(FramesOfRange(live).size()); });
    },
    GetTextFrame,
    GetUniqueCharFeatures,
    GetUniqueParaFeatures,
    [](ATE::TextRangeRef range, ATE::CharFeaturesRef features) {
      return GiveLocalCharFeatures("ReplaceOrAddLocalCharFeatures", range, features, ReplaceOrAddLocalCharFeatures);
    },
    [](ATE::TextRangeRef range, ATE::CharFeaturesRef features) {
      return GiveLocalCharFeatures("SetLocalCharFeatures", range, features, SetLocalCharFeatures);
    },
    [](ATE::TextRangeRef range) { return ClearLocal("ClearLocalParaFeatures", range, ClearLocalParaFeatures); },
    [](ATE::TextRangeRef range) { return ClearLocal("ClearLocalCharFeatures", range, ClearLocalCharFeatures); },
    [](ATE::TextRangeRef range, char16_t* buffer, int32_t capacity, int32_t* length) {
      // Only the range's start matters: the name is that of the style there, even if later
      // characters have another.
      return CopyStyleName("GetFirstCharStyleName", range, buffer, capacity, length,
                           [](const TextRangeObject& live) { return CharStyleAt(*live.story, live.start); });
    },
    [](ATE::TextRangeRef range, char16_t* buffer, int32_t capacity, int32_t* length) {
      return CopyStyleName("GetFirstParaStyleName", range, buffer, capacity, length, [](const TextRangeObject& live) {
        // The start offset is first turned into a paragraph number, because ParagraphStyleOf takes
        // a paragraph and not a character position.
        return ParagraphStyleOf(*live.story, ParagraphAt(live.story->text, live.start));
      });
    },
    [](ATE::TextRangeRef range, const char16_t* name) {
      // The find and give functions must be of the same kind. Mixing them would check the name
      // among one kind of style and apply it as the other.
      return GiveStyle("SetNamedCharStyle", range, name, FindCharStyle, SetCharStyle);
    },
    [](ATE::TextRangeRef range, const char16_t* name) {
      return GiveStyle("SetNamedParaStyle", range, name, FindParaStyle, SetParagraphStyle);
    },
    RemoveRangeText,
    InsertAfterRange,
    InsertCopyAfterRange,
};

}  // namespace

// The registry receives pointers to the tables, which is sound because they are constants at
// namespace scope and last as long as the program. Each table must be paired with the descriptor
// of its own suite.
void RegisterTextSuites(SuiteRegistry& registry) {
  registry.Register(kAITextFrameSuite, &kTextFrameSuite);
  registry.Register(kATETextFrameSuite, &kATETextFrame);
  registry.Register(kATEStorySuite, &kATEStory);
  registry.Register(kATETextRangeSuite, &kATETextRange);
}

}  // namespace host
