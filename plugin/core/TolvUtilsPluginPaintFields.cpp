// removeNthPaint and getFillsAndStrokes: the legacy view of an object's paint fields through the
// host's style parser.
#include <optional>

#include "LegacyPaint.h"
#include "LegacyXml.h"
#include "TolvUtilsPlugin.h"
#include "art/StyleParsing.h"

namespace {

// "'fill'" or "'stroke'"; nullopt when the field can't be read.
std::optional<std::u16string> PaintKind(const ParsedStyle& parsed, int32_t index) {
  AIParserPaintField field = parsed.PaintField(index);
  bool fill = false;
  if (field == nullptr || sAIArtStyleParser->IsFill(field, &fill) != kNoErr) return std::nullopt;
  return fill ? u"'fill'" : u"'stroke'";
}

}  // namespace

// A field that can't be removed, or a style that can't be rebuilt and set, answers "false": the
// art then keeps its paint.
ai::UnicodeString TolvUtilsPlugin::removeNthPaint(AIArtHandle art, int32_t index) {
  if (!IsNonGroupArt(art)) return LegacyAnswer("false");
  const ParsedStyle parsed(art);
  if (!parsed.Parsed()) return LegacyAnswer("false");
  if (!parsed.Ready()) return LegacyAnswer("true");
  const std::optional<int32_t> count = parsed.CountPaintFields();
  if (!count || index < 0 || index >= *count) return LegacyAnswer("false");
  if (!parsed.RemovePaintField(index) || !parsed.SetOn(art)) return LegacyAnswer("false");
  return LegacyAnswer("true");
}

// Fields that can't be read are left out of the list.
ai::UnicodeString TolvUtilsPlugin::getFillsAndStrokes(AIArtHandle art) {
  if (!IsNonGroupArt(art)) return LegacyAnswer("false");
  const ParsedStyle parsed(art);
  if (!parsed.Parsed()) return LegacyAnswer("false");
  if (!parsed.Ready()) return LegacyAnswer("{'paint':[]}");
  const std::optional<int32_t> count = parsed.CountPaintFields();
  if (!count) return LegacyAnswer("false");
  std::u16string paints;
  for (int32_t index = 0; index < *count; ++index) {
    const std::optional<std::u16string> kind = PaintKind(parsed, index);
    if (!kind) continue;
    if (!paints.empty()) paints += u",";
    paints += *kind;
  }
  return ai::UnicodeString(u"{'paints':[" + paints + u"]}");
}
