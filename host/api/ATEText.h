// The text engine's frames, stories, text ranges, character and paragraph features, named
// styles and paints. Text positions and lengths count UTF-16 code units. Stories, ranges,
// features and paints are counted: a call that hands one out gives the caller a reference, which
// it gives back with Release. Frames are the text frame art itself and stay valid as long as that
// art does.
#pragma once

#include <cstdint>

#include "AIColor.h"
#include "AITypes.h"
#include "SuiteIds.h"

struct ATETextFrameOpaque;
struct ATEStoryOpaque;
struct ATETextRangeOpaque;
struct ATEParaFeaturesOpaque;
struct ATECharFeaturesOpaque;
struct ATEApplicationPaintOpaque;
struct ATEFontOpaque;

namespace ATE {
using TextFrameRef = ATETextFrameOpaque*;
using StoryRef = ATEStoryOpaque*;
using TextRangeRef = ATETextRangeOpaque*;
using ParaFeaturesRef = ATEParaFeaturesOpaque*;
using CharFeaturesRef = ATECharFeaturesOpaque*;
using ApplicationPaintRef = ATEApplicationPaintOpaque*;
// A font of the text engine; fonts are not counted and stay valid for the whole session.
using FontRef = ATEFontOpaque*;

enum ComposerEngine : int32_t { kLatinCJKComposer = 0, kOptycaComposer = 1, kAdornmentComposer = 2 };
enum ParagraphDirection : int32_t { kLeftToRightParagraph = 0, kRightToLeftParagraph = 1 };
enum ParagraphJustification : int32_t {
  kLeftJustify = 0,
  kRightJustify = 1,
  kCenterJustify = 2,
  kFullJustifyLastLineLeft = 3,
  kFullJustifyLastLineRight = 4,
  kFullJustifyLastLineCenter = 5,
  kFullJustifyLastLineFull = 6,
};
enum DirOverride : int32_t { kDirOverrideDefault = 0, kDirOverrideLTR = 1, kDirOverrideRTL = 2 };
enum FontBaselineOption : int32_t { kFontNormalBaseline = 0, kFontFauxedSuperScript = 1, kFontFauxedSubScript = 2 };
enum StrikethroughPosition : int32_t {
  kStrikethroughOff = 0,
  kStrikethroughAlongXHeight = 1,
  kStrikethroughAlongEMBox = 2
};
enum UnderlinePosition : int32_t {
  kUnderlineOff = 0,
  kUnderlineOn_RightInVertical = 1,
  kUnderlineOn_LeftInVertical = 2
};
enum LineJoinType : int32_t { kMiterJoin = 0, kRoundJoin = 1, kBevelJoin = 2 };
enum AutoKernType : int32_t { kNoAutoKern = 0, kMetricKern = 1, kOpticalKern = 2, kMetricRomanOnlyAutoKern = 3 };
// A language number of the host's table, 0 (English: US) to 62.
using Language = int32_t;

// The values of character features, by kind, for the generic calls of the suite. Each names the
// wrapper's Get/Set pair of the same name.
enum class CharReal : int32_t {
  FontSize,
  Leading,
  LineWidth,
  BaselineShift,
  HorizontalScale,
  VerticalScale,
  CharacterRotation
};
enum class CharInteger : int32_t {
  DirOverride,
  FontBaselineOption,
  StrikethroughPosition,
  UnderlinePosition,
  LineJoin,
  Tracking,
  AutoKernType,
  Language,
};
enum class CharBool : int32_t { Fill, Stroke, AutoLeading, FillOverPrint, StrokeOverPrint };
enum class CharPaint : int32_t { FillColor, StrokeColor };
}  // namespace ATE

// A frame that is not live text frame art, and a released story, range, features object or paint,
// answer kInvalidHandleErr; a null out-argument kBadParameterErr.
struct ATETextFrameSuite {
  AIErr (*GetStory)(ATE::TextFrameRef frame, ATE::StoryRef* story);
  // The text the frame shows; with includeOverflow, also what overflows it (the last frame of a
  // thread holds what overflows the thread).
  AIErr (*GetTextRange)(ATE::TextFrameRef frame, bool includeOverflow, ATE::TextRangeRef* range);
  // The direction of the story as this frame sets it; new frames run left to right.
  AIErr (*GetStoryDirection)(ATE::TextFrameRef frame, ATE::ParagraphDirection* direction);
  AIErr (*SetStoryDirection)(ATE::TextFrameRef frame, ATE::ParagraphDirection direction);
};

