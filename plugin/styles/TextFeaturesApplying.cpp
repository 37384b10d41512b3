// Applying the text features record to the text engine: into one character or paragraph
// features object, and to a text range.
#include <map>

#include "FontLookup.h"
#include "NameTables.h"
#include "TextFeatures.h"
#include "art/TextUnits.h"
#include "base/GeometryLimit.h"
#include "base/TextHelpers.h"

namespace {

// Runs one step of writing features; a failing host call ends only that step.
template <typename Step>
void Try(Step step) {
  try {
    step();
  } catch (const ATE::Exception&) {
  }
}

// Sets the host number of the name when the table has it (names match exactly).
template <size_t N, typename Set>
void SetNamed(const std::optional<std::string>& name, const std::array<const char*, N>& names, Set set) {
  if (!name) return;
  const int32_t number = IndexOf(names, *name);
  if (number >= 0) Try([&] { set(number); });
}

// A colour switches its paint on and becomes its colour; "None" (or the swatch "[None]") switches
// it off. A colour the host can't turn into a paint leaves the paint on with its former colour.
void SetPaint(const std::optional<PFieldColor>& color, void (ATE::ICharFeatures::*setOn)(bool),
              void (ATE::ICharFeatures::*setColor)(const ATE::IApplicationPaint&), ATE::ICharFeatures& features) {
  if (!color) return;
  Try([&] {
    const bool off = color->colorSpace == "None" || color->swatchName == "[None]";
    (features.*setOn)(!off);
    if (off) return;
    const AIColor hostColor = color->IllustratorColor(nullptr);
    ATE::ApplicationPaintRef paint = nullptr;
    if (sAIATEPaint->CreateATEApplicationPaint(&hostColor, &paint) != kNoErr) return;
    (features.*setColor)(ATE::IApplicationPaint(paint));
  });
}

// The fonts a record names, searched once for each application.
struct RequestedFonts {
  std::vector<AIFontKey> byName;
  std::vector<AIFontKey> byFamily;  // searched only when no font has the name
  explicit RequestedFonts(const TextFeatures& record) {
    if (record.fontName) byName = SearchFontName(*record.fontName);
    if (byName.empty() && record.fontFamily) byFamily = SearchFontFamily(*record.fontFamily);
  }
};

// The font that the record's name or family settles for text of the current style: the named
// font, else the family's font of the record's style (of the current one when the record has
// none). Nullopt when neither search found a font; a null key when the family settles it without
// a font.
std::optional<AIFontKey> NamedOrFamilyFont(const RequestedFonts& fonts, const std::optional<std::string>& style,
                                           const std::string& currentStyle) {
  if (!fonts.byName.empty()) return fonts.byName.front();
  if (fonts.byFamily.empty()) return std::nullopt;
  return SearchFontStyle(fonts.byFamily, style.value_or(currentStyle)).value_or(nullptr);
}

void SetFontIn(ATE::ICharFeatures& features, AIFontKey font) {
  const ATE::IFont engineFont = EngineFontOf(font);
  if (!engineFont.IsNull()) features.SetFont(engineFont);
}

// Gives every character of the range its font: a name replaces the font outright, a family keeps
// each character's style and a style keeps each character's family. Characters go one at a
// time, reflow suspended; a character that fails keeps its font.
void SetFontsByCharacter(const TextFeatures& record, ATE::ITextRange& range) {
  const RequestedFonts requested(record);
  std::map<std::string, std::vector<AIFontKey>> familyFonts;  // the style-only case, by family
  ATE::IStory story = range.GetStory();
  story.SuspendReflow();
  const auto setCharacterFont = [&](int32_t position) {
    ATE::ITextRange character = story.GetTextRange(position, position + 1);
    std::string name, family, style;
    const bool hasFont = CharFeaturesToFont(character.GetUniqueLocalCharFeatures(), name, family, style);
    std::optional<AIFontKey> font = NamedOrFamilyFont(requested, record.fontStyle, style);
    if (!font && record.fontStyle && hasFont) {
      auto [fonts, added] = familyFonts.try_emplace(family);
      if (added) fonts->second = SearchFontFamily(family);
      font = SearchFontStyle(fonts->second, *record.fontStyle);
    }
    if (!font || *font == nullptr) return;
    ATE::ICharFeatures change;
    SetFontIn(change, *font);
    character.ReplaceOrAddLocalCharFeatures(change);
  };
  try {
    for (int32_t position = range.GetStart(); position < range.GetEnd(); ++position)
      Try([&] { setCharacterFont(position); });
  } catch (const ATE::Exception&) {
    story.ResumeReflow();
    throw;
  }
  story.ResumeReflow();
}

// The zero-terminated UTF-16 form of a UTF-8 name.
std::vector<char16_t> EngineName(const std::string& name) { return AIUnicodeToASUnicode(ai::UnicodeString(name)); }

}  // namespace

bool TextFeatures::MetricsWithinLimit() const {
  for (const std::optional<double>& metric :
       {fontSize, leading, strokeWidth, baselineShift, firstLineIndent, horizontalScale, verticalScale})
    if (metric && !IsWithinLimit(*metric)) return false;
  return true;
}

