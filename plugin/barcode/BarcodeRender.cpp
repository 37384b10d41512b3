// Reading the drawing settings, and drawing the group, its background and its bars.
#include "BarcodeRender.h"

#include <zint.h>

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "AIArt.h"
#include "AIShapeConstruction.h"
#include "art/FiniteGeometry.h"
#include "art/LockScopes.h"
#include "art/TagNames.h"
#include "base/BadInput.h"
#include "base/JsonReaders.h"
#include "base/NestingLimit.h"
#include "base/TextHelpers.h"
#include "structure/TextOutlining.h"
#include "styles/ObjectAttributes.h"

using nlohmann::json;

namespace {

constexpr const char* kDefaultModuleColor =
    R"({"colorSpace": "CMYK", "channel_1": 0, "channel_2": 0, "channel_3": 0, "channel_4": 100})";
constexpr const char* kDefaultBackgroundColor =
    R"({"colorSpace": "CMYK", "channel_1": 0, "channel_2": 0, "channel_3": 0, "channel_4": 0})";

// The member as a set of texts; nullopt when it is missing or not a list of texts.
std::optional<TagSet> ReadTextSet(const json& object, const char* key) {
  if (!ExistsInJSON(object, key) || !object.at(key).is_array()) return std::nullopt;
  TagSet texts;
  for (const json& item : object.at(key)) {
    if (!item.is_string()) return std::nullopt;
    texts.insert(item.get<std::string>());
  }
  return texts;
}

// A colour that can't be read leaves no colour at all.
PFieldColor ReadColorOrNone(const json& request, const char* defaultColor, const char* key) {
  // ReadColor passes IntegerOutOfRange on, so a number beyond its integer's range still reaches
  // the caller from here instead of becoming an empty colour.
  PFieldColor color;
  return BarcodeRender::ReadColor(request, defaultColor, key, color) ? color : PFieldColor();
}

// Settings for one part come from "parts" under the lower-cased part name, so "Finder" is read
// from "finder". Anything missing or of the wrong type leaves the part with its own name and no
// tags.
BarcodeRender::BarcodePart ReadPart(const json& request, const std::string& part) {
  BarcodeRender::BarcodePart own{part, {}};
  if (!ExistsInJSON(request, "parts")) return own;
  const json& member = request.at("parts");
  const std::string key = ToLower(part);
  if (!ExistsInJSON(member, key) || !member.at(key).is_object()) return own;
  const json& given = member.at(key);
  // Name and tags are gathered in a copy, so that a bad tag list can drop the whole entry: `own`
  // is returned untouched, and a name already read goes with it.
  BarcodeRender::BarcodePart read = own;
  if (std::string name; SafeReadFromJSON(given, "name", name) && !name.empty()) read.name = name;
  if (ExistsInJSON(given, "tags")) {
    const std::optional<TagSet> tags = ReadTextSet(given, "tags");
    if (!tags) return own;
    // Throws BadInput for a tag that no entry can store. Checking here stops the request while the
    // settings are read, before any art is drawn.
    for (const std::string& tag : *tags) RefuseUnstorableTag(tag);
    read.tags = *tags;
  }
  return read;
}

// With kPlaceAboveAll the group goes on top of the document and `prep` is null; with
// kPlaceInsideOnTop `prep` is the parent.
AIArtHandle NewGroup(int16_t paintOrder, AIArtHandle prep) {
  AIArtHandle group = nullptr;
  if (RefuseTooDeep(sAIArt->NewArt(kGroupArt, paintOrder, prep, &group)) != kNoErr) return nullptr;
  return group;
}

// A rectangle moved inside the parent on top; null, and nothing left, on failure.
AIArtHandle NewRectInside(AIArtHandle parent, const AIRealRect& rect) {
  AIArtHandle path = nullptr;
  if (NewRectWithinLimit(rect, false, &path) != kNoErr || path == nullptr) return nullptr;
  // The rectangle is created first and moved afterwards, so a failed move has to dispose of it, or
  // it would stay behind outside the parent.
  if (RefuseTooDeep(sAIArt->ReorderArt(path, kPlaceInsideOnTop, parent)) != kNoErr) {
    sAIArt->DisposeArt(path);
    return nullptr;
  }
  return path;
}

}  // namespace