struct ATEStorySuite {
  AIErr (*AddRef)(ATE::StoryRef story);
  AIErr (*Release)(ATE::StoryRef story);
  // The story's frames in thread order, from 0; an index outside answers kBadParameterErr.
  AIErr (*CountFrames)(ATE::StoryRef story, int32_t* count);
  AIErr (*GetFrame)(ATE::StoryRef story, int32_t index, ATE::TextFrameRef* frame);
  // The whole text.
  AIErr (*GetTextRange)(ATE::StoryRef story, ATE::TextRangeRef* range);
  // A range of the story from start to end, both clamped to the text; kBadParameterErr when end
  // comes before start.
  AIErr (*GetTextRangeOf)(ATE::StoryRef story, int32_t start, int32_t end, ATE::TextRangeRef* range);
  // Layout waits while reflow is suspended; each suspension is ended by one resumption (a
  // resumption without one answers kBadParameterErr).
  AIErr (*SuspendReflow)(ATE::StoryRef story);
  AIErr (*ResumeReflow)(ATE::StoryRef story);
};

struct ATETextRangeSuite {
  AIErr (*AddRef)(ATE::TextRangeRef range);
  AIErr (*Release)(ATE::TextRangeRef range);
  AIErr (*GetSize)(ATE::TextRangeRef range, int32_t* size);
  // Copies up to `capacity` code units from the start of the range; `copied` tells how many.
  AIErr (*GetContents)(ATE::TextRangeRef range, char16_t* buffer, int32_t capacity, int32_t* copied);
  // Sets the values the features assign, and only those, as local features of every paragraph
  // the range touches (an empty range: the paragraph it sits in). A paragraph ends after a
  // carriage return (U+000D).
  AIErr (*SetLocalParaFeatures)(ATE::TextRangeRef range, ATE::ParaFeaturesRef features);
  // A new range over the same text.
  AIErr (*Clone)(ATE::TextRangeRef range, ATE::TextRangeRef* copy);
  AIErr (*GetStart)(ATE::TextRangeRef range, int32_t* start);
  AIErr (*GetEnd)(ATE::TextRangeRef range, int32_t* end);
  // Moves the range within its story (both clamped to the text); kBadParameterErr when end comes
  // before start.
  AIErr (*SetRange)(ATE::TextRangeRef range, int32_t start, int32_t end);
  AIErr (*GetStory)(ATE::TextRangeRef range, ATE::StoryRef* story);
  // The paragraphs the range touches, from 0 (an empty range: the one it sits in); each paragraph
  // as the range of its whole text, carriage return included.
  AIErr (*CountParagraphs)(ATE::TextRangeRef range, int32_t* count);
  AIErr (*GetParagraph)(ATE::TextRangeRef range, int32_t index, ATE::TextRangeRef* paragraph);
  // The frames that show some of the range, in thread order.
  AIErr (*CountTextFrames)(ATE::TextRangeRef range, int32_t* count);
  AIErr (*GetTextFrame)(ATE::TextRangeRef range, int32_t index, ATE::TextFrameRef* frame);
  // New features holding the values that are the same throughout the range (an empty range: those
  // of the character before it): local ones, or effective ones (local over the named style).
  AIErr (*GetUniqueCharFeatures)(ATE::TextRangeRef range, bool localOnly, ATE::CharFeaturesRef* features);
  AIErr (*GetUniqueParaFeatures)(ATE::TextRangeRef range, bool localOnly, ATE::ParaFeaturesRef* features);
  // Sets the values the features assign, and only those, as local features of the characters.
  AIErr (*ReplaceOrAddLocalCharFeatures)(ATE::TextRangeRef range, ATE::CharFeaturesRef features);
  // Makes the features, and only those, the local features of the characters.
  AIErr (*SetLocalCharFeatures)(ATE::TextRangeRef range, ATE::CharFeaturesRef features);
  // Clears every local value of the paragraphs the range touches.
  AIErr (*ClearLocalParaFeatures)(ATE::TextRangeRef range);
  // Clears every local value of the range's characters; their named style stays.
  AIErr (*ClearLocalCharFeatures)(ATE::TextRangeRef range);
  // The name of the named style of the range's first character or paragraph, up to `capacity`
  // code units and a terminating zero (an empty name: none); `length` tells the name's length.
  AIErr (*GetFirstCharStyleName)(ATE::TextRangeRef range, char16_t* buffer, int32_t capacity, int32_t* length);
  AIErr (*GetFirstParaStyleName)(ATE::TextRangeRef range, char16_t* buffer, int32_t capacity, int32_t* length);
  // Gives the characters or paragraphs of the range the named style of the zero-terminated name;
  // a name the document doesn't have answers kNotFoundErr.
  AIErr (*SetNamedCharStyle)(ATE::TextRangeRef range, const char16_t* name);
  AIErr (*SetNamedParaStyle)(ATE::TextRangeRef range, const char16_t* name);
  // Text edits, each one undoable. Every live range of the story moves with the text: a range
  // end at the place of an insertion grows over the new text. Remove leaves the range empty where
  // its text was; InsertAfter puts the code units after the range's end, into the paragraph there.
  AIErr (*Remove)(ATE::TextRangeRef range);
  AIErr (*InsertAfter)(ATE::TextRangeRef range, const char16_t* text, int32_t length);
  // Puts a copy of the source range's text after the range's end with its look: character
  // features and styles, and the paragraph features and styles of the paragraphs it brings.
  AIErr (*InsertCopyAfter)(ATE::TextRangeRef range, ATE::TextRangeRef source);
};

