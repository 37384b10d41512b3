// Reading the native format. Every value is checked before it is used; the first fault stops
// the reading with a message that names where it is ("layer 2, art 5, art 1: ...").
#include <map>
#include <stdexcept>

#include "CheckedJson.h"
#include "FormatNames.h"
#include "NativeFormat.h"
#include "ValueReaders.h"
#include "model/Geometry.h"
#include "model/Tree.h"
#include "model/Uuid.h"
#include "model/text/FramePaths.h"
#include "model/text/ParagraphFeatures.h"

namespace host::io {
namespace {

class Reader {
 public:
  explicit Reader(DocumentObject& document) : document_(document) {}

  void Read(const Json& root);

 private:
  void ReadProperties(const Json& root);
  void ReadArtboards(const Json& root);
  void ReadLayer(const Json& json, ArtObject& parent, const std::string& where);
  ArtObject& ReadArt(const Json& json, const std::string& where);
  void ReadCommon(const Json& json, ArtObject& art, const std::string& where);
  void ReadContent(const Json& json, ArtObject& art, const std::string& where);
  void ReadTextFrame(const Json& json, ArtObject& art, const std::string& where);
  void ReadFrameShape(const Json& json, ArtObject& art, const std::string& where);
  void ReadFramePath(const Json& json, ArtObject& frame, const std::string& where);
  std::vector<ParaFeatures> ReadParagraphs(const Json& json, int32_t count, const std::string& where);
  static std::optional<int32_t> ReadChoice(const Json& json, const char* key, int32_t count, const std::string& where);
  void ReadChildren(const Json& json, const char* key, ArtObject& parent, const std::string& where, const char* part);
  void ReadHostTags(const Json& json, ArtObject& art, const std::string& where);
  void ReadEntries(const Json& json, DictionaryObject& dictionary, const std::string& where);
  Value ReadValue(const Json& json, const std::string& where);
  const std::string* ReadUUID(const Json& json, const std::string& where);
  void ReadResourceLists(const Json& root);
  void ThreadTextFrames();
  void GiveRectangleFramePaths();
  template <typename T, typename ReadRest>
  void ReadResources(const Json& root, const char* key, const char* part, const std::vector<std::string>& keys,
                     ResourceList<T>& list, ReadRest read);