BarcodeRender::BarcodeRender(const json& request, bool& ok) {
  ok = true;
  appearance.moduleColor = ReadColorOrNone(request, kDefaultModuleColor, "moduleColor");
  appearance.backgroundColor = ReadColorOrNone(request, kDefaultBackgroundColor, "backgroundColor");
  SafeReadFromJSON(request, "scale", scale);
  // The negated comparison catches zero and negative scales and also NaN, which would pass a test
  // for `scale <= 0`.
  if (!(scale > 0)) scale = 1.0;
  try {
    if (ExistsInJSON(request, "textFeatures") && request.at("textFeatures").is_object())
      textFeatures = TextFeatures(request.at("textFeatures"));
  } catch (const IntegerOutOfRange&) {
    // This handler must stand before the catch-all, which would otherwise turn an integer out of
    // range into default text features.
    throw;
  } catch (...) {
    textFeatures = TextFeatures();
  }
  // "symbol" stands for both bars and text: ["symbol"] sets uniteBars and uniteText, while
  // ["bars"] sets only the first. Without a proper list of texts all four flags stay false.
  if (const std::optional<TagSet> unite = ReadTextSet(request, "unite")) {
    uniteBars = unite->contains("bars") || unite->contains("symbol");
    uniteText = unite->contains("text") || unite->contains("symbol");
    uniteFinder = unite->contains("finder");
    uniteData = unite->contains("data");
  }
  SafeReadFromJSON(request, "data", data);
  SafeReadOptional(request, "addHRT", addHRT);
  SafeReadFromJSON(request, "fitWidth", fitWidth);
  // Every name in partNames gets an entry here, even when the request has no "parts". GivePart
  // relies on that, because it looks parts up with at().
  for (const char* part : partNames) parts[part] = ReadPart(request, part);
}

// The default is parsed first and the requested colour replaces it only when it could be read.
// `out` is written as the last step, so a failure leaves the caller's value as it was.
bool BarcodeRender::ReadColor(const json& request, const std::string& defaultColor, const std::string& key,
                              PFieldColor& out) {
  try {
    bool found = false;
    PFieldColor color(json::parse(defaultColor), found);
    if (ExistsInJSON(request, key) && ExistsInJSON(request.at(key), "color") &&
        request.at(key).at("color").is_object()) {
      bool given = false;
      PFieldColor asked(request.at(key).at("color"), given);
      if (given) color = asked;
    }
    out = color;
    return true;
  } catch (const IntegerOutOfRange&) {
    throw;
  } catch (...) {
    return false;
  }
}

// The library's own scale and the requested one multiply: 2 in the record and 1.5 in the request
// give 3 points per unit. Bars, background, texts and the limit check all use this value, which
// keeps them aligned.
double BarcodeRender::Scale(const zint_symbol* symbol) const { return double(symbol->scale) * scale; }

bool BarcodeRender::DrawsWithinLimit(const zint_symbol* symbol) const {
  if (symbol == nullptr || symbol->vector == nullptr) return true;
  const double s = Scale(symbol);
  // The library measures y downwards and the art measures it upwards, so heights are negated: a
  // 100 by 50 symbol at scale 2 reaches from 0, 0 to 200, -100.
  return IsWithinLimit(AIRealRect{0, 0, symbol->vector->width * s, -symbol->vector->height * s});
}

// `part` must be one of partNames; at() throws for any other name.
void BarcodeRender::GivePart(AIArtHandle art, const std::string& part) const {
  const BarcodePart& given = parts.at(part);
  ObjectAttributes named;
  named.name = given.name;
  named.AddToObject(art);
  WriteTags(art, given.tags);
}

// The result is a different handle from the one passed in, which is why Render stores it back for
// bars and text. It is null when uniting gave nothing.
AIArtHandle BarcodeRender::UnitePart(AIArtHandle art, const std::string& part) const {
  AIArtHandle united = UniteArt2({art});
  if (united != nullptr) GivePart(united, part);
  return united;
}