// Paragraph features, each value assigned or not. New features assign nothing. A released
// features object answers kInvalidHandleErr, a value outside its enumeration or a null
// out-argument kBadParameterErr. An unassigned value reads as not assigned with the value 0.
struct ATEParaFeaturesSuite {
  // Hands out new features with one reference.
  AIErr (*New)(ATE::ParaFeaturesRef* features);
  AIErr (*AddRef)(ATE::ParaFeaturesRef features);
  AIErr (*Release)(ATE::ParaFeaturesRef features);
  AIErr (*SetComposerEngine)(ATE::ParaFeaturesRef features, ATE::ComposerEngine engine);
  AIErr (*SetParagraphDirection)(ATE::ParaFeaturesRef features, ATE::ParagraphDirection direction);
  AIErr (*GetComposerEngine)(ATE::ParaFeaturesRef features, bool* isAssigned, ATE::ComposerEngine* engine);
  AIErr (*GetParagraphDirection)(ATE::ParaFeaturesRef features, bool* isAssigned, ATE::ParagraphDirection* direction);
  AIErr (*SetJustification)(ATE::ParaFeaturesRef features, ATE::ParagraphJustification justification);
  AIErr (*GetJustification)(ATE::ParaFeaturesRef features, bool* isAssigned,
                            ATE::ParagraphJustification* justification);
  AIErr (*SetFirstLineIndent)(ATE::ParaFeaturesRef features, double indent);
  AIErr (*GetFirstLineIndent)(ATE::ParaFeaturesRef features, bool* isAssigned, double* indent);
  AIErr (*SetEveryLineComposer)(ATE::ParaFeaturesRef features, bool everyLine);
  AIErr (*GetEveryLineComposer)(ATE::ParaFeaturesRef features, bool* isAssigned, bool* everyLine);
  // The character features new text of the paragraph starts from; a copy goes each way. Features
  // that assign none read as not assigned with null features.
  AIErr (*SetDefaultCharFeatures)(ATE::ParaFeaturesRef features, ATE::CharFeaturesRef charFeatures);
  AIErr (*GetDefaultCharFeatures)(ATE::ParaFeaturesRef features, bool* isAssigned, ATE::CharFeaturesRef* charFeatures);
};

