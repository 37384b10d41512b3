/*
 * Turns the text of a paint request into a colour and a width, then writes them into a host path
 * style. ReadLegacyPaint picks the source: a "swatch" parameter wins, and process components in
 * the same text are then not read. Numbers from either source pass through ReadNumber, so one bad
 * value refuses that whole side of the paint instead of giving a partial one. PaintPathStyle
 * changes only the style it is handed; the two art tests at the end read the art and change
 * nothing.
 */
#include "LegacyPaint.h"

#include <array>
#include <charconv>
#include <string>
#include <vector>

#include "AIArt.h"
#include "AISwatchList.h"
#include "AITag.h"
#include "LegacyXml.h"
#include "base/GeometryLimit.h"

namespace {

// Reads a number as std::stof does (leading white space skipped, the longest number taken, the
// rest ignored), but a text without a number, or one beyond single precision, gives nullopt
// rather than an exception that would leave the request half done.
std::optional<float> ReadSingle(const ai::UnicodeString& text) {
  const std::string bytes = LegacyBytes(text);
  const size_t start = bytes.find_first_not_of(" \t\n\v\f\r");
  if (start == std::string::npos) return std::nullopt;
  const char* first = bytes.data() + start;
  const char* last = bytes.data() + bytes.size();
  // The standard reader takes a plus sign; from_chars does not.
  if (*first == '+' && last - first > 1 && first[1] != '-' && first[1] != '+') ++first;
  float value = 0;
  // The characters after the number are left unread: "12.5pt" gives 12.5, and "1,5" gives 1. Text
  // such as "inf" or "nan" is also accepted here, and ReadNumber's range check refuses it.
  if (std::from_chars(first, last, value).ec != std::errc{}) return std::nullopt;
  return value;
}

// The parameter's number when it is present and within [low, high] (not-a-number never is).
std::optional<AIReal> ReadNumber(const ai::UnicodeString& text, std::string_view name, AIReal low, AIReal high) {
  const ai::UnicodeString value = getParam(text, name);
  if (IsNoMatch(value)) return std::nullopt;
  const std::optional<float> number = ReadSingle(value);
  // Written as a negated "within" test because every comparison with not-a-number is false, so it
  // is refused along with numbers outside the limits. Both limits themselves are allowed.
  if (!number || !(*number >= low && *number <= high)) return std::nullopt;
  return *number;
}

std::optional<AIReal> ReadWeight(const ai::UnicodeString& stroke) {
  return ReadNumber(stroke, "weight", 0, kGeometryLimit);
}

// The four components go into the host's colour as they are, without scaling.
std::optional<AIColor> ReadProcessColor(const ai::UnicodeString& text) {
  // The order matters: a name's position here is the index its number takes in the colour's
  // values, so "black" goes to values[3].
  constexpr std::array<std::string_view, 4> kComponents = {"cyan", "magenta", "yellow", "black"};
  AIColor color;
  color.kind = kProcessColorKind;
  for (size_t i = 0; i < kComponents.size(); ++i) {
    const std::optional<AIReal> component = ReadNumber(text, kComponents[i], 0, 1);
    if (!component) return std::nullopt;
    color.values[i] = *component;
  }
  return color;
}

std::optional<AIColor> SwatchColor(const ai::UnicodeString& name) {
  AISwatchRef swatch = nullptr;
  if (sAISwatchList->FindSwatchByName(&name, &swatch) != kNoErr || swatch == nullptr) return std::nullopt;
  AIColor color;
  if (sAISwatchList->GetSwatchColor(swatch, &color) != kNoErr) return std::nullopt;
  return color;
}

std::optional<LegacyPaint> ReadSwatchPaint(const ai::UnicodeString& text, const ai::UnicodeString& swatch,
                                           bool stroke) {
  // A missing stroke weight becomes 0, but one that is given and bad refuses the paint. For a
  // fill, "weight" is not looked at, so even a bad one does no harm.
  const bool weightGiven = stroke && !IsNoMatch(getParam(text, "weight"));
  const std::optional<AIReal> weight = weightGiven ? ReadWeight(text) : std::optional<AIReal>(0);
  if (!weight) return std::nullopt;
  const std::optional<AIColor> color = SwatchColor(swatch);
  if (!color) return std::nullopt;
  return LegacyPaint{*color, true, *weight};
}

// Empty items are kept: "a,,b" gives "a", "" and "b", and an empty list gives one empty item.
std::vector<std::u16string> SplitAtCommas(const std::u16string& list) {
  std::vector<std::u16string> items;
  size_t start = 0;
  for (size_t comma = list.find(u','); comma != std::u16string::npos; comma = list.find(u',', start)) {
    items.push_back(list.substr(start, comma - start));
    start = comma + 1;
  }
  items.push_back(list.substr(start));
  return items;
}

}  // namespace

std::optional<LegacyPaint> parseStrokeColor(const ai::UnicodeString& stroke) {
  const std::optional<AIColor> color = ReadProcessColor(stroke);
  const std::optional<AIReal> weight = ReadWeight(stroke);
  if (!color || !weight) return std::nullopt;
  return LegacyPaint{*color, false, *weight};
}

std::optional<LegacyPaint> parseFillColor(const ai::UnicodeString& fill) {
  const std::optional<AIColor> color = ReadProcessColor(fill);
  if (!color) return std::nullopt;
  return LegacyPaint{*color, false, 0};
}

std::optional<LegacyPaint> ReadLegacyPaint(const ai::UnicodeString& text, bool stroke) {
  const ai::UnicodeString swatch = getParam(text, "swatch");
  // An empty "swatch" value counts as given, and a name that isn't found gives nullopt; neither
  // falls back to the process colour.
  if (!IsNoMatch(swatch)) return ReadSwatchPaint(text, swatch, stroke);
  return stroke ? parseStrokeColor(text) : parseFillColor(text);
}

bool PaintPathStyle(AIArtHandle art, AIPathStyle& style, const LegacyPaint& paint, bool stroke) {
  // Set before the colour, so a false result can leave the style with the new width but without
  // the paint.
  if (stroke) style.strokeWidth = paint.weight;
  if (paint.fromSwatch) return sAIPathStyle->SetPathStyleColor(art, &style, &paint.color, stroke) == kNoErr;
  (stroke ? style.strokeOn : style.fillOn) = true;
  (stroke ? style.strokeColor : style.fillColor) = paint.color;
  return true;
}

bool IsNonGroupArt(AIArtHandle art) {
  int16_t type = kUnknownArt;
  return sAIArt->GetArtType(art, &type) == kNoErr && type != kGroupArt;
}

int hasNamedTag(AIArtHandle art, const ai::UnicodeString& tagList) {
  int32_t count = 0;
  if (sAITag->CountTags(art, &count) != kNoErr || count <= 0) return 0;
  for (const std::u16string& item : SplitAtCommas(tagList.as_UTF16())) {
    for (int32_t index = 0; index < count; ++index) {
      const char* name = nullptr;
      // One unreadable name ends the whole search with 0, even if a later tag would have matched.
      if (sAITag->GetNthTagName(art, index, &name) != kNoErr || name == nullptr) return 0;
      if (ai::UnicodeString(std::string(name)).as_UTF16() == item) return 1;
    }
  }
  return 0;
}
