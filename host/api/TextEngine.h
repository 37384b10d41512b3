// ATE::ITextFrame, ATE::IStory, ATE::ITextRange, ATE::IParaFeatures, ATE::ICharFeatures and
// ATE::IApplicationPaint: the text engine's frames, stories, text ranges, features and paints as
// wrapper objects over the text-engine suites,
// which the plug-in acquires. Every call throws ATE::Exception when the host answers an error; so
// does any call of a null wrapper (default-constructed, or moved from).
#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#include "ATEText.h"
#include "UnicodeString.h"

namespace ATE {

class Exception : public std::exception {
 public:
  explicit Exception(AIErr error) : error_(error) {}
  AIErr Error() const { return error_; }
  const char* what() const noexcept override { return "the text engine answered an error"; }

 private:
  AIErr error_;
};

namespace detail {

// Throws the error; kNoErr passes.
void Check(AIErr error);

// The ref of a wrapper that is to make a call; a null one throws.
template <typename Ref>
Ref Checked(Ref ref) {
  if (ref == nullptr) throw Exception(kBadParameterErr);
  return ref;
}

void AddRef(StoryRef story);
void Release(StoryRef story) noexcept;
void AddRef(TextRangeRef range);
void Release(TextRangeRef range) noexcept;
void AddRef(ParaFeaturesRef features);
void Release(ParaFeaturesRef features) noexcept;
void AddRef(CharFeaturesRef features);
void Release(CharFeaturesRef features) noexcept;
void AddRef(ApplicationPaintRef paint);
void Release(ApplicationPaintRef paint) noexcept;

// Holds one reference to a counted text-engine object: a copy takes one more, destruction gives
// it back. Made from a ref, it takes over the reference the host handed out with it.
template <typename Ref>
class Holder {
 public:
  Holder() = default;
  explicit Holder(Ref ref) : ref_(ref) {}
  Holder(const Holder& other) : ref_(other.ref_) {
    if (ref_ != nullptr) AddRef(ref_);
  }
  Holder(Holder&& other) noexcept : ref_(std::exchange(other.ref_, nullptr)) {}
  Holder& operator=(Holder other) noexcept {
    std::swap(ref_, other.ref_);
    return *this;
  }
  ~Holder() {
    if (ref_ != nullptr) Release(ref_);
  }

  Ref GetRef() const { return ref_; }
  bool IsNull() const { return ref_ == nullptr; }

 protected:
  Ref Checked() const { return detail::Checked(ref_); }

 private:
  Ref ref_ = nullptr;
};

}  // namespace detail

// A text-engine paint: one host colour (AIATEPaintSuite turns colours into paints and back).
class IApplicationPaint : public detail::Holder<ApplicationPaintRef> {
 public:
  using Holder::Holder;
};

// A font of the text engine (AIFontSuite turns fonts into installed fonts and back). Fonts are
// not counted.
class IFont {
 public:
  IFont() = default;
  explicit IFont(FontRef ref) : ref_(ref) {}
  FontRef GetRef() const { return ref_; }
  bool IsNull() const { return ref_ == nullptr; }

 private:
  FontRef ref_ = nullptr;
};

// Character features, each value assigned or not. Every getter tells in isAssigned whether the
// features assign the value.
class ICharFeatures : public detail::Holder<CharFeaturesRef> {
 public:
  // New features that assign nothing.
  ICharFeatures();
  explicit ICharFeatures(CharFeaturesRef ref) : Holder(ref) {}

