// Reading the text features record from the text engine: from one character or paragraph
// features object, from a text range's first character and from a named style.
#include <algorithm>
#include <vector>

#include "FontLookup.h"
#include "NameTables.h"
#include "TextFeatures.h"
#include "art/TextUnits.h"

namespace {

// Named styles are read with room for this many UTF-16 units.
constexpr int32_t kStyleNameUnits = 65535;

// Reads one attribute: the getter's value when the features assign it; a failing getter leaves
// the attribute unset.
template <typename T, typename Get>
void ReadAssigned(std::optional<T>& out, Get get) {
  // When the features don't assign the attribute, the value returned is ignored and out keeps what
  // it held before. Catching here, for a single attribute, lets the callers go on to the next one
  // after a failure.
  try {
    bool assigned = false;
    auto value = get(&assigned);
    if (assigned) out = static_cast<T>(value);
  } catch (const ATE::Exception&) {
  }
}

// The name of the host number the getter reads, from the table.
template <size_t N, typename Get>
void ReadName(std::optional<std::string>& out, const std::array<const char*, N>& names, Get get) {
  // The number goes through ReadAssigned first, so an unassigned attribute or a failing getter
  // never reaches the table. With kStrokeJoinNames, a 2 from the host becomes "bevel".
  std::optional<int32_t> number;
  ReadAssigned(number, get);
  if (number) out = NameAt(names, *number);
}

// Whether the host number is one of those that read as true, when it is one the table knows.
template <typename Get>
void ReadPosition(std::optional<bool>& out, std::initializer_list<int32_t> onPositions, Get get) {
  std::optional<int32_t> position;
  ReadAssigned(position, get);
  // Numbers outside 0 to 2 leave the attribute unset instead of reading as false. With onPositions
  // {1}, 0 and 2 give false and 1 gives true; with {1, 2}, 2 gives true as well.
  if (!position || *position < 0 || *position > 2) return;
  out = std::find(onPositions.begin(), onPositions.end(), *position) != onPositions.end();
}

void ReadPaint(std::optional<PFieldColor>& out, const ATE::IApplicationPaint& paint) {
  AIColor color;
  // The null test comes before GetRef, and a paint the host can't express as a colour leaves the
  // attribute as it was.
  if (paint.IsNull() || sAIATEPaint->GetAIColor(paint.GetRef(), &color) != kNoErr) return;
  // ReadColor around this catches only engine exceptions, so a failure while building the colour
  // record is caught here and costs just this colour.
  try {
    out = PFieldColor(color);
  } catch (const std::exception&) {
  }
}

// Kept apart from ReadAssigned because an assigned paint still has to be turned into a colour
// record, which can fail by itself.
template <typename Get>
void ReadColor(std::optional<PFieldColor>& out, Get get) {
  try {
    bool assigned = false;
    ATE::IApplicationPaint paint = get(&assigned);
    if (assigned) ReadPaint(out, paint);
  } catch (const ATE::Exception&) {
  }
}

// A style name read from the range, or nullopt for none.
std::optional<std::string> StyleName(int32_t (ATE::ITextRange::*get)(char16_t*, int32_t) const,
                                     const ATE::ITextRange& range) {
  try {
    // One unit more than the name's room, for a terminating zero. At 65536 units it is kept on the
    // heap, not the stack.
    std::vector<char16_t> buffer(kStyleNameUnits + 1, 0);
    const int32_t length = (range.*get)(buffer.data(), static_cast<int32_t>(buffer.size()));
    if (length <= 0) return std::nullopt;
    // The string is cut to the length the host returned, so the zeros that fill the rest of the
    // buffer don't become part of the name.
    return ai::UnicodeString(std::u16string(buffer.data(), size_t(length))).as_UTF8();
  } catch (const ATE::Exception&) {
    return std::nullopt;
  }
}

}  // namespace

// Attributes the features don't assign are left alone, so reading into a record that already holds
// values overlays them instead of clearing it.
void TextFeatures::ReadCharFeatures(const ATE::ICharFeatures& f) {
  ReadAssigned(fontSize, [&](bool* a) { return f.GetFontSize(a); });
  std::string name, family, style;
  // The three font attributes are set together or not at all, from the one font the features name.
  if (CharFeaturesToFont(f, name, family, style)) {
    fontName = name;
    fontFamily = family;
    fontStyle = style;
  }
  ReadColor(fillColor, [&](bool* a) { return f.GetFillColor(a); });
  ReadColor(strokeColor, [&](bool* a) { return f.GetStrokeColor(a); });
  ReadAssigned(autoLeading, [&](bool* a) { return f.GetAutoLeading(a); });
  // Both autoLeading and leading may end up set. On applying, SetCharFeatures lets leading win and
  // switches auto leading off.
  ReadAssigned(leading, [&](bool* a) { return f.GetLeading(a); });
  ReadName(charDirection, kCharDirectionNames, [&](bool* a) { return int32_t(f.GetDirOverride(a)); });
  ReadName(baselineOption, kBaselineOptionNames, [&](bool* a) { return int32_t(f.GetFontBaselineOption(a)); });
  // Only the first strikethrough position reads as on; both underline positions do.
  ReadPosition(strikethrough, {1}, [&](bool* a) { return int32_t(f.GetStrikethroughPosition(a)); });
  ReadPosition(underline, {1, 2}, [&](bool* a) { return int32_t(f.GetUnderlinePosition(a)); });
  ReadAssigned(strokeWidth, [&](bool* a) { return f.GetLineWidth(a); });
  // Keeps the same rule as the JSON constructor, and so must follow the reading of strokeColor: a
  // line width of 1 on text whose stroke colour is unset or "None" is not recorded.
  if (!strokeColor || strokeColor->colorSpace == "None") strokeWidth.reset();
  ReadName(strokeJoin, kStrokeJoinNames, [&](bool* a) { return int32_t(f.GetLineJoin(a)); });
  ReadAssigned(overprintFill, [&](bool* a) { return f.GetFillOverPrint(a); });
  ReadAssigned(overprintStroke, [&](bool* a) { return f.GetStrokeOverPrint(a); });
  ReadAssigned(tracking, [&](bool* a) { return f.GetTracking(a); });
  ReadName(kerningType, kKerningTypeNames, [&](bool* a) { return int32_t(f.GetAutoKernType(a)); });
  ReadAssigned(baselineShift, [&](bool* a) { return f.GetBaselineShift(a); });
  ReadAssigned(horizontalScale, [&](bool* a) { return f.GetHorizontalScale(a); });
  ReadAssigned(verticalScale, [&](bool* a) { return f.GetVerticalScale(a); });
  ReadAssigned(rotation, [&](bool* a) { return f.GetCharacterRotation(a); });
  ReadName(language, kLanguageNames, [&](bool* a) { return f.GetLanguage(a); });
}