  DocumentObject& document_;
  // Text frames by UUID, and the frames that continue a thread, resolved once all art is read.
  struct Continuation {
    ArtObject* frame;
    std::string after;
    std::string where;
  };
  std::map<std::string, ArtObject*> textFrames_;
  std::vector<Continuation> continuations_;
  std::vector<ArtObject*> framesWithoutPaths_;  // area text of files written before frame paths
};

void Reader::Read(const Json& root) {
  CheckObject(root, "document");
  CheckKeys(root, "document", {"format", "version", "colorModel", "rulerUnits", "scale", "artboards", "activeArtboard",
                               "isolationMode", "editingPattern", "layers", "dictionary", "symbols", "swatches",
                               "artStyles", "xmp"});
  const Json* format = Find(root, "format");
  if (format == nullptr || *format != kFormatName) Fail("document", "not a " + Quoted(kFormatName) + " (\"format\" is missing or different)");
  const Json* version = Find(root, "version");
  if (version == nullptr || !version->is_number_integer()) Fail("document", "\"version\" is missing");
  if (*version != kFormatVersion)
    Fail("document", "unsupported version " + version->dump() + " (this host reads version " + std::to_string(kFormatVersion) + ")");
  ReadProperties(root);
  ReadArtboards(root);
  const Json* layers = Find(root, "layers");
  if (layers == nullptr || !layers->is_array() || layers->empty()) Fail("document", "\"layers\" must list at least one layer");
  for (size_t i = 0; i < layers->size(); ++i) ReadLayer((*layers)[i], document_.Root(), "layer " + std::to_string(i + 1));
  if (const Json* dictionary = Find(root, "dictionary")) ReadEntries(*dictionary, *document_.dictionary, "dictionary");
  // After the layers, so that symbols take no generated UUIDs away from the layers' art.
  ReadResourceLists(root);
  ThreadTextFrames();
  GiveRectangleFramePaths();
}

void Reader::ThreadTextFrames() {
  for (const Continuation& c : continuations_) {
    auto found = textFrames_.find(c.after);
    if (found == textFrames_.end()) Fail(c.where, "\"threadAfter\" names no text frame: " + Quoted(c.after));
    if (!ContinueThread(*found->second, *c.frame))
      Fail(c.where, "\"threadAfter\" must name the last frame of another thread");
  }
}

// Each entry is an object with a name of its own; `read` reads the rest.
template <typename T, typename ReadRest>
void Reader::ReadResources(const Json& root, const char* key, const char* part, const std::vector<std::string>& keys,
                           ResourceList<T>& list, ReadRest read) {
  const Json* entries = Find(root, key);
  if (entries == nullptr) return;
  if (!entries->is_array()) Fail("document", Quoted(key) + " must be a list");
  for (size_t i = 0; i < entries->size(); ++i) {
    const Json& json = (*entries)[i];
    const std::string where = std::string(part) + " " + std::to_string(i + 1);
    CheckObject(json, where);
    CheckKeys(json, where, keys);
    const std::string name = ReadText(json, "name", where, "");
    if (name.empty()) Fail(where, "\"name\" is missing");
    if (list.Find(name) != nullptr) Fail(where, "the name " + Quoted(name) + " is taken");
    T& object = list.Make({});
    object.name = name;
    read(json, object, where);
    list.items.push_back(&object);
  }
}

void Reader::ReadResourceLists(const Json& root) {
  ReadResources(root, "symbols", "symbol", {"name", "listed", "art"}, document_.symbols,
                [&](const Json& json, SymbolObject& symbol, const std::string& where) {
                  symbol.listed = ReadBool(json, "listed", where, true);
                  symbol.definition = &document_.NewArt(ArtKind::Group);
                  ReadChildren(json, "art", *symbol.definition, where, "art");
                });
  ReadResources(root, "swatches", "swatch", {"name", "color"}, document_.swatches,
                [](const Json& json, SwatchObject& swatch, const std::string& where) {
                  swatch.color = ReadColor(json, "color", where);
                });
  ReadResources(root, "artStyles", "art style", {"name", "default"}, document_.artStyles,
                [](const Json& json, ArtStyleObject& style, const std::string& where) {
                  style.isDefault = ReadBool(json, "default", where, false);
                });
}

void Reader::ReadProperties(const Json& root) {
  std::string model = ReadText(root, "colorModel", "document", "RGB");
  auto colorModel = ColorModelNamed(model);
  if (!colorModel) Fail("document", "unknown colour model " + Quoted(model));
  document_.colorModel = *colorModel;
  std::string units = ReadText(root, "rulerUnits", "document", "points");
  auto rulerUnits = RulerUnitsNamed(units);
  if (!rulerUnits) Fail("document", "unknown ruler units " + Quoted(units));
  document_.rulerUnits = *rulerUnits;
  document_.scale = ReadNumber(root, "scale", "document", 1);
  if (!(document_.scale > 0)) Fail("document", "\"scale\" must be above 0");
  document_.xmp = ReadText(root, "xmp", "document", "");
  if (const Json* kind = Find(root, "isolationMode")) document_.isolationModeKind = ReadInteger(*kind, "document", "\"isolationMode\"");
  document_.editingPattern = ReadBool(root, "editingPattern", "document", false);
}

void Reader::ReadArtboards(const Json& root) {
  const Json* artboards = Find(root, "artboards");
  if (artboards != nullptr && !artboards->is_array()) Fail("document", "\"artboards\" must be a list");
  for (size_t i = 0; artboards != nullptr && i < artboards->size(); ++i) {
    const Json& json = (*artboards)[i];
    std::string where = "artboard " + std::to_string(i + 1);
    CheckObject(json, where);
    CheckKeys(json, where, {"name", "rect", "rulerOrigin", "pixelAspectRatio", "showCenter", "showCrossHairs", "showSafeAreas"});
    const Json* rect = Find(json, "rect");
    if (rect == nullptr) Fail(where, "\"rect\" is missing");
    Artboard artboard;
    artboard.name = ReadText(json, "name", where, "Artboard " + std::to_string(i + 1));
    artboard.rect = ReadRect(*rect, where, "\"rect\"");
    if (const Json* origin = Find(json, "rulerOrigin")) artboard.rulerOrigin = ReadPoint(*origin, where, "\"rulerOrigin\"");
    artboard.pixelAspectRatio = ReadNumber(json, "pixelAspectRatio", where, 1);
    artboard.showCenter = ReadBool(json, "showCenter", where, false);
    artboard.showCrossHairs = ReadBool(json, "showCrossHairs", where, false);
    artboard.showSafeAreas = ReadBool(json, "showSafeAreas", where, false);
    document_.artboards.push_back(artboard);
  }
  const Json* active = Find(root, "activeArtboard");
  if (active == nullptr) return;
  document_.activeArtboard = ReadInteger(*active, "document", "\"activeArtboard\"");
  if (document_.activeArtboard < 0 || document_.activeArtboard >= int32_t(document_.artboards.size()))
    Fail("document", "\"activeArtboard\" is not the index of an artboard");
}

const std::string* Reader::ReadUUID(const Json& json, const std::string& where) {
  const Json* uuid = Find(json, "uuid");
  if (uuid == nullptr) return nullptr;
  std::string text = ReadText(*uuid, where, "\"uuid\"");
  if (text.empty()) Fail(where, "\"uuid\" is empty");
  document_.ReserveUUID(text);
  return InternUUID(text);
}

void Reader::ReadLayer(const Json& json, ArtObject& parent, const std::string& where) {
  CheckObject(json, where);
  CheckKeys(json, where, {"type", "name", "uuid", "visible", "locked", "template", "printed", "preview",
                          "dimPlacedImages", "dimmedPercent", "color", "sublayers", "art"});
  LayerObject& layer = document_.NewLayer();
  if (const std::string* uuid = ReadUUID(json, where)) layer.group->uuid = uuid;
  layer.title = ReadText(json, "name", where, layer.title);
  layer.visible = ReadBool(json, "visible", where, true);
  layer.editable = !ReadBool(json, "locked", where, false);
  layer.isTemplate = ReadBool(json, "template", where, false);
  layer.printed = ReadBool(json, "printed", where, true);
  layer.preview = ReadBool(json, "preview", where, true);
  layer.dimPlacedImages = ReadBool(json, "dimPlacedImages", where, false);
  if (const Json* percent = Find(json, "dimmedPercent")) layer.dimmedPercent = ReadInteger(*percent, where, "\"dimmedPercent\"");
  if (const Json* color = Find(json, "color")) {
    auto channels = ReadNumbers(*color, where, "\"color\"", {3});
    for (double channel : channels)
      if (channel < 0 || channel > 65535 || channel != int(channel)) Fail(where, "\"color\" channels are integers from 0 to 65535");
    layer.color = {uint16_t(channels[0]), uint16_t(channels[1]), uint16_t(channels[2])};
  }
  Link(*layer.group, {&parent, nullptr});
  ReadChildren(json, "sublayers", *layer.group, where, "sublayer");
  ReadChildren(json, "art", *layer.group, where, "art");
}

void Reader::ReadChildren(const Json& json, const char* key, ArtObject& parent, const std::string& where, const char* part) {
  const Json* children = Find(json, key);
  if (children == nullptr) return;
  if (!children->is_array()) Fail(where, Quoted(key) + " must be a list");
  for (size_t i = 0; i < children->size(); ++i) {
    const Json& child = (*children)[i];
    std::string childWhere = Within(where, std::string(part) + " " + std::to_string(i + 1));
    const Json* type = child.is_object() ? Find(child, "type") : nullptr;
    bool isLayer = std::string(part) == "sublayer" || (type != nullptr && *type == "layer");
    if (isLayer && !parent.IsLayerGroup()) Fail(childWhere, "a layer can only sit in a layer");
    if (isLayer) {
      ReadLayer(child, parent, childWhere);
      continue;
    }
    ArtObject& art = ReadArt(child, childWhere);
    if (parent.kind == ArtKind::CompoundPath && art.kind != ArtKind::Path && art.kind != ArtKind::CompoundPath)
      Fail(childWhere, "a compound path holds only paths and compound paths");
    Link(art, {&parent, nullptr});
  }
}

ArtObject& Reader::ReadArt(const Json& json, const std::string& where) {
  CheckObject(json, where);
  std::string type = ReadText(json, "type", where, "");
  auto kind = ArtKindNamed(type);
  if (!kind) Fail(where, type.empty() ? "\"type\" is missing" : "unknown type " + Quoted(type));
  ArtObject& art = document_.NewArt(*kind, ReadUUID(json, where));
  ReadCommon(json, art, where);
  ReadContent(json, art, where);
  return art;
}

void Reader::ReadCommon(const Json& json, ArtObject& art, const std::string& where) {
  art.name = ReadText(json, "name", where, "");
  art.note = ReadText(json, "note", where, "");
  const std::pair<const char*, uint32_t> flags[] = {
      {"selected", kArtSelected}, {"locked", kArtLocked}, {"hidden", kArtHidden}, {"clipMask", kArtIsClipMask}};
  for (const auto& [key, flag] : flags)
    if (ReadBool(json, key, where, false)) art.flags |= flag;
  if (const Json* dictionary = Find(json, "dictionary")) {
    art.dictionary = MakeRef<DictionaryObject>();
    art.dictionary->document = &document_;
    ReadEntries(*dictionary, *art.dictionary, Within(where, "dictionary"));
  }
  ReadHostTags(json, art, where);
  if (const Json* tags = Find(json, "tags")) art.pendingTags = tags->dump();
}

void Reader::ReadContent(const Json& json, ArtObject& art, const std::string& where) {
  auto allow = [&](std::initializer_list<const char*> own) {
    std::vector<std::string> keys = {"type",   "uuid",     "name",       "note",     "selected", "locked",
                                     "hidden", "clipMask", "dictionary", "hostTags", "tags"};
    keys.insert(keys.end(), own.begin(), own.end());
    CheckKeys(json, where, keys, std::string(" for a ") + ArtTypeName(art.kind));
  };
  auto rect = [&](const char* key) {
    const Json* value = Find(json, key);
    if (value == nullptr) Fail(where, Quoted(key) + " is missing");
    return ReadRect(*value, where, Quoted(key));
  };
  switch (art.kind) {
    case ArtKind::Group:
      allow({"clipped", "envelope", "intertwined", "children", "fill", "stroke", "strokeWidth", "evenOdd"});
      art.As<GroupContent>().clipped = ReadBool(json, "clipped", where, false);
      art.As<GroupContent>().envelope = ReadBool(json, "envelope", where, false);
      art.As<GroupContent>().intertwined = ReadBool(json, "intertwined", where, false);
      art.As<GroupContent>().paint = ReadStyle(json, where);
      return ReadChildren(json, "children", art, where, "art");
    case ArtKind::CompoundPath:
      allow({"children", "fill", "stroke", "strokeWidth", "evenOdd"});
      art.As<CompoundContent>().style = ReadStyle(json, where);
      return ReadChildren(json, "children", art, where, "art");
    case ArtKind::Path: {
      allow({"points", "rect", "closed", "guide", "fill", "stroke", "strokeWidth", "evenOdd"});
      PathContent& path = art.As<PathContent>();
      const Json* points = Find(json, "points");
      if ((points != nullptr) == (Find(json, "rect") != nullptr)) Fail(where, "a path needs either \"points\" or \"rect\"");
      path.segments = points ? ReadSegments(*points, where) : RectSegments(rect("rect"));
      path.closed = ReadBool(json, "closed", where, points == nullptr);
      path.guide = ReadBool(json, "guide", where, false);
      path.style = ReadStyle(json, where);
      return;
    }
    case ArtKind::Text:
      allow({"text", "paragraphs", "threadAfter", "frame", "path", "matrix"});
      return ReadTextFrame(json, art, where);
    case ArtKind::Placed:
      allow({"file", "rect", "matrix"});
      art.As<PlacedContent>().file = ReadText(json, "file", where, "");
      break;
    case ArtKind::Raster:
      allow({"rect", "matrix"});
      break;
    case ArtKind::Symbol:
      allow({"symbol", "rect", "matrix"});
      art.As<SymbolContent>().symbol = ReadText(json, "symbol", where, "");
      break;
  }
  *art.PlacementOf() = {rect("rect"), ReadMatrix(json, where)};
}

void Reader::ReadTextFrame(const Json& json, ArtObject& art, const std::string& where) {
  StoryObject& story = *art.As<TextContent>().story;
  story.text = ai::UnicodeString(ReadText(json, "text", where, "")).as_UTF16();
  story.paragraphs = ReadParagraphs(json, ParagraphCount(story.text), where);
  textFrames_[*art.uuid] = &art;
  if (Find(json, "threadAfter") != nullptr) {
    if (Find(json, "text") != nullptr || Find(json, "paragraphs") != nullptr)
      Fail(where, "a frame with \"threadAfter\" shows the text of its thread");
    continuations_.push_back({&art, ReadText(json, "threadAfter", where, ""), where});
  }
  art.As<TextContent>().matrix = ReadMatrix(json, where);
  ReadFrameShape(json, art, where);
}

// Point text has an anchor, area text a rectangle and a frame path, text on a path only its
// path. Area text of files written before frame paths gets a rectangle path of its frame.
void Reader::ReadFrameShape(const Json& json, ArtObject& art, const std::string& where) {
  TextContent& text = art.As<TextContent>();
  const Json* frame = Find(json, "frame");
  const Json* path = Find(json, "path");
  if (frame == nullptr && path == nullptr) Fail(where, "\"frame\" is missing");
  if (frame == nullptr) {
    text.kind = TextContent::Kind::OnPath;
    return ReadFramePath(*path, art, where);
  }
  auto n = ReadNumbers(*frame, where, "\"frame\" (an anchor point or a rectangle)", {2, 4});
  if (n.size() == 2) {
    if (path != nullptr) Fail(where, "point text has no \"path\"");
    text.anchor = {n[0], n[1]};
    return;
  }
  text.kind = TextContent::Kind::Area;
  text.area = {n[0], n[1], n[2], n[3]};
  if (path != nullptr) return ReadFramePath(*path, art, where);
  framesWithoutPaths_.push_back(&art);
}

// After all other art, so that these paths take no generated UUIDs away from the file's art.
void Reader::GiveRectangleFramePaths() {
  for (ArtObject* frame : framesWithoutPaths_) {
    const TextContent& text = frame->As<TextContent>();
    PathContent rectangle;
    rectangle.segments = RectSegments(text.area);
    for (Segment& s : rectangle.segments)
      s = {Apply(text.matrix, s.anchor), Apply(text.matrix, s.in), Apply(text.matrix, s.out)};
    rectangle.closed = true;
    GiveFramePath(*frame, rectangle);
  }
}

void Reader::ReadFramePath(const Json& json, ArtObject& frame, const std::string& where) {
  const std::string pathWhere = Within(where, "path");
  ArtObject& path = ReadArt(json, pathWhere);
  if (path.kind != ArtKind::Path) Fail(pathWhere, "a frame path must be a path");
  SetFramePath(frame, path);
}

// A list with one object per paragraph, from the first: {"composer": 0-2, "direction": 0-1},
// each key absent when the value is unassigned.
std::vector<ParaFeatures> Reader::ReadParagraphs(const Json& json, int32_t count, const std::string& where) {
  const Json* list = Find(json, "paragraphs");
  if (list == nullptr) return {};
  if (!list->is_array()) Fail(where, "\"paragraphs\" must be a list");
  if (list->size() > size_t(count)) Fail(where, "\"paragraphs\" lists more paragraphs than the text has");
  std::vector<ParaFeatures> paragraphs;
  for (size_t i = 0; i < list->size(); ++i) {
    const Json& item = (*list)[i];
    const std::string itemWhere = Within(where, "paragraph " + std::to_string(i + 1));
    CheckObject(item, itemWhere);
    CheckKeys(item, itemWhere, {"composer", "direction"});
    paragraphs.push_back({ReadChoice(item, "composer", kComposerEngineCount, itemWhere),
                          ReadChoice(item, "direction", kParagraphDirectionCount, itemWhere)});
  }
  return paragraphs;
}

// An integer from 0 up to (not including) count, or nullopt when absent.
std::optional<int32_t> Reader::ReadChoice(const Json& json, const char* key, int32_t count, const std::string& where) {
  const Json* value = Find(json, key);
  if (value == nullptr) return std::nullopt;
  const int32_t choice = ReadInteger(*value, where, Quoted(key));
  if (choice < 0 || choice >= count)
    Fail(where, Quoted(key) + " must be from 0 to " + std::to_string(count - 1));
  return choice;
}

void Reader::ReadHostTags(const Json& json, ArtObject& art, const std::string& where) {
  const Json* tags = Find(json, "hostTags");
  if (tags == nullptr) return;
  if (!tags->is_array()) Fail(where, "\"hostTags\" must be a list of [name, type, value]");
  for (const Json& tag : *tags) {
    bool triple = tag.is_array() && tag.size() == 3 && tag[0].is_string() && tag[1].is_string() && tag[2].is_string();
    if (!triple) Fail(where, "\"hostTags\" must be a list of [name, type, value] texts");
    TagEntry entry{tag[0].get<std::string>(), tag[1].get<std::string>(), tag[2].get<std::string>()};
    auto same = std::find_if(art.tags.begin(), art.tags.end(), [&](const TagEntry& t) { return t.name == entry.name; });
    if (same != art.tags.end()) Fail(where, "host tag " + Quoted(entry.name) + " appears twice");
    art.tags.push_back(entry);
  }
}

void Reader::ReadEntries(const Json& json, DictionaryObject& dictionary, const std::string& where) {
  if (!json.is_object()) Fail(where, "a dictionary must be an object");
  for (const auto& [key, value] : json.items()) dictionary.entries.emplace(key, ReadValue(value, Within(where, Quoted(key))));
}

Value Reader::ReadValue(const Json& json, const std::string& where) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number_integer()) return ReadInteger(json, where, "an integer entry");
  if (json.is_number_float()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (!json.is_object() || json.size() != 1)
    Fail(where, "an entry is a number, true/false, a text or one of {\"unicode\"}, {\"array\"}, {\"dictionary\"}, {\"art\"}");
  auto only = json.begin();
  const std::string& kind = only.key();
  const Json& value = only.value();
  if (kind == "unicode") return ai::UnicodeString(ReadText(value, where, "\"unicode\""));
  if (kind == "array") {
    if (!value.is_array()) Fail(where, "\"array\" must be a list");
    auto array = MakeRef<ArrayObject>();
    array->document = &document_;
    for (size_t i = 0; i < value.size(); ++i) array->items.push_back(ReadValue(value[i], Within(where, "item " + std::to_string(i + 1))));
    return array;
  }
  if (kind == "dictionary") {
    auto dictionary = MakeRef<DictionaryObject>();
    dictionary->document = &document_;
    ReadEntries(value, *dictionary, where);
    return dictionary;
  }
  if (kind == "art") return ArtCopy{&ReadArt(value, Within(where, "art"))};
  Fail(where, "unknown entry kind " + Quoted(kind));
}

}  // namespace

std::unique_ptr<DocumentObject> ReadDocument(const std::string& text, const std::string& sourceName) {
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::parse_error& error) {
    throw std::runtime_error(sourceName + ": not JSON: " + error.what());
  }
  auto document = std::make_unique<DocumentObject>();
  try {
    Reader(*document).Read(root);
  } catch (const FormatError& error) {
    throw std::runtime_error(sourceName + ": " + error.what());
  }
  return document;
}

}  // namespace host::io