  double GetFontSize(bool* isAssigned) const { return Real(CharReal::FontSize, isAssigned); }
  void SetFontSize(double size) { SetReal(CharReal::FontSize, size); }
  double GetLeading(bool* isAssigned) const { return Real(CharReal::Leading, isAssigned); }
  void SetLeading(double leading) { SetReal(CharReal::Leading, leading); }
  double GetLineWidth(bool* isAssigned) const { return Real(CharReal::LineWidth, isAssigned); }
  void SetLineWidth(double width) { SetReal(CharReal::LineWidth, width); }
  double GetBaselineShift(bool* isAssigned) const { return Real(CharReal::BaselineShift, isAssigned); }
  void SetBaselineShift(double shift) { SetReal(CharReal::BaselineShift, shift); }
  double GetHorizontalScale(bool* isAssigned) const { return Real(CharReal::HorizontalScale, isAssigned); }
  void SetHorizontalScale(double scale) { SetReal(CharReal::HorizontalScale, scale); }
  double GetVerticalScale(bool* isAssigned) const { return Real(CharReal::VerticalScale, isAssigned); }
  void SetVerticalScale(double scale) { SetReal(CharReal::VerticalScale, scale); }
  double GetCharacterRotation(bool* isAssigned) const { return Real(CharReal::CharacterRotation, isAssigned); }
  void SetCharacterRotation(double rotation) { SetReal(CharReal::CharacterRotation, rotation); }

  DirOverride GetDirOverride(bool* isAssigned) const {
    return DirOverride(Integer(CharInteger::DirOverride, isAssigned));
  }
  void SetDirOverride(DirOverride value) { SetInteger(CharInteger::DirOverride, value); }
  FontBaselineOption GetFontBaselineOption(bool* isAssigned) const {
    return FontBaselineOption(Integer(CharInteger::FontBaselineOption, isAssigned));
  }
  void SetFontBaselineOption(FontBaselineOption value) { SetInteger(CharInteger::FontBaselineOption, value); }
  StrikethroughPosition GetStrikethroughPosition(bool* isAssigned) const {
    return StrikethroughPosition(Integer(CharInteger::StrikethroughPosition, isAssigned));
  }
  void SetStrikethroughPosition(StrikethroughPosition value) { SetInteger(CharInteger::StrikethroughPosition, value); }
  UnderlinePosition GetUnderlinePosition(bool* isAssigned) const {
    return UnderlinePosition(Integer(CharInteger::UnderlinePosition, isAssigned));
  }
  void SetUnderlinePosition(UnderlinePosition value) { SetInteger(CharInteger::UnderlinePosition, value); }
  LineJoinType GetLineJoin(bool* isAssigned) const { return LineJoinType(Integer(CharInteger::LineJoin, isAssigned)); }
  void SetLineJoin(LineJoinType value) { SetInteger(CharInteger::LineJoin, value); }
  int32_t GetTracking(bool* isAssigned) const { return Integer(CharInteger::Tracking, isAssigned); }
  void SetTracking(int32_t tracking) { SetInteger(CharInteger::Tracking, tracking); }
  AutoKernType GetAutoKernType(bool* isAssigned) const {
    return AutoKernType(Integer(CharInteger::AutoKernType, isAssigned));
  }
  void SetAutoKernType(AutoKernType value) { SetInteger(CharInteger::AutoKernType, value); }
  Language GetLanguage(bool* isAssigned) const { return Integer(CharInteger::Language, isAssigned); }
  void SetLanguage(Language language) { SetInteger(CharInteger::Language, language); }

  bool GetFill(bool* isAssigned) const { return Bool(CharBool::Fill, isAssigned); }
  void SetFill(bool on) { SetBool(CharBool::Fill, on); }
  bool GetStroke(bool* isAssigned) const { return Bool(CharBool::Stroke, isAssigned); }
  void SetStroke(bool on) { SetBool(CharBool::Stroke, on); }
  bool GetAutoLeading(bool* isAssigned) const { return Bool(CharBool::AutoLeading, isAssigned); }
  void SetAutoLeading(bool on) { SetBool(CharBool::AutoLeading, on); }
  bool GetFillOverPrint(bool* isAssigned) const { return Bool(CharBool::FillOverPrint, isAssigned); }
  void SetFillOverPrint(bool on) { SetBool(CharBool::FillOverPrint, on); }
  bool GetStrokeOverPrint(bool* isAssigned) const { return Bool(CharBool::StrokeOverPrint, isAssigned); }
  void SetStrokeOverPrint(bool on) { SetBool(CharBool::StrokeOverPrint, on); }

