/*
 * Forwards the wrapper methods to the host's text suites, with Check turning error codes into a
 * thrown Exception. A method of a wrapper that has a ref passes it through Checked, so a null one
 * throws before the host is called; refs that come back go into new wrappers. Stories, ranges,
 * features and paints are counted, and Holder calls the AddRef and Release functions here for
 * them; frames and fonts are not. Wrappers cache no text or features, so each read asks the host
 * again, and the suites must be acquired before any call.
 */
#include "TextEngine.h"

#include "ATETextRuns.h"

namespace ATE {
namespace detail {

void Check(AIErr error) {
  if (error != kNoErr) throw Exception(error);
}

// Holder picks among these overloads by ref type, so a new counted type needs both an AddRef and a
// Release. If AddRef throws while a Holder is being copied, the new Holder's destructor never
// runs, so no reference is given back that was not taken.
void AddRef(StoryRef story) { Check(sATEStory->AddRef(story)); }
// Runs from Holder's destructor, where a throw would end the program, so the host's error code is
// dropped.
void Release(StoryRef story) noexcept { sATEStory->Release(story); }
void AddRef(TextRangeRef range) { Check(sATETextRange->AddRef(range)); }
void Release(TextRangeRef range) noexcept { sATETextRange->Release(range); }
void AddRef(ParaFeaturesRef features) { Check(sATEParaFeatures->AddRef(features)); }
void Release(ParaFeaturesRef features) noexcept { sATEParaFeatures->Release(features); }
void AddRef(CharFeaturesRef features) { Check(sATECharFeatures->AddRef(features)); }
void Release(CharFeaturesRef features) noexcept { sATECharFeatures->Release(features); }
void AddRef(ApplicationPaintRef paint) { Check(sATEApplicationPaint->AddRef(paint)); }
void Release(ApplicationPaintRef paint) noexcept { sATEApplicationPaint->Release(paint); }

}  // namespace detail

using detail::Check;

namespace {

// The ref comes back raw with nothing yet set to release it, so hand it straight to a Holder, as
// the constructor does.
ParaFeaturesRef NewParaFeatures() {
  ParaFeaturesRef features = nullptr;
  Check(sATEParaFeatures->New(&features));
  return features;
}

CharFeaturesRef NewCharFeatures() {
  CharFeaturesRef features = nullptr;
  Check(sATECharFeatures->New(&features));
  return features;
}

// A value of a range that the suite hands out through an out-argument.
template <typename Value, typename Call>
Value Answer(Call call) {
  // Value-initialised, so a call that succeeds without writing its answer yields zero, false or a
  // null ref instead of an indeterminate value.
  Value value{};
  Check(call(&value));
  return value;
}

// Shared by the character and paragraph style getters, which differ only in the suite function
// they pass. The length is the host's own answer, not a count made from the buffer.
int32_t StyleName(AIErr (*get)(TextRangeRef, char16_t*, int32_t, int32_t*), TextRangeRef range, char16_t* buffer,
                  int32_t maxLength) {
  int32_t length = 0;
  Check(get(range, buffer, maxLength, &length));
  return length;
}

}  // namespace

int32_t ITextRange::GetSize() const {
  int32_t size = 0;
  Check(sATETextRange->GetSize(Checked(), &size));
  return size;
}

int32_t ITextRange::GetContents(char16_t* buffer, int32_t maxLength) const {
  int32_t copied = 0;
  Check(sATETextRange->GetContents(Checked(), buffer, maxLength, &copied));
  return copied;
}

void ITextRange::SetLocalParaFeatures(const IParaFeatures& features) {
  // The detail:: prefix is needed because the member Checked() hides the free function. The
  // features are only lent to the call, as GetRef adds no reference.
  Check(sATETextRange->SetLocalParaFeatures(Checked(), detail::Checked(features.GetRef())));
}

// Copying the wrapper only adds a reference to the same host range, so SetRange through one copy
// acts on the other too. Clone asks the host for a new range instead.
ITextRange ITextRange::Clone() const {
  return ITextRange(Answer<TextRangeRef>([&](TextRangeRef* copy) { return sATETextRange->Clone(Checked(), copy); }));
}

int32_t ITextRange::GetStart() const {
  return Answer<int32_t>([&](int32_t* start) { return sATETextRange->GetStart(Checked(), start); });
}

int32_t ITextRange::GetEnd() const {
  return Answer<int32_t>([&](int32_t* end) { return sATETextRange->GetEnd(Checked(), end); });
}

// SetEnd also lands here, with the current start: on a range from 4 to 9, SetEnd(12) calls
// SetRange(4, 12).
void ITextRange::SetRange(int32_t start, int32_t end) { Check(sATETextRange->SetRange(Checked(), start, end)); }

IStory ITextRange::GetStory() const {
  return IStory(Answer<StoryRef>([&](StoryRef* story) { return sATETextRange->GetStory(Checked(), story); }));
}

// The count is taken once, but each paragraph is fetched when Item is read: a count of 3 gives
// indexes 0, 1 and 2. After an edit that changes the number of paragraphs the count is stale, so
// get a new iterator.
IParagraphsIterator ITextRange::GetParagraphsIterator() const {
  auto count = Answer<int32_t>([&](int32_t* n) { return sATETextRange->CountParagraphs(Checked(), n); });
  // The iterator holds its own reference to the range, so it can outlive this wrapper.
  return {*this, count, sATETextRange->GetParagraph};
}

ITextFramesIterator ITextRange::GetTextFramesIterator() const {
  auto count = Answer<int32_t>([&](int32_t* n) { return sATETextRange->CountTextFrames(Checked(), n); });
  return {*this, count, sATETextRange->GetTextFrame};
}

// Runs come from a separate suite, sATETextRuns, which has to be acquired as well as
// sATETextRange.
ITextRunsIterator ITextRange::GetTextRunsIterator() const {
  auto count = Answer<int32_t>([&](int32_t* n) { return sATETextRuns->CountRuns(Checked(), n); });
  return {*this, count, sATETextRuns->GetRun};
}

ICharFeatures ITextRange::GetUniqueCharFeatures() const {
  return ICharFeatures(Answer<CharFeaturesRef>(
      [&](CharFeaturesRef* features) { return sATETextRange->GetUniqueCharFeatures(Checked(), false, features); }));
}

ICharFeatures ITextRange::GetUniqueLocalCharFeatures() const {
  return ICharFeatures(Answer<CharFeaturesRef>(
      [&](CharFeaturesRef* features) { return sATETextRange->GetUniqueCharFeatures(Checked(), true, features); }));
}

IParaFeatures ITextRange::GetUniqueParaFeatures() const {
  return IParaFeatures(Answer<ParaFeaturesRef>(
      [&](ParaFeaturesRef* features) { return sATETextRange->GetUniqueParaFeatures(Checked(), false, features); }));
}

IParaFeatures ITextRange::GetUniqueLocalParaFeatures() const {
  return IParaFeatures(Answer<ParaFeaturesRef>(
      [&](ParaFeaturesRef* features) { return sATETextRange->GetUniqueParaFeatures(Checked(), true, features); }));
}

void ITextRange::ReplaceOrAddLocalCharFeatures(const ICharFeatures& features) {
  Check(sATETextRange->ReplaceOrAddLocalCharFeatures(Checked(), detail::Checked(features.GetRef())));
}

void ITextRange::SetLocalCharFeatures(const ICharFeatures& features) {
  Check(sATETextRange->SetLocalCharFeatures(Checked(), detail::Checked(features.GetRef())));
}

void ITextRange::ClearLocalParaFeatures() { Check(sATETextRange->ClearLocalParaFeatures(Checked())); }

void ITextRange::ClearLocalCharFeatures() { Check(sATETextRange->ClearLocalCharFeatures(Checked())); }

int32_t ITextRange::GetFirstCharStyleName(char16_t* buffer, int32_t maxLength) const {
  return StyleName(sATETextRange->GetFirstCharStyleName, Checked(), buffer, maxLength);
}

int32_t ITextRange::GetFirstParaStyleName(char16_t* buffer, int32_t maxLength) const {
  return StyleName(sATETextRange->GetFirstParaStyleName, Checked(), buffer, maxLength);
}

void ITextRange::SetNamedCharStyle(const char16_t* name) { Check(sATETextRange->SetNamedCharStyle(Checked(), name)); }

void ITextRange::SetNamedParaStyle(const char16_t* name) { Check(sATETextRange->SetNamedParaStyle(Checked(), name)); }

// Unlike a default-constructed range or story, this makes a real host object, so it can throw and
// the result is not null. For a null wrapper, pass a null ref to the other constructor.
ICharFeatures::ICharFeatures() : Holder(NewCharFeatures()) {}

// The public getters of double values all come through here. The host fills isAssigned, and
// callers should look at it before they use the number.
double ICharFeatures::Real(CharReal which, bool* isAssigned) const {
  return Answer<double>([&](double* value) { return sATECharFeatures->GetReal(Checked(), which, isAssigned, value); });
}

void ICharFeatures::SetReal(CharReal which, double value) { Check(sATECharFeatures->SetReal(Checked(), which, value)); }

// Enum features travel as int32_t: SetLineJoin converts its value on the way in, and GetLineJoin
// casts the answer back to LineJoinType.
int32_t ICharFeatures::Integer(CharInteger which, bool* isAssigned) const {
  return Answer<int32_t>(
      [&](int32_t* value) { return sATECharFeatures->GetInteger(Checked(), which, isAssigned, value); });
}

void ICharFeatures::SetInteger(CharInteger which, int32_t value) {
  Check(sATECharFeatures->SetInteger(Checked(), which, value));
}

bool ICharFeatures::Bool(CharBool which, bool* isAssigned) const {
  return Answer<bool>([&](bool* value) { return sATECharFeatures->GetBool(Checked(), which, isAssigned, value); });
}

void ICharFeatures::SetBool(CharBool which, bool value) { Check(sATECharFeatures->SetBool(Checked(), which, value)); }

// The wrapper takes over the paint's reference. It is null if the host gives no paint, and
// SetPaint throws on a null one.
IApplicationPaint ICharFeatures::Paint(CharPaint which, bool* isAssigned) const {
  return IApplicationPaint(Answer<ApplicationPaintRef>(
      [&](ApplicationPaintRef* paint) { return sATECharFeatures->GetPaint(Checked(), which, isAssigned, paint); }));
}

void ICharFeatures::SetPaint(CharPaint which, const IApplicationPaint& paint) {
  Check(sATECharFeatures->SetPaint(Checked(), which, detail::Checked(paint.GetRef())));
}

IFont ICharFeatures::GetFont(bool* isAssigned) const {
  return IFont(Answer<FontRef>([&](FontRef* font) { return sATECharFeatures->GetFont(Checked(), isAssigned, font); }));
}

void ICharFeatures::SetFont(const IFont& font) {
  Check(sATECharFeatures->SetFont(Checked(), detail::Checked(font.GetRef())));
}

IParaFeatures::IParaFeatures() : Holder(NewParaFeatures()) {}

void IParaFeatures::SetJustification(ParagraphJustification justification) {
  Check(sATEParaFeatures->SetJustification(Checked(), justification));
}

void IParaFeatures::SetFirstLineIndent(double indent) {
  Check(sATEParaFeatures->SetFirstLineIndent(Checked(), indent));
}

void IParaFeatures::SetEveryLineComposer(bool everyLine) {
  Check(sATEParaFeatures->SetEveryLineComposer(Checked(), everyLine));
}

void IParaFeatures::SetDefaultCharFeatures(const ICharFeatures& features) {
  Check(sATEParaFeatures->SetDefaultCharFeatures(Checked(), detail::Checked(features.GetRef())));
}

ParagraphJustification IParaFeatures::GetJustification(bool* isAssigned) const {
  return Answer<ParagraphJustification>(
      [&](ParagraphJustification* value) { return sATEParaFeatures->GetJustification(Checked(), isAssigned, value); });
}

double IParaFeatures::GetFirstLineIndent(bool* isAssigned) const {
  return Answer<double>(
      [&](double* value) { return sATEParaFeatures->GetFirstLineIndent(Checked(), isAssigned, value); });
}

bool IParaFeatures::GetEveryLineComposer(bool* isAssigned) const {
  return Answer<bool>(
      [&](bool* value) { return sATEParaFeatures->GetEveryLineComposer(Checked(), isAssigned, value); });
}

// When none are assigned the wrapper is null and its getters throw, so test isAssigned or IsNull
// before reading from it.
ICharFeatures IParaFeatures::GetDefaultCharFeatures(bool* isAssigned) const {
  return ICharFeatures(Answer<CharFeaturesRef>([&](CharFeaturesRef* features) {
    return sATEParaFeatures->GetDefaultCharFeatures(Checked(), isAssigned, features);
  }));
}

void IParaFeatures::SetComposerEngine(ComposerEngine engine) {
  Check(sATEParaFeatures->SetComposerEngine(Checked(), engine));
}

void IParaFeatures::SetParagraphDirection(ParagraphDirection direction) {
  Check(sATEParaFeatures->SetParagraphDirection(Checked(), direction));
}

ComposerEngine IParaFeatures::GetComposerEngine(bool* isAssigned) const {
  // Starts from a named engine where Answer would start from zero; this value is returned if the
  // host succeeds without writing one.
  ComposerEngine engine = kLatinCJKComposer;
  Check(sATEParaFeatures->GetComposerEngine(Checked(), isAssigned, &engine));
  return engine;
}

ParagraphDirection IParaFeatures::GetParagraphDirection(bool* isAssigned) const {
  ParagraphDirection direction = kLeftToRightParagraph;
  Check(sATEParaFeatures->GetParagraphDirection(Checked(), isAssigned, &direction));
  return direction;
}

// The story wrapper owns a reference, so it does not depend on this frame wrapper, which owns
// none.
IStory ITextFrame::GetStory() const {
  StoryRef story = nullptr;
  Check(sATETextFrame->GetStory(Checked(), &story));
  return IStory(story);
}

ParagraphDirection ITextFrame::GetStoryDirection() const {
  return Answer<ParagraphDirection>(
      [&](ParagraphDirection* direction) { return sATETextFrame->GetStoryDirection(Checked(), direction); });
}

void ITextFrame::SetStoryDirection(ParagraphDirection direction) {
  Check(sATETextFrame->SetStoryDirection(Checked(), direction));
}

ITextRange ITextFrame::GetTextRange(bool includeOverflow) const {
  TextRangeRef range = nullptr;
  Check(sATETextFrame->GetTextRange(Checked(), includeOverflow, &range));
  return ITextRange(range);
}

int32_t IStory::CountFrames() const {
  int32_t count = 0;
  Check(sATEStory->CountFrames(Checked(), &count));
  return count;
}

// Indexes run from 0 to CountFrames() - 1, so a story with 2 frames has 0 and 1.
ITextFrame IStory::GetFrame(int32_t index) const {
  TextFrameRef frame = nullptr;
  Check(sATEStory->GetFrame(Checked(), index, &frame));
  return ITextFrame(frame);
}

ITextRange IStory::GetTextRange() const {
  TextRangeRef range = nullptr;
  Check(sATEStory->GetTextRange(Checked(), &range));
  return ITextRange(range);
}

ITextRange IStory::GetTextRange(int32_t start, int32_t end) const {
  return ITextRange(Answer<TextRangeRef>(
      [&](TextRangeRef* range) { return sATEStory->GetTextRangeOf(Checked(), start, end, range); }));
}

// Callers must pair this with ResumeReflow on every path, including the one where a text call in
// between throws.
void IStory::SuspendReflow() { Check(sATEStory->SuspendReflow(Checked())); }

// This can throw too, so a guard that resumes in its destructor has to catch the Exception there.
void IStory::ResumeReflow() { Check(sATEStory->ResumeReflow(Checked())); }

// The check covers only the moment of the call. The object stores no document and its methods pass
// just a name to the suite, so ask again once the current document may have changed.
IDocumentTextResources IDocumentTextResources::OfCurrentDocument() {
  Check(sATEDocumentTextResources->CheckAvailable());
  return {};
}

ICharFeatures IDocumentTextResources::GetCharStyleFeatures(const char16_t* name) const {
  return ICharFeatures(Answer<CharFeaturesRef>(
      [&](CharFeaturesRef* features) { return sATEDocumentTextResources->GetCharStyleFeatures(name, features); }));
}

IParaFeatures IDocumentTextResources::GetParaStyleFeatures(const char16_t* name) const {
  return IParaFeatures(Answer<ParaFeaturesRef>(
      [&](ParaFeaturesRef* features) { return sATEDocumentTextResources->GetParaStyleFeatures(name, features); }));
}

// This class has no ref of its own to check; only the features are checked, and null ones throw
// before the host sees the name.
void IDocumentTextResources::DefineCharStyle(const char16_t* name, const ICharFeatures& features) {
  Check(sATEDocumentTextResources->DefineCharStyle(name, detail::Checked(features.GetRef())));
}

void IDocumentTextResources::DefineParaStyle(const char16_t* name, const IParaFeatures& features) {
  Check(sATEDocumentTextResources->DefineParaStyle(name, detail::Checked(features.GetRef())));
}

void IDocumentTextResources::MergeCharStyle(const char16_t* name, const ICharFeatures& features) {
  Check(sATEDocumentTextResources->MergeCharStyle(name, detail::Checked(features.GetRef())));
}

void IDocumentTextResources::MergeParaStyle(const char16_t* name, const IParaFeatures& features) {
  Check(sATEDocumentTextResources->MergeParaStyle(name, detail::Checked(features.GetRef())));
}

}  // namespace ATE