void TextFeatures::SetCharFeatures(ATE::ICharFeatures& f, bool setFont) const {
  RequireWithinLimit(MetricsWithinLimit());
  if (setFont) {
    Try([&] {
      const std::optional<AIFontKey> font = NamedOrFamilyFont(RequestedFonts(*this), fontStyle, "");
      if (font && *font != nullptr) SetFontIn(f, *font);
    });
  }
  if (fontSize) Try([&] { f.SetFontSize(*fontSize); });
  SetPaint(fillColor, &ATE::ICharFeatures::SetFill, &ATE::ICharFeatures::SetFillColor, f);
  SetPaint(strokeColor, &ATE::ICharFeatures::SetStroke, &ATE::ICharFeatures::SetStrokeColor, f);
  if (leading) {
    Try([&] {
      f.SetAutoLeading(false);
      f.SetLeading(*leading);
    });
  } else if (autoLeading) {
    Try([&] { f.SetAutoLeading(*autoLeading); });
  }
  if (charDirection)
    SetNamed(ToLower(*charDirection), kCharDirectionNames, [&](int32_t n) { f.SetDirOverride(ATE::DirOverride(n)); });
  SetNamed(baselineOption, kBaselineOptionNames,
           [&](int32_t n) { f.SetFontBaselineOption(ATE::FontBaselineOption(n)); });
  if (strikethrough)
    Try([&] { f.SetStrikethroughPosition(*strikethrough ? ATE::kStrikethroughAlongXHeight : ATE::kStrikethroughOff); });
  if (underline)
    Try([&] { f.SetUnderlinePosition(*underline ? ATE::kUnderlineOn_RightInVertical : ATE::kUnderlineOff); });
  // After the stroke colour: a width of 0 switches off a stroke that the colour switched on.
  if (strokeWidth) {
    Try([&] {
      f.SetStroke(*strokeWidth != 0);
      if (*strokeWidth != 0) f.SetLineWidth(*strokeWidth);
    });
  }
  SetNamed(strokeJoin, kStrokeJoinNames, [&](int32_t n) { f.SetLineJoin(ATE::LineJoinType(n)); });
  if (overprintFill) Try([&] { f.SetFillOverPrint(*overprintFill); });
  if (overprintStroke) Try([&] { f.SetStrokeOverPrint(*overprintStroke); });
  if (tracking) Try([&] { f.SetTracking(*tracking); });
  SetNamed(kerningType, kKerningTypeNames, [&](int32_t n) { f.SetAutoKernType(ATE::AutoKernType(n)); });
  if (baselineShift) Try([&] { f.SetBaselineShift(*baselineShift); });
  if (horizontalScale) Try([&] { f.SetHorizontalScale(*horizontalScale); });
  if (verticalScale) Try([&] { f.SetVerticalScale(*verticalScale); });
  if (rotation) Try([&] { f.SetCharacterRotation(*rotation); });
  SetNamed(language, kLanguageNames, [&](int32_t n) { f.SetLanguage(n); });
}

void TextFeatures::SetParaFeatures(ATE::IParaFeatures& f, bool withDefaultCharFeatures) const {
  RequireWithinLimit(MetricsWithinLimit());
  SetNamed(justification, kJustificationNames, [&](int32_t n) { f.SetJustification(ATE::ParagraphJustification(n)); });
  if (firstLineIndent) Try([&] { f.SetFirstLineIndent(*firstLineIndent); });
  SetNamed(composerEngine, kComposerEngineNames, [&](int32_t n) { f.SetComposerEngine(ATE::ComposerEngine(n)); });
  if (everyLineComposer) Try([&] { f.SetEveryLineComposer(*everyLineComposer); });
  if (leftToRight)
    Try([&] { f.SetParagraphDirection(*leftToRight ? ATE::kLeftToRightParagraph : ATE::kRightToLeftParagraph); });
  if (!withDefaultCharFeatures) return;
  ATE::ICharFeatures defaults;
  SetCharFeatures(defaults, true);
  f.SetDefaultCharFeatures(defaults);
}

bool TextFeatures::SetTextFeatures(ATE::ITextRange& range) const {
  ATE::ICharFeatures charFeatures;
  SetCharFeatures(charFeatures, false);
  if (paraStyle) Try([&] { range.SetNamedParaStyle(EngineName(*paraStyle).data()); });
  if (charStyle) Try([&] { range.SetNamedCharStyle(EngineName(*charStyle).data()); });
  try {
    ATE::IParagraphsIterator paragraphs = range.GetParagraphsIterator();
    if (paragraphs.IsEmpty()) return false;
    for (; paragraphs.IsNotDone(); paragraphs.Next()) {
      ATE::ITextRange paragraph = paragraphs.Item();
      if (paragraph.IsNull()) continue;
      ATE::IParaFeatures features = paragraph.GetUniqueLocalParaFeatures();
      SetParaFeatures(features, false);
      paragraph.ClearLocalParaFeatures();
      paragraph.SetLocalParaFeatures(features);
    }
    range.ReplaceOrAddLocalCharFeatures(charFeatures);
  } catch (const ATE::Exception&) {
    return false;
  }
  if (fontName || fontFamily || fontStyle) SetFontsByCharacter(*this, range);
  if (storyDirection) {
    Try([&] {
      const auto direction = *storyDirection ? ATE::kLeftToRightParagraph : ATE::kRightToLeftParagraph;
      for (ATE::ITextFramesIterator frames = range.GetTextFramesIterator(); frames.IsNotDone(); frames.Next())
        Try([&] { frames.Item().SetStoryDirection(direction); });
    });
  }
  return true;
}