// Character features, each value assigned or not, read and written by kind. New features assign
// nothing. A value outside its enumeration (see the ATE enumerations above; languages 0 to 62)
// answers kBadParameterErr. An unassigned value reads as not assigned with 0, false or null.
struct ATECharFeaturesSuite {
  AIErr (*New)(ATE::CharFeaturesRef* features);
  AIErr (*AddRef)(ATE::CharFeaturesRef features);
  AIErr (*Release)(ATE::CharFeaturesRef features);
  AIErr (*GetReal)(ATE::CharFeaturesRef features, ATE::CharReal which, bool* isAssigned, double* value);
  AIErr (*SetReal)(ATE::CharFeaturesRef features, ATE::CharReal which, double value);
  AIErr (*GetInteger)(ATE::CharFeaturesRef features, ATE::CharInteger which, bool* isAssigned, int32_t* value);
  AIErr (*SetInteger)(ATE::CharFeaturesRef features, ATE::CharInteger which, int32_t value);
  AIErr (*GetBool)(ATE::CharFeaturesRef features, ATE::CharBool which, bool* isAssigned, bool* value);
  AIErr (*SetBool)(ATE::CharFeaturesRef features, ATE::CharBool which, bool value);
  // The paint is handed out with one reference.
  AIErr (*GetPaint)(ATE::CharFeaturesRef features, ATE::CharPaint which, bool* isAssigned,
                    ATE::ApplicationPaintRef* paint);
  AIErr (*SetPaint)(ATE::CharFeaturesRef features, ATE::CharPaint which, ATE::ApplicationPaintRef paint);
  // The font; an unassigned one reads as not assigned with a null font, and a font the engine
  // doesn't know answers kInvalidHandleErr.
  AIErr (*GetFont)(ATE::CharFeaturesRef features, bool* isAssigned, ATE::FontRef* font);
  AIErr (*SetFont)(ATE::CharFeaturesRef features, ATE::FontRef font);
};

// The named styles of the current document (kNoDocumentErr without one), by zero-terminated
// UTF-16 name, letter case counting; a name the document doesn't have answers kNotFoundErr.
struct ATEDocumentTextResourcesSuite {
  // kNoErr when the current document's text resources can be had.
  AIErr (*CheckAvailable)();
  // New features holding the style's own values.
  AIErr (*GetCharStyleFeatures)(const char16_t* name, ATE::CharFeaturesRef* features);
  AIErr (*GetParaStyleFeatures)(const char16_t* name, ATE::ParaFeaturesRef* features);
  // Defines the style, or gives the one of that name the features' values, as one undoable change.
  AIErr (*DefineCharStyle)(const char16_t* name, ATE::CharFeaturesRef features);
  AIErr (*DefineParaStyle)(const char16_t* name, ATE::ParaFeaturesRef features);
  // Sets the values the features assign, and only those, in the existing style of that name, as
  // one undoable change; the style's other values stay (a paragraph style's default character
  // features are merged the same way).
  AIErr (*MergeCharStyle)(const char16_t* name, ATE::CharFeaturesRef features);
  AIErr (*MergeParaStyle)(const char16_t* name, ATE::ParaFeaturesRef features);
};

// The text engine's paints: a host colour each.
struct ATEApplicationPaintSuite {
  AIErr (*AddRef)(ATE::ApplicationPaintRef paint);
  AIErr (*Release)(ATE::ApplicationPaintRef paint);
};

// Host colours to and from text-engine paints. A colour whose resources (custom colour, pattern,
// gradient) are not of the current document answers kBadParameterErr.
struct AIATEPaintSuite {
  AIErr (*CreateATEApplicationPaint)(const AIColor* color, ATE::ApplicationPaintRef* paint);
  AIErr (*GetAIColor)(ATE::ApplicationPaintRef paint, AIColor* color);
};

extern const ATETextFrameSuite* sATETextFrame;
extern const ATEStorySuite* sATEStory;
extern const ATETextRangeSuite* sATETextRange;
extern const ATEParaFeaturesSuite* sATEParaFeatures;
extern const ATECharFeaturesSuite* sATECharFeatures;
extern const ATEDocumentTextResourcesSuite* sATEDocumentTextResources;
extern const ATEApplicationPaintSuite* sATEApplicationPaint;
extern const AIATEPaintSuite* sAIATEPaint;
