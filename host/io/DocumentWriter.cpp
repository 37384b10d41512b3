// Writing the native format: every field in a fixed order, defaults left out, so that the same
// document always gives the same text.
#include <nlohmann/json.hpp>

#include <algorithm>

#include "FormatNames.h"
#include "NativeFormat.h"
#include "model/Geometry.h"

namespace host::io {
namespace {

using Json = nlohmann::ordered_json;

Json RectJson(const AIRealRect& r) { return {r.left, r.top, r.right, r.bottom}; }
Json PointJson(const AIRealPoint& p) { return {p.h, p.v}; }

void PutMatrix(Json& json, const AIRealMatrix& m) {
  if (!IsIdentity(m)) json["matrix"] = {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

void PutFlag(Json& json, const char* key, bool value, bool fallback) {
  if (value != fallback) json[key] = value;
}

void PutColor(Json& json, const char* key, const Color& color) {
  const auto& c = color.channels;
  switch (color.space) {
    case Color::Space::None: return;
    case Color::Space::Gray: json[key] = {{"gray", c[0]}}; return;
    case Color::Space::RGB: json[key] = {{"rgb", {c[0], c[1], c[2]}}}; return;
    case Color::Space::CMYK: json[key] = {{"cmyk", {c[0], c[1], c[2], c[3]}}}; return;
  }
}

void PutStyle(Json& json, const PathStyle& style) {
  PutColor(json, "fill", style.fill);
  PutColor(json, "stroke", style.stroke);
  if (style.strokeWidth != 1) json["strokeWidth"] = style.strokeWidth;
  PutFlag(json, "evenOdd", style.evenOdd, false);
}

Json SegmentsJson(const std::vector<Segment>& segments) {
  Json points = Json::array();
  for (const Segment& s : segments) {
    bool corner = s.in == s.anchor && s.out == s.anchor;
    points.push_back(corner ? Json{s.anchor.h, s.anchor.v}
                            : Json{s.anchor.h, s.anchor.v, s.in.h, s.in.v, s.out.h, s.out.v});
  }
  return points;
}

Json ArtJson(const ArtObject& art);
Json LayerJson(const LayerObject& layer);

Json ValueJson(const Value& value);

Json EntriesJson(const DictionaryObject& dictionary) {
  Json entries = Json::object();
  for (const auto& [key, value] : dictionary.entries) entries[key] = ValueJson(value);
  return entries;
}

Json ValueJson(const Value& value) {
  switch (TypeOf(value)) {
    case ValueType::Integer: return std::get<int32_t>(value);
    case ValueType::Boolean: return std::get<bool>(value);
    case ValueType::Real: return std::get<double>(value);
    case ValueType::String: return std::get<std::string>(value);
    case ValueType::UnicodeString: return {{"unicode", std::get<ai::UnicodeString>(value).as_UTF8()}};
    case ValueType::Dictionary: return {{"dictionary", EntriesJson(*std::get<Ref<DictionaryObject>>(value))}};
    case ValueType::Art: return {{"art", ArtJson(*std::get<ArtCopy>(value).art)}};
    case ValueType::Array: {
      Json items = Json::array();
      for (const Value& item : std::get<Ref<ArrayObject>>(value)->items) items.push_back(ValueJson(item));
      return {{"array", items}};
    }
  }
  return nullptr;
}

Json ChildrenJson(const ArtObject& parent) {
  Json children = Json::array();
  for (const ArtObject* child = parent.firstChild; child != nullptr; child = child->next)
    children.push_back(child->IsLayerGroup() ? LayerJson(*child->layer) : ArtJson(*child));
  return children;
}

void PutContent(Json& json, const ArtObject& art) {
  switch (art.kind) {
    case ArtKind::Group:
      PutFlag(json, "clipped", art.As<GroupContent>().clipped, false);
      json["children"] = ChildrenJson(art);
      return;
    case ArtKind::CompoundPath:
      PutStyle(json, art.As<CompoundContent>().style);
      json["children"] = ChildrenJson(art);
      return;
    case ArtKind::Path: {
      const PathContent& path = art.As<PathContent>();
      json["points"] = SegmentsJson(path.segments);
      json["closed"] = path.closed;
      PutFlag(json, "guide", path.guide, false);
      PutStyle(json, path.style);
      return;
    }
    case ArtKind::Text: {
      const TextContent& text = art.As<TextContent>();
      json["text"] = ai::UnicodeString(text.story).as_UTF8();
      json["frame"] = text.kind == TextContent::Kind::Point ? PointJson(text.anchor) : RectJson(text.area);
      PutMatrix(json, text.matrix);
      return;
    }
    case ArtKind::Placed: json["file"] = art.As<PlacedContent>().file; break;
    case ArtKind::Symbol: json["symbol"] = art.As<SymbolContent>().symbol; break;
    case ArtKind::Raster: break;
  }
  json["rect"] = RectJson(art.PlacementOf()->rect);
  PutMatrix(json, art.PlacementOf()->matrix);
}

Json ArtJson(const ArtObject& art) {
  Json json;
  json["type"] = ArtTypeName(art.kind);
  json["uuid"] = *art.uuid;
  if (!art.name.empty()) json["name"] = art.name;
  if (!art.note.empty()) json["note"] = art.note;
  PutFlag(json, "selected", art.flags & kArtSelected, false);
  PutFlag(json, "locked", art.flags & kArtLocked, false);
  PutFlag(json, "hidden", art.flags & kArtHidden, false);
  PutFlag(json, "clipMask", art.flags & kArtIsClipMask, false);
  PutContent(json, art);
  if (art.dictionary && !art.dictionary->entries.empty()) json["dictionary"] = EntriesJson(*art.dictionary);
  if (!art.tags.empty()) {
    Json tags = Json::array();
    for (const TagEntry& tag : art.tags) tags.push_back({tag.name, tag.type, tag.value});
    json["hostTags"] = tags;
  }
  if (!art.pendingTags.empty()) json["tags"] = Json::parse(art.pendingTags);
  return json;
}

// Sublayers go under "sublayers" while they all sit above the layer's art; otherwise every
// child is written in "art" in its place, sublayers as {"type": "layer", ...}.
bool SublayersOnTop(const ArtObject& group) {
  const ArtObject* child = group.firstChild;
  while (child != nullptr && child->IsLayerGroup()) child = child->next;
  for (; child != nullptr; child = child->next)
    if (child->IsLayerGroup()) return false;
  return true;
}

Json LayerJson(const LayerObject& layer) {
  const ArtObject& group = *layer.group;
  Json json;
  if (group.parent->IsLayerGroup() && !SublayersOnTop(*group.parent)) json["type"] = "layer";
  json["name"] = layer.title;
  json["uuid"] = *group.uuid;
  PutFlag(json, "visible", layer.visible, true);
  PutFlag(json, "locked", !layer.editable, false);
  PutFlag(json, "template", layer.isTemplate, false);
  PutFlag(json, "printed", layer.printed, true);
  PutFlag(json, "preview", layer.preview, true);
  PutFlag(json, "dimPlacedImages", layer.dimPlacedImages, false);
  if (layer.dimmedPercent != 50) json["dimmedPercent"] = layer.dimmedPercent;
  if (!(layer.color == LayerColor{})) json["color"] = {layer.color.red, layer.color.green, layer.color.blue};
  if (!SublayersOnTop(group)) {
    json["art"] = ChildrenJson(group);
    return json;
  }
  Json sublayers = Json::array(), art = Json::array();
  for (const ArtObject* child = group.firstChild; child != nullptr; child = child->next)
    (child->IsLayerGroup() ? sublayers : art).push_back(child->IsLayerGroup() ? LayerJson(*child->layer) : ArtJson(*child));
  if (!sublayers.empty()) json["sublayers"] = sublayers;
  json["art"] = art;
  return json;
}

Json ArtboardJson(const Artboard& artboard) {
  Json json;
  json["name"] = artboard.name;
  json["rect"] = RectJson(artboard.rect);
  if (!(artboard.rulerOrigin == AIRealPoint{})) json["rulerOrigin"] = PointJson(artboard.rulerOrigin);
  if (artboard.pixelAspectRatio != 1) json["pixelAspectRatio"] = artboard.pixelAspectRatio;
  PutFlag(json, "showCenter", artboard.showCenter, false);
  PutFlag(json, "showCrossHairs", artboard.showCrossHairs, false);
  PutFlag(json, "showSafeAreas", artboard.showSafeAreas, false);
  return json;
}

bool IsScalar(const Json& value) { return !value.is_array() && !value.is_object(); }

// Objects and arrays one item a line, indented, except arrays of plain values (points,
// rectangles, colours, tag entries), which stay on one line.
void Print(const Json& value, int indent, std::string& out) {
  bool flat = IsScalar(value) || value.empty() ||
              (value.is_array() && std::all_of(value.begin(), value.end(), IsScalar));
  if (flat) {
    out += value.dump();
    return;
  }
  bool isObject = value.is_object();
  out += isObject ? '{' : '[';
  for (auto item = value.begin(); item != value.end(); ++item) {
    out += item == value.begin() ? "\n" : ",\n";
    out.append(indent + 2, ' ');
    if (isObject) out += Json(item.key()).dump() + ": ";
    Print(item.value(), indent + 2, out);
  }
  out += '\n';
  out.append(indent, ' ');
  out += isObject ? '}' : ']';
}

}  // namespace

std::string WriteDocument(const DocumentObject& document) {
  Json json;
  json["format"] = kFormatName;
  json["version"] = kFormatVersion;
  json["colorModel"] = ColorModelName(document.colorModel);
  json["rulerUnits"] = RulerUnitsName(document.rulerUnits);
  json["scale"] = document.scale;
  Json artboards = Json::array();
  for (const Artboard& artboard : document.artboards) artboards.push_back(ArtboardJson(artboard));
  json["artboards"] = artboards;
  json["activeArtboard"] = document.activeArtboard;
  Json layers = Json::array();
  for (const ArtObject* group = document.Root().firstChild; group != nullptr; group = group->next)
    layers.push_back(LayerJson(*group->layer));
  json["layers"] = layers;
  json["dictionary"] = EntriesJson(*document.dictionary);
  json["symbols"] = Json::parse(document.symbols);
  json["swatches"] = Json::parse(document.swatches);
  json["xmp"] = document.xmp;
  std::string text;
  Print(json, 0, text);
  return text + "\n";
}

}  // namespace host::io