  IFont GetFont(bool* isAssigned) const;
  void SetFont(const IFont& font);

  IApplicationPaint GetFillColor(bool* isAssigned) const { return Paint(CharPaint::FillColor, isAssigned); }
  void SetFillColor(const IApplicationPaint& paint) { SetPaint(CharPaint::FillColor, paint); }
  IApplicationPaint GetStrokeColor(bool* isAssigned) const { return Paint(CharPaint::StrokeColor, isAssigned); }
  void SetStrokeColor(const IApplicationPaint& paint) { SetPaint(CharPaint::StrokeColor, paint); }

 private:
  double Real(CharReal which, bool* isAssigned) const;
  void SetReal(CharReal which, double value);
  int32_t Integer(CharInteger which, bool* isAssigned) const;
  void SetInteger(CharInteger which, int32_t value);
  bool Bool(CharBool which, bool* isAssigned) const;
  void SetBool(CharBool which, bool value);
  IApplicationPaint Paint(CharPaint which, bool* isAssigned) const;
  void SetPaint(CharPaint which, const IApplicationPaint& paint);
};

// Paragraph features, each value assigned or not.
class IParaFeatures : public detail::Holder<ParaFeaturesRef> {
 public:
  // New features that assign nothing.
  IParaFeatures();
  explicit IParaFeatures(ParaFeaturesRef ref) : Holder(ref) {}

  void SetComposerEngine(ComposerEngine engine);
  void SetParagraphDirection(ParagraphDirection direction);
  void SetJustification(ParagraphJustification justification);
  void SetFirstLineIndent(double indent);
  void SetEveryLineComposer(bool everyLine);
  void SetDefaultCharFeatures(const ICharFeatures& features);
  // The value, and in isAssigned whether the features assign it.
  ComposerEngine GetComposerEngine(bool* isAssigned) const;
  ParagraphDirection GetParagraphDirection(bool* isAssigned) const;
  ParagraphJustification GetJustification(bool* isAssigned) const;
  double GetFirstLineIndent(bool* isAssigned) const;
  bool GetEveryLineComposer(bool* isAssigned) const;
  // Null features when none are assigned.
  ICharFeatures GetDefaultCharFeatures(bool* isAssigned) const;
};

class IStory;
class ITextFrame;

template <typename T, typename ItemRef>
class RangeIterator;
class ITextRange;
using IParagraphsIterator = RangeIterator<ITextRange, TextRangeRef>;
using ITextFramesIterator = RangeIterator<ITextFrame, TextFrameRef>;
using ITextRunsIterator = RangeIterator<ITextRange, TextRangeRef>;

class ITextRange : public detail::Holder<TextRangeRef> {
 public:
  using Holder::Holder;

  // Removes the text; the range is left empty where it was.
  void Remove();
  // Inserts the text after the range's end; the range then covers it too.
  void InsertAfter(const ai::UnicodeString& text);
  // Inserts a copy of the source's text, with its formatting, after the range's end.
  void InsertAfter(const ITextRange& source);