void TextFeatures::ReadParaFeatures(const ATE::IParaFeatures& f) {
  ReadName(justification, kJustificationNames, [&](bool* a) { return int32_t(f.GetJustification(a)); });
  ReadAssigned(firstLineIndent, [&](bool* a) { return f.GetFirstLineIndent(a); });
  ReadName(composerEngine, kComposerEngineNames, [&](bool* a) { return int32_t(f.GetComposerEngine(a)); });
  ReadAssigned(everyLineComposer, [&](bool* a) { return f.GetEveryLineComposer(a); });
  std::optional<int32_t> direction;
  ReadAssigned(direction, [&](bool* a) { return int32_t(f.GetParagraphDirection(a)); });
  // An unset optional equals neither constant, so the dereference below happens only with a value;
  // a direction that is neither of the two leaves leftToRight unset.
  if (direction == ATE::kLeftToRightParagraph || direction == ATE::kRightToLeftParagraph)
    leftToRight = *direction == ATE::kLeftToRightParagraph;
}

TextFeatures::TextFeatures(ATE::ITextRange& range, bool localOnly) {
  // Both start as null references because they are filled inside the try but read after it.
  ATE::ICharFeatures charFeatures{ATE::CharFeaturesRef(nullptr)};
  ATE::IParaFeatures paraFeatures{ATE::ParaFeaturesRef(nullptr)};
  ATE::ITextRange first;
  try {
    // The range is narrowed on a clone, so the caller's range keeps its extent.
    first = range.Clone();
    // A range from 7 to 20 becomes 7 to 8. An empty range is left as it is, since moving its end
    // would take in a character outside it.
    if (first.GetSize() >= 1) first.SetEnd(first.GetStart() + 1);
    charFeatures = localOnly ? first.GetUniqueLocalCharFeatures() : first.GetUniqueCharFeatures();
    paraFeatures = localOnly ? first.GetUniqueLocalParaFeatures() : first.GetUniqueParaFeatures();
  } catch (const ATE::Exception&) {
    // Without both features objects the record stays wholly empty; style names and story direction
    // are not tried either.
    return;
  }
  ReadCharFeatures(charFeatures);
  ReadParaFeatures(paraFeatures);
  // Style names are read whatever localOnly says, so a record of local features still tells which
  // styles lie beneath them.
  charStyle = StyleName(&ATE::ITextRange::GetFirstCharStyleName, first);
  paraStyle = StyleName(&ATE::ITextRange::GetFirstParaStyleName, first);
  // Uses the caller's range, not the one-character clone. Its own try keeps the attributes read so
  // far when the frames can't be reached.
  try {
    ATE::ITextFramesIterator frames = range.GetTextFramesIterator();
    // A range without frames has no first item to ask, so the story direction stays unset.
    if (!frames.IsNotDone()) return;
    const ATE::ParagraphDirection direction = frames.Item().GetStoryDirection();
    if (direction == ATE::kLeftToRightParagraph || direction == ATE::kRightToLeftParagraph)
      storyDirection = direction == ATE::kLeftToRightParagraph;
  } catch (const ATE::Exception&) {
  }
}

TextFeatures::TextFeatures(const std::string& name, bool isCharStyle) {
  // Held in a variable so that the zero-terminated UTF-16 name outlives the host calls that take
  // its pointer.
  const std::vector<char16_t> units = AIUnicodeToASUnicode(ai::UnicodeString(name));
  ATE::IDocumentTextResources resources;
  try {
    // Only one kind of attribute is filled, and charStyle and paraStyle stay unset: the record
    // describes the style's look without naming it. A lookup that throws leaves the record empty.
    if (isCharStyle) {
      ReadCharFeatures(resources.GetCharStyleFeatures(units.data()));
    } else {
      ReadParaFeatures(resources.GetParaStyleFeatures(units.data()));
    }
  } catch (const ATE::Exception&) {
  }
}