AIArtHandle BarcodeRender::DrawModuleRect(AIArtHandle parent, const AIRealRect& rect) const {
  AIArtHandle path = NewRectInside(parent, rect);
  if (path == nullptr) return nullptr;
  // Without its colour the rectangle is useless to the barcode, so it is removed and callers have
  // just null to check for.
  if (!appearance.moduleColor.ApplyColorSimpleStyle(path, false)) {
    sAIArt->DisposeArt(path);
    return nullptr;
  }
  return path;
}

bool BarcodeRender::Render(const zint_symbol* symbol, AIArtHandle& group, AIArtHandle& background, AIArtHandle& bars,
                           AIArtHandle& text) const {
  // All four handles are cleared before the first early return, so a caller finds nulls there and
  // no leftovers from an earlier call.
  group = background = bars = text = nullptr;
  if (symbol == nullptr || symbol->vector == nullptr) return false;
  // Has to live until the end of the function, since art is created, moved and disposed of
  // throughout.
  UnlockUnhideLayersSublayers unlocked;
  group = NewGroup(kPlaceAboveAll, nullptr);
  if (group == nullptr) return false;
  // Each part is placed inside the group on top, so this order is the stacking order: background
  // lowest, then bars, then text.
  background = DrawBackgroundArt(symbol, group);
  bars = DrawBarArt(symbol, group);
  text = DrawTextArt(symbol, group);
  // The fallback needs the bars to sit under and may stretch the background, so it runs after both
  // are drawn. It is skipped when the library delivered texts of its own.
  if (addHRT.value_or(false) && text == nullptr) text = DrawAdditionalTextArt(group, background, bars);
  AIArtHandle finder = nullptr;
  AIArtHandle dataModules = nullptr;
  double moduleSize = 0;
  // This has to come before the bars are united: the separation tells modules apart by their
  // single rectangles, which a united shape no longer has.
  if (symbol->symbology == BARCODE_QRCODE && QRCodeSeparateFormatData(bars, finder, dataModules, moduleSize)) {
    UniteQRFormat(finder, moduleSize);
    UnitePart(dataModules, "Data");
  }
  if (bars != nullptr && uniteBars) bars = UnitePart(bars, "Symbol");
  if (text != nullptr && uniteText) text = UnitePart(text, "Text");
  GivePart(group, "Barcode");
  // The group exists by now whatever was drawn, so it is removed when no part came out. One
  // surviving part is enough for success.
  if (background == nullptr && bars == nullptr && text == nullptr) {
    sAIArt->DisposeArt(group);
    group = nullptr;
    return false;
  }
  return true;
}

AIArtHandle BarcodeRender::DrawBackgroundArt(const zint_symbol* symbol, AIArtHandle group) const {
  if (group == nullptr) return nullptr;
  const double s = Scale(symbol);
  // Covers the symbol's full vector size from the origin and not just the bars, so any margin the
  // library counted in is included.
  const AIRealRect whole{0, 0, symbol->vector->width * s, -symbol->vector->height * s};
  AIArtHandle rect = NewRectInside(group, whole);
  if (rect == nullptr) return nullptr;
  if (!appearance.backgroundColor.ApplyColorSimpleStyle(rect, false)) {
    sAIArt->DisposeArt(rect);
    return nullptr;
  }
  GivePart(rect, "Background");
  return rect;
}

AIArtHandle BarcodeRender::DrawBarArt(const zint_symbol* symbol, AIArtHandle group) const {
  if (symbol->vector->rectangles == nullptr || group == nullptr) return nullptr;
  AIArtHandle bars = NewGroup(kPlaceInsideOnTop, group);
  if (bars == nullptr) return nullptr;
  const double s = Scale(symbol);
  for (const zint_vector_rect* r = symbol->vector->rectangles; r != nullptr; r = r->next) {
    // Edges run left, top, right, bottom. With s = 2, a bar at x 3, y 1 that is 2 wide and 10 high
    // becomes 6, -2, 10, -22.
    const AIRealRect rect{r->x * s, -r->y * s, (r->x + r->width) * s, -(r->y + r->height) * s};
    // One missing bar would change what the symbol encodes, so a single failure discards the whole
    // group.
    if (DrawModuleRect(bars, rect) == nullptr) {
      sAIArt->DisposeArt(bars);
      return nullptr;
    }
  }
  GivePart(bars, "Symbol");
  return bars;
}
