/*
 * Builds a document from its JSON form and refuses a faulty one through Fail, naming the place of
 * the fault. Read keeps a fixed order: properties, artboards, symbol names, paint resources and
 * text styles come first, then the layers with their art, then the symbols, swatches and art
 * styles. Layers, art and dictionary entries are read by recursion. References that may point
 * forward, such as a text frame's "threadAfter", are noted in member lists while reading and
 * settled once the art is there. The checks for loops and nesting come last, when the whole tree
 * stands.
 */
#include "DocumentReader.h"

#include <cmath>
#include <string_view>

#include "FormatNames.h"
#include "NativeFormat.h"
#include "SymbolNesting.h"
#include "TextFormat.h"
#include "ValueReaders.h"
#include "model/Geometry.h"
#include "model/Nesting.h"
#include "model/Tree.h"
#include "model/Uuid.h"
#include "model/text/FramePaths.h"
#include "model/text/ParagraphFeatures.h"

namespace host::io {
namespace {

// The keys art of a kind may have: those of every art object and its own, and the end of the
// message that refuses another ("for a path"). Made once: they are checked for every object.
struct ArtKeys {
  std::vector<std::string> allowed;
  std::string context;
};

// The table is built on the first call and shared by later ones. A kind without a row makes at()
// throw, and a key that ReadContent or ReadCommon reads must also be listed here, or CheckKeys
// refuses it before it is of use.
const ArtKeys& ArtKeysOf(ArtKind kind) {
  static const std::map<ArtKind, ArtKeys> table = [] {
    const std::vector<std::string> common = {"type",       "uuid",       "name",     "note",     "selected",
                                             "locked",     "hidden",     "clipMask", "textWrap", "wrapOffset",
                                             "wrapInside", "dictionary", "hostTags", "tags"};
    const std::pair<ArtKind, std::vector<std::string>> own[] = {
        {ArtKind::Group,
         {"clipped", "envelope", "intertwined", "children", "fill", "stroke", "strokeWidth", "evenOdd", "appearance"}},
        {ArtKind::CompoundPath, {"children", "fill", "stroke", "strokeWidth", "evenOdd", "appearance"}},
        {ArtKind::Path,
         {"points", "rect", "closed", "guide", "fill", "stroke", "strokeWidth", "evenOdd", "appearance"}},
        {ArtKind::Text,
         {"text", "paragraphs", "characters", "fill", "stroke", "threadAfter", "frame", "path", "matrix",
          "storyDirection", "autoSize", "appearance"}},
        {ArtKind::Placed, {"file", "rect", "matrix", "embedded", "placeMethod", "placeAlignment", "placeClip"}},
        {ArtKind::Raster, {"rect", "matrix", "pixels", "placeMethod", "placeAlignment", "placeClip"}},
        {ArtKind::Symbol, {"symbol", "rect", "matrix"}},
    };
    std::map<ArtKind, ArtKeys> keys;
    // Each kind gets the common keys followed by its own: a path ends up with 14 common and 9 own
    // keys, 23 in all.
    for (const auto& [kind, ownKeys] : own) {
      ArtKeys& entry = keys[kind];
      entry.allowed = common;
      entry.allowed.insert(entry.allowed.end(), ownKeys.begin(), ownKeys.end());
      entry.context = std::string(" for a ") + ArtTypeName(kind);
    }
    return keys;
  }();
  return table.at(kind);
}

}  // namespace

void DocumentReader::Read(const Json& root) {
  ReadBeforeLayers(root, false);
  const Json* layers = Find(root, "layers");
  if (layers == nullptr || !layers->is_array() || layers->empty())
    Fail(kDocumentPlace, "\"layers\" must list at least one layer");
  // Places count from 1 while the list counts from 0, so a fault in the first layer is reported
  // for layer 1.
  for (size_t i = 0; i < layers->size(); ++i) ReadLayer((*layers)[i], document_.Root(), Place{"layer", i + 1});
  ReadAfterLayers(root);
}

// Keys are checked before the format name, so an unrelated JSON object may be refused for an
// unknown key first. The code after each Fail relies on it not returning: version is dereferenced
// right after its null test.
void DocumentReader::CheckDocument(const Json& root) {
  CheckObject(root, kDocumentPlace);
  CheckKeys(root, kDocumentPlace, {"format",    "version",        "colorModel",      "rulerUnits",      "scale",
                                   "artboards", "activeArtboard", "isolationMode",   "editingPattern",  "customColors",
                                   "patterns",  "gradients",      "layers",          "dictionary",      "symbols",
                                   "swatches",  "artStyles",      "characterStyles", "paragraphStyles", "xmp"});
  const Json* format = Find(root, "format");
  if (format == nullptr || *format != kFormatName)
    Fail(kDocumentPlace, "not a " + Quoted(kFormatName) + " (\"format\" is missing or different)");
  const Json* version = Find(root, "version");
  // Only a JSON integer counts: a version written with a decimal point, such as 2.0, is treated as
  // missing.
  if (version == nullptr || !version->is_number_integer()) Fail(kDocumentPlace, "\"version\" is missing");
  if (*version != kFormatVersion)
    Fail(kDocumentPlace, "unsupported version " + version->dump() + " (this host reads version " +
                             std::to_string(kFormatVersion) + ")");
}

// Symbol names must be known before the layers, whose symbol instances are checked against them,
// and paint resources before anything that names a colour. Pass true for paintResourcesRead only
// when the document already holds them; reading them twice would fail on the first name that is
// taken.
void DocumentReader::ReadBeforeLayers(const Json& root, bool paintResourcesRead) {
  CheckDocument(root);
  ReadProperties(root);
  ReadArtboards(root);
  CollectSymbolNames(root);
  if (!paintResourcesRead) ReadPaintResources(root);
  document_.textStyles = ReadTextStyles(root, document_);
}

void DocumentReader::ReadAfterLayers(const Json& root) {
  if (const Json* dictionary = Find(root, "dictionary"))
    ReadEntries(*dictionary, *document_.dictionary, Place{"dictionary"});
  // After the layers, so that symbols take no generated UUIDs away from the layers' art.
  ReadResourceLists(root);
  // The order matters from here on. Symbol loops can only be found once the symbols' art is read,
  // threads can join frames from the layers and from symbols, and the nesting check comes last so
  // that it also sees the threads and the frame paths just made.
  CheckSymbolNesting();
  ThreadTextFrames();
  GiveRectangleFramePaths();
  CheckNesting();
}

// Gathers the names alone, ahead of the symbols themselves, which are read after the layers. This
// lets art in a layer, or in an earlier symbol, show a symbol whose definition has not been read
// yet.
void DocumentReader::CollectSymbolNames(const Json& root) {
  const Json* symbols = Find(root, "symbols");
  if (symbols == nullptr || !symbols->is_array()) return;  // refused with the symbols' own place later
  for (const Json& symbol : *symbols) {
    // Entries that are no object or have no text as name are passed over here; ReadResources
    // refuses them later. An empty name gets into the set, but ReadResources refuses that document
    // as well.
    const Json* name = symbol.is_object() ? Find(symbol, "name") : nullptr;
    if (name != nullptr && name->is_string()) symbolNames_.insert(name->get<std::string>());
  }
}

// Checks at once against symbolNames_, or notes the check while deferSymbolChecks_ is set, for
// when the names are not yet complete. The place is kept as text because a Place points to its
// parent places, which live on the stack of the functions reading at that moment.
void DocumentReader::CheckSymbolInstance(const std::string& symbol, const Place& where) {
  if (deferSymbolChecks_) {
    deferredSymbolChecks_.push_back({symbol, where.Text()});
    return;
  }
  if (!symbolNames_.contains(symbol)) Fail(where, "\"symbol\" names no symbol: " + Quoted(symbol));
}

void DocumentReader::CheckDeferredSymbols() {
  // The flag must go down before the loop: otherwise CheckSymbolInstance would append to the very
  // list being walked instead of checking. symbolNames_ must be complete by now.
  deferSymbolChecks_ = false;
  for (const SymbolCheck& check : deferredSymbolChecks_) CheckSymbolInstance(check.symbol, Place{check.where});
  deferredSymbolChecks_.clear();
}

void DocumentReader::CheckSymbolNesting() {
  // The result is an index from 0, hence the 1 added for the place. Symbol A showing B while B
  // shows A is such a loop, just as A showing A is.
  const std::optional<size_t> looping = FindSymbolShowingItself(document_);
  if (looping)
    Fail(Place{"symbol", *looping + 1},
         "its art holds an instance of the symbol itself, directly or through other symbols");
}

void DocumentReader::CheckNesting() {
  if (const std::optional<NestingFault> fault = FindNestingFault(document_)) Fail(Place{fault->where}, fault->what);
}

// Runs after all art is read, so "threadAfter" may name a frame that stands later in the file.
// Continuations are joined in the order they were read. Two frames can't follow the same one: once
// the first is joined, the named frame is no longer the last of its thread.
void DocumentReader::ThreadTextFrames() {
  for (const Continuation& c : continuations_) {
    auto found = textFrames_.find(c.after);
    if (found == textFrames_.end()) Fail(Place{c.where}, "\"threadAfter\" names no text frame: " + Quoted(c.after));
    if (!ContinueThread(*found->second, *c.frame))
      Fail(Place{c.where}, "\"threadAfter\" must name the last frame of another thread");
  }
}

// Each entry is an object with a name of its own; `read` reads the rest.
template <typename T, typename ReadRest>
void DocumentReader::ReadResources(const Json& root, const char* key, const char* part,
                                   const std::vector<std::string>& keys, ResourceList<T>& list, ReadRest read) {
  const Json* entries = Find(root, key);
  if (entries == nullptr) return;
  if (!entries->is_array()) Fail(kDocumentPlace, Quoted(key) + " must be a list");
  for (size_t i = 0; i < entries->size(); ++i) {
    const Json& json = (*entries)[i];
    const Place where{part, i + 1};
    CheckObject(json, where);
    CheckKeys(json, where, keys);
    // The empty default makes a missing name and an empty one the same fault.
    const std::string name = ReadText(json, "name", where, "");
    if (name.empty()) Fail(where, "\"name\" is missing");
    if (list.Find(name) != nullptr) Fail(where, "the name " + Quoted(name) + " is taken");
    T& object = list.Make({});
    object.name = name;
    read(json, object, where);
    // The object joins the items only after read has filled it, so a failure in between leaves no
    // half-read entry among them.
    list.items.push_back(&object);
  }
}

// What colours of swatches and art refer to by name; read before them.
void DocumentReader::ReadPaintResources(const Json& root) {
  ReadResources(root, "customColors", "custom colour", {"name", "cmyk", "rgb", "lab", "spot"}, document_.customColors,
                [](const Json& json, CustomColorObject& color, const Place& where) {
                  color.definition = ReadCustomColor(json, where);
                });
  // A pattern has nothing but its name. The auto parameter lets the same empty reader serve any
  // type of resource.
  auto nothingMore = [](const Json&, auto&, const Place&) {};
  ReadResources(root, "patterns", "pattern", {"name"}, document_.patterns, nothingMore);
  // Gradients come last here because their stops are read with the document at hand, which by now
  // holds the custom colours and patterns they may name.
  ReadResources(root, "gradients", "gradient", {"name", "stops"}, document_.gradients,
                [&](const Json& json, GradientObject& gradient, const Place& where) {
                  gradient.stops = ReadGradientStops(json, where, document_);
                });
}

void DocumentReader::ReadResourceLists(const Json& root) {
  ReadResources(root, "symbols", "symbol", {"name", "listed", "art"}, document_.symbols,
                [&](const Json& json, SymbolObject& symbol, const Place& where) {
                  symbol.listed = ReadBool(json, "listed", where, true);
                  // The definition is a group made with NewArt and not through NewLayer, so it has
                  // no layer of its own and ReadChild refuses a layer inside a symbol's art. It is
                  // held by the symbol alone and never linked into the layer tree.
                  symbol.definition = &document_.NewArt(ArtKind::Group);
                  ReadChildren(json, "art", *symbol.definition, where, "art");
                });
  ReadResources(root, "swatches", "swatch", {"name", "color"}, document_.swatches,
                [&](const Json& json, SwatchObject& swatch, const Place& where) {
                  swatch.color = ReadColor(json, "color", where, document_);
                });
  ReadResources(root, "artStyles", "art style",
                {"name", "default", "fill", "stroke", "strokeWidth", "evenOdd", "appearance"}, document_.artStyles,
                [&](const Json& json, ArtStyleObject& style, const Place& where) {
                  style.isDefault = ReadBool(json, "default", where, false);
                  style.paint = ReadPaint(json, where, document_, Entries());
                });
}

// Absent keys fall back to RGB, points, a scale of 1 and no metadata, while a colour model or unit
// that is present but unknown is refused instead of being replaced by the default.
void DocumentReader::ReadProperties(const Json& root) {
  std::string model = ReadText(root, "colorModel", kDocumentPlace, "RGB");
  auto colorModel = ColorModelNamed(model);
  if (!colorModel) Fail(kDocumentPlace, "unknown colour model " + Quoted(model));
  document_.colorModel = *colorModel;
  std::string units = ReadText(root, "rulerUnits", kDocumentPlace, "points");
  auto rulerUnits = RulerUnitsNamed(units);
  if (!rulerUnits) Fail(kDocumentPlace, "unknown ruler units " + Quoted(units));
  document_.rulerUnits = *rulerUnits;
  document_.scale = ReadNumber(root, "scale", kDocumentPlace, 1);
  // Written as a negation so that a NaN, which compares false with everything, is refused along
  // with 0 and negative scales.
  if (!(document_.scale > 0)) Fail(kDocumentPlace, "\"scale\" must be above 0");
  document_.xmp = ReadText(root, "xmp", kDocumentPlace, "");
  if (const Json* kind = Find(root, "isolationMode"))
    document_.isolationModeKind = ReadInteger(*kind, kDocumentPlace, "\"isolationMode\"");
  document_.editingPattern = ReadBool(root, "editingPattern", kDocumentPlace, false);
}

void DocumentReader::ReadArtboards(const Json& root) {
  const Json* artboards = Find(root, "artboards");
  if (artboards != nullptr && !artboards->is_array()) Fail(kDocumentPlace, "\"artboards\" must be a list");
  for (size_t i = 0; artboards != nullptr && i < artboards->size(); ++i) {
    const Json& json = (*artboards)[i];
    const Place where{"artboard", i + 1};
    CheckObject(json, where);
    CheckKeys(json, where,
              {"name", "rect", "rulerOrigin", "pixelAspectRatio", "showCenter", "showCrossHairs", "showSafeAreas"});
    const Json* rect = Find(json, "rect");
    if (rect == nullptr) Fail(where, "\"rect\" is missing");
    Artboard artboard;
    // An unnamed artboard is named by its position counted from 1: the third one becomes "Artboard
    // 3".
    artboard.name = ReadText(json, "name", where, "Artboard " + std::to_string(i + 1));
    // For example, a left of -1e308 and a right of 1e308 are both finite, but their distance of
    // 2e308 is more than a double can hold and becomes infinite.
    artboard.rect = ReadRect(*rect, where, "\"rect\"");
    // Corners a double holds can still lie further apart than one does; such a board has no size.
    if (!std::isfinite(artboard.rect.right - artboard.rect.left) ||
        !std::isfinite(artboard.rect.top - artboard.rect.bottom))
      Fail(where, "\"rect\" is too large: its size is not finite");
    if (const Json* origin = Find(json, "rulerOrigin"))
      artboard.rulerOrigin = ReadPoint(*origin, where, "\"rulerOrigin\"");
    artboard.pixelAspectRatio = ReadNumber(json, "pixelAspectRatio", where, 1);
    artboard.showCenter = ReadBool(json, "showCenter", where, false);
    artboard.showCrossHairs = ReadBool(json, "showCrossHairs", where, false);
    artboard.showSafeAreas = ReadBool(json, "showSafeAreas", where, false);
    document_.artboards.push_back(artboard);
  }
  const Json* active = Find(root, "activeArtboard");
  if (active == nullptr) return;
  // This index counts from 0, unlike the places in messages: with three artboards 0 to 2 pass, and
  // with none only 0 does.
  document_.activeArtboard = ReadInteger(*active, kDocumentPlace, "\"activeArtboard\"");
  // A document without artboards keeps the index 0 that it has from the start.
  const int32_t count = std::max(int32_t(document_.artboards.size()), 1);
  if (document_.activeArtboard < 0 || document_.activeArtboard >= count)
    Fail(kDocumentPlace, "\"activeArtboard\" is not the index of an artboard");
}

// Returns null when the file gives no UUID, which leaves the object with the one the document
// makes for it. usedUUIDs_ is shared by layers, art, symbols' art and frame paths, so a UUID may
// occur once in the whole file, wherever its objects stand.
const InternedUUID* DocumentReader::ReadUUID(const Json& json, const Place& where) {
  const Json* uuid = Find(json, "uuid");
  if (uuid == nullptr) return nullptr;
  const std::string& text = TextOf(*uuid, where, "\"uuid\"");
  if (text.empty()) Fail(where, "\"uuid\" is empty");
  document_.ReserveUUID(text);
  const InternedUUID* interned = InternUUID(text);
  if (!usedUUIDs_.Insert(interned)) Fail(where, "the UUID " + Quoted(text) + " is used by another object");
  return interned;
}

// The layer is linked to its parent before its contents are read, whereas ReadChild links other
// art only once it is complete. Sublayers are read before art, whatever the order of the two keys
// in the file.
void DocumentReader::ReadLayer(const Json& json, ArtObject& parent, const Place& where) {
  ArtObject& group = BeginLayer(json, parent, where);
  FinishLayer(json, *group.layer, where);
  ReadChildren(json, "sublayers", group, where, "sublayer");
  ReadChildren(json, "art", group, where, "art");
}

void DocumentReader::CheckLayerKeys(const Json& json, const Place& where) {
  CheckObject(json, where);
  CheckKeys(json, where,
            {"type", "name", "uuid", "visible", "locked", "template", "printed", "preview", "dimPlacedImages",
             "dimmedPercent", "color", "clipped", "sublayers", "art"});
}

// Uses only the UUID of the head, after checking its keys; the name and settings are left to
// FinishLayer. Without a UUID in the file the group keeps the one it has from NewLayer.
ArtObject& DocumentReader::BeginLayer(const Json& head, ArtObject& parent, const Place& where) {
  CheckLayerKeys(head, where);
  LayerObject& layer = document_.NewLayer();
  if (const InternedUUID* uuid = ReadUUID(head, where)) layer.group->uuid = uuid;
  Link(*layer.group, {&parent, nullptr});
  return *layer.group;
}

// What a layer shows of itself: read after its UUID and before its sublayers and art.
void DocumentReader::FinishLayer(const Json& json, LayerObject& layer, const Place& where) {
  // The default is the title the layer already has, so an unnamed layer keeps what NewLayer gave
  // it.
  layer.title = ReadText(json, "name", where, layer.title);
  layer.visible = ReadBool(json, "visible", where, true);
  // The file says whether the layer is locked, the model whether it can be edited, so the value is
  // turned round: an absent "locked" gives an editable layer.
  layer.editable = !ReadBool(json, "locked", where, false);
  layer.isTemplate = ReadBool(json, "template", where, false);
  layer.printed = ReadBool(json, "printed", where, true);
  layer.preview = ReadBool(json, "preview", where, true);
  layer.dimPlacedImages = ReadBool(json, "dimPlacedImages", where, false);
  if (const Json* percent = Find(json, "dimmedPercent"))
    layer.dimmedPercent = ReadInteger(*percent, where, "\"dimmedPercent\"");
  if (const Json* color = Find(json, "color")) {
    auto channels = ReadNumbers(*color, where, "\"color\"", {3});
    // The range is tested before the cast, because converting a double that int can't hold is
    // undefined. The cast then finds fractions: 12.5 becomes 12, which differs, and is refused.
    // What passes fits uint16_t exactly.
    for (double channel : channels)
      if (channel < 0 || channel > 65535 || channel != int(channel))
        Fail(where, "\"color\" channels are integers from 0 to 65535");
    layer.color = {uint16_t(channels[0]), uint16_t(channels[1]), uint16_t(channels[2])};
  }
  layer.group->As<GroupContent>().clipped = ReadBool(json, "clipped", where, false);
}

void DocumentReader::ReadChildren(const Json& json, const char* key, ArtObject& parent, const Place& where,
                                  const char* part) {
  const Json* children = Find(json, key);
  if (children == nullptr) return;
  if (!children->is_array()) Fail(where, Quoted(key) + " must be a list");
  // The part is more than a word for messages: "sublayer" makes every child a layer, whatever its
  // "type" says. The comparison goes through string_view because comparing two char pointers would
  // compare addresses.
  const bool sublayers = std::string_view(part) == "sublayer";
  for (size_t i = 0; i < children->size(); ++i)
    ReadChild((*children)[i], parent, Place{part, i + 1, &where}, sublayers);
}

// A child that is no object has no type here and ends in ReadArt, which refuses it. In an "art"
// list an entry of type "layer" is read as a layer too, so layers and art can be mixed there.
void DocumentReader::ReadChild(const Json& child, ArtObject& parent, const Place& where, bool sublayer) {
  const Json* type = child.is_object() ? Find(child, "type") : nullptr;
  const bool isLayer = sublayer || (type != nullptr && *type == "layer");
  if (isLayer && !parent.IsLayerGroup()) Fail(where, "a layer can only sit in a layer");
  if (isLayer) return ReadLayer(child, parent, where);
  ArtObject& art = ReadArt(child, where);
  // This can be checked only after ReadArt has settled the kind, and must come before Link, so
  // that a compound path never gets a child of another kind.
  if (parent.kind == ArtKind::CompoundPath && art.kind != ArtKind::Path && art.kind != ArtKind::CompoundPath)
    Fail(where, "a compound path holds only paths and compound paths");
  Link(art, {&parent, nullptr});
}

// Returns art that is not yet part of any tree; the caller must put it in its place. ReadChild
// links it to a parent, ReadFramePath hands it to a text frame and ReadValue wraps it as a
// dictionary entry.
ArtObject& DocumentReader::ReadArt(const Json& json, const Place& where) {
  CheckObject(json, where);
  std::string type = ReadText(json, "type", where, "");
  auto kind = ArtKindNamed(type);
  if (!kind) Fail(where, type.empty() ? "\"type\" is missing" : "unknown type " + Quoted(type));
  // ReadUUID runs before the object is made, so a duplicate is refused first. When it gives null,
  // NewArt has to supply a UUID itself, as ReadTextFrame uses art.uuid without testing it.
  ArtObject& art = document_.NewArt(*kind, ReadUUID(json, where));
  ReadCommon(json, art, where);
  ReadContent(json, art, where);
  return art;
}

void DocumentReader::ReadCommon(const Json& json, ArtObject& art, const Place& where) {
  art.name = ReadText(json, "name", where, "");
  if (const Json* note = Find(json, "note")) art.EditExtras().note = ReadText(*note, where, "\"note\"");
  const std::pair<const char*, uint32_t> flags[] = {{"selected", kArtSelected},
                                                    {"locked", kArtLocked},
                                                    {"hidden", kArtHidden},
                                                    {"clipMask", kArtIsClipMask},
                                                    {"textWrap", kArtIsTextWrap}};
  // Flags are only added, never cleared: a key that is absent or false leaves the bit as NewArt
  // set it.
  for (const auto& [key, flag] : flags)
    if (ReadBool(json, key, where, false)) art.flags |= flag;
  const double wrapOffset = ReadNumber(json, "wrapOffset", where, 0);
  const bool wrapInside = ReadBool(json, "wrapInside", where, false);
  // The extras are touched only when a value differs from its default of 0 or false, so art
  // without a wrap setting is left alone.
  if (wrapOffset != 0 || wrapInside) {
    art.EditExtras().wrapOffset = wrapOffset;
    art.EditExtras().wrapInside = wrapInside;
  }
  if (const Json* dictionary = Find(json, "dictionary")) {
    art.dictionary = MakeRef<DictionaryObject>();
    // Document and owner are set before the entries are read, so the dictionary already knows
    // where it belongs while nested values are being made.
    art.dictionary->document = &document_;
    art.dictionary->owner = &art;
    ReadEntries(*dictionary, *art.dictionary, Place{"dictionary", 0, &where});
  }
  ReadHostTags(json, art, where);
  // The tags are kept as JSON text, without any check of their form here.
  if (const Json* tags = Find(json, "tags")) art.EditExtras().pendingTags = tags->dump();
}

void DocumentReader::ReadContent(const Json& json, ArtObject& art, const Place& where) {
  const ArtKeys& keys = ArtKeysOf(art.kind);
  // The keys are checked only now because the allowed set depends on the kind. By this time
  // ReadCommon has read its part, so a bad common value is reported before an unknown key.
  CheckKeys(json, where, keys.allowed, keys.context);
  auto rect = [&](const char* key) {
    const Json* value = Find(json, key);
    if (value == nullptr) Fail(where, Quoted(key) + " is missing");
    return ReadRect(*value, where, Quoted(key));
  };
  // Groups, compound paths, paths and text are finished in their case and return. Placed files,
  // rasters and symbols break instead and share the last statement, which reads the required
  // "rect" and the matrix; PlacementOf must therefore give a placement for each kind that breaks.
  switch (art.kind) {
    case ArtKind::Group:
      art.As<GroupContent>().clipped = ReadBool(json, "clipped", where, false);
      art.As<GroupContent>().envelope = ReadBool(json, "envelope", where, false);
      art.As<GroupContent>().intertwined = ReadBool(json, "intertwined", where, false);
      art.As<GroupContent>().paint = ReadGroupPaint(json, where, document_, Entries());
      return ReadChildren(json, "children", art, where, "art");
    case ArtKind::CompoundPath:
      art.As<CompoundContent>().style = ReadPaint(json, where, document_, Entries());
      return ReadChildren(json, "children", art, where, "art");
    case ArtKind::Path: {
      PathContent& path = art.As<PathContent>();
      const Json* points = Find(json, "points");
      // The two sides are equal when both keys are present or both are absent, so exactly one of
      // them gets through.
      if ((points != nullptr) == (Find(json, "rect") != nullptr))
        Fail(where, "a path needs either \"points\" or \"rect\"");
      path.segments = points ? ReadSegments(*points, where) : RectSegments(rect("rect"));
      // The default depends on the source: a path given as "rect" is closed unless the file says
      // otherwise, one given as "points" is open.
      path.closed = ReadBool(json, "closed", where, points == nullptr);
      path.guide = ReadBool(json, "guide", where, false);
      path.style = ReadPaint(json, where, document_, Entries());
      return;
    }
    case ArtKind::Text: return ReadTextFrame(json, art, where);
    case ArtKind::Placed:
      art.As<PlacedContent>().file = ReadText(json, "file", where, "");
      art.As<PlacedContent>().embedded = ReadEmbeddedFile(json, where);
      art.As<PlacedContent>().options = ReadPlaceOptions(json, where);
      break;
    case ArtKind::Raster:
      art.As<RasterContent>().pixels = ReadRasterPixels(json, where);
      art.As<RasterContent>().options = ReadPlaceOptions(json, where);
      break;
    case ArtKind::Symbol:
      art.As<SymbolContent>().symbol = ReadText(json, "symbol", where, "");
      CheckSymbolInstance(art.As<SymbolContent>().symbol, where);
      break;
  }
  *art.PlacementOf() = {rect("rect"), ReadMatrix(json, where)};
}

void DocumentReader::ReadTextFrame(const Json& json, ArtObject& art, const Place& where) {
  StoryObject& story = *art.As<TextContent>().story;
  story.text = ai::UnicodeString(ReadText(json, "text", where, "")).as_UTF16();
  ReadParagraphs(json, story, where);
  // Runs are measured against the length in UTF-16 units, not in characters: a character outside
  // the basic plane, such as an emoji, counts as 2.
  story.characters = ReadCharacterRuns(json, static_cast<int32_t>(story.text.size()), where, document_);
  // Every text frame is entered, also one that continues another, since a third frame may name it
  // in turn.
  textFrames_[art.uuid->str()] = &art;
  // A continuing frame takes its text from the thread, so its own story stays empty and keys that
  // would fill or style it are refused. The link is only noted, as the frame it names may not have
  // been read yet.
  if (Find(json, "threadAfter") != nullptr) {
    for (const char* key : {"text", "paragraphs", "characters", "fill", "stroke"})
      if (Find(json, key) != nullptr) Fail(where, "a frame with \"threadAfter\" shows the text of its thread");
    continuations_.push_back({&art, ReadText(json, "threadAfter", where, ""), where.Text()});
  }
  art.As<TextContent>().storyDirection =
      ReadChoice(json, "storyDirection", kParagraphDirectionCount, where).value_or(0);
  art.As<TextContent>().matrix = ReadMatrix(json, where);
  art.As<TextContent>().paint = ReadOwnAppearance(json, where, document_, Entries());
  ReadFrameShape(json, art, where);
}

// Point text has an anchor, area text a rectangle and a frame path, text on a path only its
// path. Area text of files written before frame paths gets a rectangle path of its frame.
void DocumentReader::ReadFrameShape(const Json& json, ArtObject& art, const Place& where) {
  TextContent& text = art.As<TextContent>();
  const Json* frame = Find(json, "frame");
  const Json* path = Find(json, "path");
  if (frame == nullptr && path == nullptr) Fail(where, "\"frame\" is missing");
  // Only a list of exactly four entries makes area text. The test comes ahead of ReadNumbers so
  // that "autoSize" on any other text is refused first.
  const bool area = frame != nullptr && frame->is_array() && frame->size() == 4;
  if (!area && Find(json, "autoSize") != nullptr) Fail(where, "only area text has \"autoSize\"");
  // The path can't be null here: the case where both keys are absent was refused above.
  if (frame == nullptr) {
    text.kind = TextContent::Kind::OnPath;
    return ReadFramePath(*path, art, where);
  }
  auto n = ReadNumbers(*frame, where, "\"frame\" (an anchor point or a rectangle)", {2, 4});
  // Two numbers such as [72, 700] are an anchor. The kind is not set for point text, which relies
  // on the one that new text content starts with.
  if (n.size() == 2) {
    if (path != nullptr) Fail(where, "point text has no \"path\"");
    text.anchor = {n[0], n[1]};
    return;
  }
  text.kind = TextContent::Kind::Area;
  text.area = {n[0], n[1], n[2], n[3]};
  text.autoSize = ReadBool(json, "autoSize", where, false);
  if (path != nullptr) return ReadFramePath(*path, art, where);
  // The frame is only noted here and gets its path from GiveRectangleFramePaths once everything
  // else is read.
  framesWithoutPaths_.push_back(&art);
}

// After all other art, so that these paths take no generated UUIDs away from the file's art.
void DocumentReader::GiveRectangleFramePaths() {
  for (ArtObject* frame : framesWithoutPaths_) {
    const TextContent& text = frame->As<TextContent>();
    PathContent rectangle;
    rectangle.segments = RectSegments(text.area);
    // The anchor and both handles of each corner go through the frame's matrix, so the path lies
    // where the frame is shown, while text.area stays as read. With a matrix that moves by (10,
    // 5), the corner (0, 0) becomes (10, 5).
    for (Segment& s : rectangle.segments)
      s = {Apply(text.matrix, s.anchor), Apply(text.matrix, s.in), Apply(text.matrix, s.out)};
    rectangle.closed = true;
    GiveFramePath(*frame, rectangle);
  }
}

// The frame path is read like any other art, with its own type, UUID and keys, and the kind is
// checked afterwards. It is attached with SetFramePath and not with Link, so it does not become a
// child in the layer tree.
void DocumentReader::ReadFramePath(const Json& json, ArtObject& frame, const Place& where) {
  const Place pathWhere{"path", 0, &where};
  ArtObject& path = ReadArt(json, pathWhere);
  if (path.kind != ArtKind::Path) Fail(pathWhere, "a frame path must be a path");
  SetFramePath(frame, path);
}

// An integer from 0 up to (not including) count, or nullopt when absent.
std::optional<int32_t> DocumentReader::ReadChoice(const Json& json, const char* key, int32_t count,
                                                  const Place& where) {
  const Json* value = Find(json, key);
  // Absence is kept apart from a chosen 0, so that the caller decides on the default;
  // ReadTextFrame takes 0.
  if (value == nullptr) return std::nullopt;
  const int32_t choice = ReadInteger(*value, where, Quoted(key));
  if (choice < 0 || choice >= count) Fail(where, Quoted(key) + " must be from 0 to " + std::to_string(count - 1));
  return choice;
}

void DocumentReader::ReadHostTags(const Json& json, ArtObject& art, const Place& where) {
  const Json* tags = Find(json, "hostTags");
  if (tags == nullptr) return;
  if (!tags->is_array()) Fail(where, "\"hostTags\" must be a list of [name, type, value]");
  art.tags.reserve(tags->size());
  for (const Json& tag : *tags) {
    bool triple = tag.is_array() && tag.size() == 3 && tag[0].is_string() && tag[1].is_string() && tag[2].is_string();
    if (!triple) Fail(where, "\"hostTags\" must be a list of [name, type, value] texts");
    TagEntry entry{tag[0].get<std::string>(), tag[1].get<std::string>(), tag[2].get<std::string>()};
    // Only names are compared: two tags of one name are refused even if their types or values
    // differ. The tags stay in file order, which is why a plain search is used here.
    auto same = std::find_if(art.tags.begin(), art.tags.end(), [&](const TagEntry& t) { return t.name == entry.name; });
    if (same != art.tags.end()) Fail(where, "host tag " + Quoted(entry.name) + " appears twice");
    art.tags.push_back(entry);
  }
}

void DocumentReader::ReadEntries(const Json& json, DictionaryObject& dictionary, const Place& where) {
  if (!json.is_object()) Fail(where, "a dictionary must be an object");
  // The key serves as the place of its value, so a fault deep inside nested dictionaries is
  // reported with the path of keys that leads to it.
  for (const auto& [key, value] : json.items())
    dictionary.entries.emplace(key, ReadValue(value, Place{key, 0, &where, true}));
}

// Turns one JSON value into a dictionary value, calling itself for arrays and, through
// ReadEntries, for nested dictionaries. Types that JSON can't tell apart are wrapped in an object
// with a single member whose key names the kind; null and a bare list are refused.
Value DocumentReader::ReadValue(const Json& json, const Place& where) {
  if (json.is_boolean()) return json.get<bool>();
  // The way a number is written decides its type: 3 becomes an integer and must be one ReadInteger
  // accepts, while 3.0 becomes a double.
  if (json.is_number_integer()) return ReadInteger(json, where, "an integer entry");
  if (json.is_number_float()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (!json.is_object() || json.size() != 1)
    Fail(where,
         "an entry is a number, true/false, a text or one of {\"unicode\"}, {\"array\"}, {\"dictionary\"}, {\"art\"}, "
         "{\"fillStyle\"}, {\"strokeStyle\"}");
  auto only = json.begin();
  const std::string& kind = only.key();
  const Json& value = only.value();
  // A bare text stays a std::string; only the wrapped form becomes a UnicodeString, so the two
  // kinds of text entry remain distinct.
  if (kind == "unicode") return ai::UnicodeString(ReadText(value, where, "\"unicode\""));
  if (kind == "array") {
    if (!value.is_array()) Fail(where, "\"array\" must be a list");
    auto array = MakeRef<ArrayObject>();
    array->document = &document_;
    for (size_t i = 0; i < value.size(); ++i) array->items.push_back(ReadValue(value[i], Place{"item", i + 1, &where}));
    return array;
  }
  if (kind == "dictionary") {
    auto dictionary = MakeRef<DictionaryObject>();
    dictionary->document = &document_;
    ReadEntries(value, *dictionary, where);
    return dictionary;
  }
  // The art is complete but linked to no parent; the entry alone refers to it. Its UUID still
  // counts as used in the whole file.
  if (kind == "art") return ArtCopy{&ReadArt(value, Place{"art", 0, &where})};
  if (kind == "fillStyle" || kind == "strokeStyle")
    return ReadStyleEntry(kind, value, Place{kind, 0, &where, true}, document_);
  // No value is returned after this call, so Fail must never return.
  Fail(where, "unknown entry kind " + Quoted(kind));
}

}  // namespace host::io