  // In UTF-16 code units.
  int32_t GetSize() const;
  // Copies up to maxLength code units from the start of the range; answers how many it copied.
  int32_t GetContents(char16_t* buffer, int32_t maxLength) const;
  // Sets the values the features assign on every paragraph the range touches.
  void SetLocalParaFeatures(const IParaFeatures& features);
  // A new range over the same text.
  ITextRange Clone() const;
  int32_t GetStart() const;
  int32_t GetEnd() const;
  void SetRange(int32_t start, int32_t end);
  void SetEnd(int32_t end) { SetRange(GetStart(), end); }
  IStory GetStory() const;
  IParagraphsIterator GetParagraphsIterator() const;
  ITextFramesIterator GetTextFramesIterator() const;
  // The stretches of the range whose characters share every character feature.
  ITextRunsIterator GetTextRunsIterator() const;
  ICharFeatures GetUniqueCharFeatures() const;
  ICharFeatures GetUniqueLocalCharFeatures() const;
  IParaFeatures GetUniqueParaFeatures() const;
  IParaFeatures GetUniqueLocalParaFeatures() const;
  void ReplaceOrAddLocalCharFeatures(const ICharFeatures& features);
  void SetLocalCharFeatures(const ICharFeatures& features);
  void ClearLocalParaFeatures();
  void ClearLocalCharFeatures();
  // The name of the first named style, up to maxLength - 1 units and a terminating zero; answers
  // the name's length (0: none).
  int32_t GetFirstCharStyleName(char16_t* buffer, int32_t maxLength) const;
  int32_t GetFirstParaStyleName(char16_t* buffer, int32_t maxLength) const;
  // Zero-terminated names.
  void SetNamedCharStyle(const char16_t* name);
  void SetNamedParaStyle(const char16_t* name);
};

// Walks the paragraphs a range touches (each as the range of its text, carriage return
// included), the frames that show some of it or its runs, in order: while IsNotDone, Item is the
// current one, asked of the host by `getItem` when read.
template <typename T, typename ItemRef>
class RangeIterator {
 public:
  using GetItem = AIErr (*)(TextRangeRef range, int32_t index, ItemRef* item);
  RangeIterator(ITextRange range, int32_t count, GetItem getItem)
      : range_(std::move(range)), count_(count), getItem_(getItem) {}
  bool IsEmpty() const { return count_ == 0; }
  bool IsNotDone() const { return index_ < count_; }
  void Next() { ++index_; }
  T Item() const {
    ItemRef item = nullptr;
    detail::Check(getItem_(range_.GetRef(), index_, &item));
    return T(item);
  }

 private:
  ITextRange range_;
  int32_t count_;
  GetItem getItem_;
  int32_t index_ = 0;
};

class IStory;

// Frames are not counted: a frame stays valid as long as its text frame art does.
class ITextFrame {
 public:
  ITextFrame() = default;
  explicit ITextFrame(TextFrameRef ref) : ref_(ref) {}

  TextFrameRef GetRef() const { return ref_; }
  bool IsNull() const { return ref_ == nullptr; }

  IStory GetStory() const;
  // The text the frame shows; with includeOverflow, also the text that overflows it.
  ITextRange GetTextRange(bool includeOverflow = true) const;
  ParagraphDirection GetStoryDirection() const;
  void SetStoryDirection(ParagraphDirection direction);

 private:
  TextFrameRef Checked() const { return detail::Checked(ref_); }

  TextFrameRef ref_ = nullptr;
};

class IStory : public detail::Holder<StoryRef> {
 public:
  using Holder::Holder;

  // The frames in thread order, from 0.
  int32_t CountFrames() const;
  ITextFrame GetFrame(int32_t index) const;
  // The whole text of the story.
  ITextRange GetTextRange() const;
  // The text from start to end.
  ITextRange GetTextRange(int32_t start, int32_t end) const;
  void SuspendReflow();
  void ResumeReflow();
};

// The named styles of the current document, by zero-terminated UTF-16 name.
class IDocumentTextResources {
 public:
  // Throws when the current document's resources can't be had (no document, say).
  static IDocumentTextResources OfCurrentDocument();

  ICharFeatures GetCharStyleFeatures(const char16_t* name) const;
  IParaFeatures GetParaStyleFeatures(const char16_t* name) const;
  void DefineCharStyle(const char16_t* name, const ICharFeatures& features);
  void DefineParaStyle(const char16_t* name, const IParaFeatures& features);
  void MergeCharStyle(const char16_t* name, const ICharFeatures& features);
  void MergeParaStyle(const char16_t* name, const IParaFeatures& features);
};

}  // namespace ATE
