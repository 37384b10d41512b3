// Writing the native format: every field in a fixed order, defaults left out, so that the same
// document always gives the same text. The text is written as it goes, without a JSON tree.
#include "FormatNames.h"
#include "JsonWriter.h"
#include "NativeFormat.h"
#include "TextFormat.h"
#include "io/Base64.h"
#include "model/Appearance.h"
#include "model/Geometry.h"
#include "model/Nesting.h"
#include "model/text/Layout.h"

namespace host::io {
namespace {

// Each method appends to the one json_, so the order of calls is the order of the text. Two sorts
// of methods need different callers: Flag, Paint, Style, Content and Matrix add members to an
// object already open, while Art, Layer, Field, Entry and Entries write a whole value, so a list
// must be open or a key just written before them.
class Writer {
 public:
  Writer() = default;
  // The nesting limit is the same in both constructors, and it is the one the streaming reader
  // builds its values under.
  explicit Writer(JsonWriter::Sink sink) : json_(std::move(sink), kMaxDocumentNesting) {}

  std::string Write(const DocumentObject& document);

 private:
  void Artboard(const host::Artboard& artboard);
  void Layer(const LayerObject& layer);
  void Art(const ArtObject& art);
  void Content(const ArtObject& art);
  void TextFrame(const ArtObject& art);
  // Lets the text writers give their colours the same form as those of art. It captures this, so
  // it must not outlive the writer.
  ColorWriter Colors() {
    return [this](const char* key, const Color& color) { Paint(key, color); };
  }
  void Children(const ArtObject& parent);
  void Child(const ArtObject& child);
  void Entries(const DictionaryObject& dictionary);
  void Entry(const Value& value);
  void Style(const PathStyle& style);
  void GroupPaint(const PathStyle& paint);
  void WholeAppearance(const Appearance& appearance);
  void Field(const PaintField& field);
  void Stroke(const PaintField& field);
  void StrokeDrawing(const StrokeStyle& stroke);
  void Effects(const char* key, const std::vector<LiveEffect>& effects);
  void BlendOf(const Blend& blend);
  void Dictionary(const char* key, const Ref<DictionaryObject>& dictionary);
  void Paint(const char* key, const Color& color);
  // A paint field's colour, written also when it is none: the key says what the field is.
  void FieldPaint(const char* key, const Color& color) {
    if (color.space == Color::Space::None) Key(key).Verbatim("null");
    else Paint(key, color);
  }
  void Points(const std::vector<Segment>& segments);
  void Rect(const char* key, const AIRealRect& r) { Key(key).Reals({r.left, r.top, r.right, r.bottom}); }
  void Matrix(const AIRealMatrix& m);
  void RasterPixelsOf(const RasterPixels& pixels);
  void PlaceOptionsOf(const PlaceOptions& options);
  void Flag(const char* key, bool value, bool fallback);
  void ResourceLists(const DocumentObject& document);
  void PaintResources(const DocumentObject& document);
  void CustomColor(const CustomColorObject& color);
  void GradientStops(const GradientObject& gradient);
  template <typename T, typename WriteRest>
  void Resources(const char* key, const ResourceList<T>& list, WriteRest write);

  // Returns the JSON writer so that the value can be chained on; where a method writes the value,
  // as in Dictionary, the call stands alone and the value must follow at once.
  JsonWriter& Key(const char* key) {
    json_.Key(key);
    return json_;
  }

  JsonWriter json_{kMaxDocumentNesting};
};

// The fallback is what a missing key stands for: "visible" with a fallback of true appears only
// when it is false. Changing a fallback here changes what files already written mean.
void Writer::Flag(const char* key, bool value, bool fallback) {
  if (value != fallback) Key(key).Boolean(value);
}

void Writer::Matrix(const AIRealMatrix& m) {
  if (!IsIdentity(m)) Key("matrix").Reals({m.a, m.b, m.c, m.d, m.tx, m.ty});
}

void Writer::Paint(const char* key, const Color& color) {
  // No colour gives no key at all. Where the key itself carries meaning, FieldPaint is called
  // instead and writes null.
  if (color.space == Color::Space::None) return;
  const auto& c = color.channels;
  // The single space key tells how many channels count: an RGB colour of 1, 0, 0 becomes an object
  // with "rgb" holding those three numbers, and the fourth channel is left out for it.
  Key(key).BeginOneLineObject();
  switch (color.space) {
    case Color::Space::Gray: Key("gray").Real(c[0]); break;
    case Color::Space::RGB: Key("rgb").Reals({c[0], c[1], c[2]}); break;
    case Color::Space::CMYK: Key("cmyk").Reals({c[0], c[1], c[2], c[3]}); break;
    case Color::Space::Custom:
      // Custom colours, patterns and gradients are written by name only, so the pointer must be
      // set whenever the space says so, and the name must be found in the lists that
      // PaintResources writes.
      Key("custom").Text(color.custom->name);
      if (color.tint != 0) Key("tint").Real(color.tint);
      break;
    case Color::Space::Pattern: Key("pattern").Text(color.pattern->name); break;
    case Color::Space::Gradient: Key("gradient").Text(color.gradient->name); break;
    case Color::Space::None: break;
  }
  json_.EndObject();
}

// The shorthand whenever it says all.
void Writer::Style(const PathStyle& style) {
  // An appearance held by the style takes the place of all the shorthand keys, which have no room
  // for several paint fields, effects or a blend.
  if (style.appearance) return WholeAppearance(AppearanceOf(style));
  Paint("fill", style.fill);
  Paint("stroke", style.stroke);
  // Tested apart from the stroke's colour, so a style without a stroke still keeps a width other
  // than 1.
  if (style.strokeWidth != 1) Key("strokeWidth").Real(style.strokeWidth);
  Flag("evenOdd", style.evenOdd, false);
}

// Nothing for a group without paint fields; a fill and a stroke of no colour still say they are
// there, with a fill of null.
void Writer::GroupPaint(const PathStyle& paint) {
  if (IsNoPaint(paint)) return;
  // Style leaves out everything that is at its default, so without this null a group with default
  // paint would read the same as a group with no paint fields.
  if (paint == PathStyle{}) Key("fill").Verbatim("null");
  Style(paint);
}

void Writer::WholeAppearance(const Appearance& appearance) {
  Key("appearance").BeginObject();
  Effects("preEffects", appearance.preEffects);
  // Written even when the list is empty, unlike the effects around it. The order of the fields is
  // kept as it stands in the appearance.
  Key("paintFields").BeginList();
  for (const PaintField& field : appearance.paintFields) Field(field);
  json_.EndList();
  if (appearance.contentsPosition != 0) Key("contentsPosition").Integer(appearance.contentsPosition);
  Effects("postEffects", appearance.postEffects);
  BlendOf(appearance.blend);
  json_.EndObject();
}

void Writer::Field(const PaintField& field) {
  json_.BeginObject();
  // The first key, "fill" or "stroke", tells the two sorts of field apart. Stroke adds its width,
  // dash and the rest to this same object, not to one of its own.
  if (field.fill) FieldPaint("fill", field.color);
  else Stroke(field);
  Flag("visible", field.visible, true);
  Flag("overprint", field.overprint, false);
  Flag("evenOdd", field.evenOdd, false);
  Flag("focused", field.focused, false);
  BlendOf(field.blend);
  Effects("effects", field.effects);
  // Left out while it equals the data a new field has; otherwise all its numbers are written, not
  // just those that differ.
  if (field.paintData != kNewPaintData)
    Key("paintData").Reals(std::vector<double>(field.paintData.begin(), field.paintData.end()));
  json_.EndObject();
}

void Writer::Stroke(const PaintField& field) {
  FieldPaint("stroke", field.color);
  StrokeDrawing(field.stroke);
  Dictionary("params", field.strokeParams);
  if (!field.strokeEffect.empty()) Key("strokeEffect").Text(field.strokeEffect);
}

// Shared by paint fields and by the stroke styles kept in dictionaries, so both leave out the same
// defaults: width 1, cap 0, join 0 and miter limit 4.
void Writer::StrokeDrawing(const StrokeStyle& stroke) {
  if (stroke.width != 1) Key("width").Real(stroke.width);
  // Only the first dashCount entries count: with a count of 2, dashes[0] and dashes[1] are written
  // and the rest are ignored. The count must not exceed the size of dashes.
  if (stroke.dashCount > 0)
    Key("dash").Reals(std::vector<double>(stroke.dashes.begin(), stroke.dashes.begin() + stroke.dashCount));
  if (stroke.cap != 0) Key("cap").Integer(stroke.cap);
  if (stroke.join != 0) Key("join").Integer(stroke.join);
  if (stroke.miterLimit != 4) Key("miterLimit").Real(stroke.miterLimit);
}

// An empty list leaves no key. The effects keep their order, and one that is switched off is still
// written, with "visible" false.
void Writer::Effects(const char* key, const std::vector<LiveEffect>& effects) {
  if (effects.empty()) return;
  Key(key).BeginList();
  for (const LiveEffect& effect : effects) {
    json_.BeginObject();
    Key("name").Text(effect.name);
    Flag("visible", effect.visible, true);
    Dictionary("params", effect.params);
    json_.EndObject();
  }
  json_.EndList();
}

// A new blend is left out.
void Writer::BlendOf(const Blend& blend) {
  if (blend == Blend{}) return;
  Key("blend").BeginObject();
  Flag("on", blend.on, true);
  Dictionary("values", blend.values);
  json_.EndObject();
}

void Writer::Dictionary(const char* key, const Ref<DictionaryObject>& dictionary) {
  // Only a missing dictionary is left out; an empty one is written as an empty object, so the two
  // stay distinct.
  if (!dictionary) return;
  Key(key);
  Entries(*dictionary);
}

void Writer::Points(const std::vector<Segment>& segments) {
  Key("points").BeginOneLineList();
  for (const Segment& s : segments) {
    // The handles are compared exactly. With anchor and both handles at 10, 20 the point is the
    // two numbers 10, 20; move the out handle to 15, 20 and it becomes six: 10, 20, 10, 20, 15,
    // 20. The length of the list tells which form it is.
    bool corner = s.in == s.anchor && s.out == s.anchor;
    if (corner) json_.Reals({s.anchor.h, s.anchor.v});
    else json_.Reals({s.anchor.h, s.anchor.v, s.in.h, s.in.v, s.out.h, s.out.v});
  }
  json_.EndList();
}

void Writer::Entries(const DictionaryObject& dictionary) {
  json_.BeginObject();
  for (const auto& [key, value] : dictionary.entries) {
    json_.Key(key);
    Entry(value);
  }
  json_.EndObject();
}

// Integers, booleans, reals and plain strings are written bare. The other types are wrapped in an
// object whose key names the type, since a bare value could not tell them apart: the plain string
// "a" stays "a", while a Unicode string becomes an object with "unicode" holding "a".
void Writer::Entry(const Value& value) {
  switch (TypeOf(value)) {
    case ValueType::Integer: return json_.Integer(std::get<int32_t>(value));
    case ValueType::Boolean: return json_.Boolean(std::get<bool>(value));
    case ValueType::Real: return json_.Real(std::get<double>(value));
    case ValueType::String: return json_.Text(std::get<std::string>(value));
    default: break;
  }
  json_.BeginObject();
  switch (TypeOf(value)) {
    case ValueType::UnicodeString: Key("unicode").Text(std::get<ai::UnicodeString>(value).as_UTF8()); break;
    case ValueType::Dictionary:
      Key("dictionary");
      Entries(*std::get<Ref<DictionaryObject>>(value));
      break;
    case ValueType::Art:
      Key("art");
      // The copy is written like art in a layer, with its own UUID, content and dictionary, so
      // values and art can nest in each other.
      Art(*std::get<ArtCopy>(value).art);
      break;
    case ValueType::Array:
      Key("array").BeginList();
      for (const Value& item : std::get<Ref<ArrayObject>>(value)->items) Entry(item);
      json_.EndList();
      break;
    case ValueType::FillStyle: {
      const auto& fill = std::get<FillStyleEntry>(value);
      Key("fillStyle").BeginObject();
      // A colour of none is written as null here, so "color" is present in each fill and stroke
      // style.
      FieldPaint("color", fill.color);
      Flag("overprint", fill.overprint, false);
      json_.EndObject();
      break;
    }
    case ValueType::StrokeStyle: {
      const auto& stroke = std::get<StrokeStyleEntry>(value);
      Key("strokeStyle").BeginObject();
      FieldPaint("color", stroke.color);
      Flag("overprint", stroke.overprint, false);
      StrokeDrawing(stroke.stroke);
      json_.EndObject();
      break;
    }
    default: break;
  }
  json_.EndObject();
}

// Groups, compound paths, paths and text return from their case. Placed art, symbols and rasters
// break instead, to reach the rectangle and matrix at the end, which dereference PlacementOf. A
// new kind without a placement must return too.
void Writer::Content(const ArtObject& art) {
  switch (art.kind) {
    case ArtKind::Group:
      Flag("clipped", art.As<GroupContent>().clipped, false);
      Flag("envelope", art.As<GroupContent>().envelope, false);
      Flag("intertwined", art.As<GroupContent>().intertwined, false);
      GroupPaint(art.As<GroupContent>().paint);
      return Children(art);
    case ArtKind::CompoundPath: Style(art.As<CompoundContent>().style); return Children(art);
    case ArtKind::Path: {
      const PathContent& path = art.As<PathContent>();
      Points(path.segments);
      // Written for open and closed paths alike, whereas "guide" appears only when it is true.
      Key("closed").Boolean(path.closed);
      Flag("guide", path.guide, false);
      return Style(path.style);
    }
    case ArtKind::Text: return TextFrame(art);
    case ArtKind::Placed: {
      const PlacedContent& placed = art.As<PlacedContent>();
      Key("file").Text(placed.file);
      // The test is for presence, not size: an embedded file of no bytes still gets its key, which
      // sets it apart from a file that is only linked.
      if (placed.embedded) Key("embedded").Text(EncodeBase64({placed.embedded->begin(), placed.embedded->end()}));
      PlaceOptionsOf(placed.options);
      break;
    }
    case ArtKind::Symbol: Key("symbol").Text(art.As<SymbolContent>().symbol); break;
    case ArtKind::Raster:
      RasterPixelsOf(art.As<RasterContent>().pixels);
      PlaceOptionsOf(art.As<RasterContent>().options);
      break;
  }
  Rect("rect", art.PlacementOf()->rect);
  Matrix(art.PlacementOf()->matrix);
}

// Written only when they differ from the options new art has.
void Writer::PlaceOptionsOf(const PlaceOptions& options) {
  // Comparing with a default-constructed object keeps the defaults in the struct alone, so a
  // change of them there also changes which files leave the keys out.
  const PlaceOptions initial;
  if (options.method != initial.method) Key("placeMethod").Integer(options.method);
  if (options.alignment != initial.alignment) Key("placeAlignment").Integer(options.alignment);
  Flag("placeClip", options.clip, initial.clip);
}

void Writer::RasterPixelsOf(const RasterPixels& pixels) {
  // Art without pixels has no samples to encode, so this test must come before samples is
  // dereferenced.
  if (pixels.Empty()) return;
  Key("pixels").BeginObject();
  Key("colorSpace").Integer(pixels.space);
  Key("width").Integer(pixels.width);
  Key("height").Integer(pixels.height);
  Key("samples").Text(EncodeBase64(*pixels.samples));
  json_.EndObject();
}

void Writer::TextFrame(const ArtObject& art) {
  const TextContent& text = art.As<TextContent>();
  // This has to run before "frame" is written further down, or the frame would go out with its old
  // bottom.
  if (text.autoSize) LayoutOf(*text.story);  // brings the frame's bottom to its text
  // The story is shared by the thread, so only its first frame writes the text and its formatting.
  // For frames A, B, C in a thread, A has "text", B has "threadAfter" with the UUID of A, and C
  // has it with that of B.
  if (const ArtObject* previous = PreviousInThread(art)) {
    Key("threadAfter").Text(previous->uuid->text());
  } else {
    Key("text").Text(ai::UnicodeString(text.story->text).as_UTF8());
    WriteParagraphs(json_, *text.story, Colors());
    WriteCharacterRuns(json_, text.story->characters, Colors());
  }
  if (text.storyDirection != 0) Key("storyDirection").Integer(text.storyDirection);
  // Both kinds use the key "frame": two numbers are the anchor of point text, four the rectangle
  // of area text. A frame of neither kind gets no "frame".
  if (text.kind == TextContent::Kind::Point) Key("frame").Reals({text.anchor.h, text.anchor.v});
  if (text.kind == TextContent::Kind::Area) Rect("frame", text.area);
  if (text.autoSize) Key("autoSize").Boolean(true);
  // The frame's path is a complete art object with a UUID of its own, nested in the frame.
  if (text.path != nullptr) {
    Key("path");
    Art(*text.path);
  }
  Matrix(text.matrix);
  // Text has no shorthand: any paint it has is written as a full appearance, even a plain fill.
  if (!IsNoPaint(text.paint)) WholeAppearance(AppearanceOf(text.paint));
}

void Writer::Art(const ArtObject& art) {
  json_.BeginObject();
  Key("type").Text(ArtTypeName(art.kind));
  Key("uuid").Text(art.uuid->text());
  if (!art.name.empty()) Key("name").Text(art.name);
  if (!art.Extras().note.empty()) Key("note").Text(art.Extras().note);
  // The masks leave a nonzero bit value, which turns into true when passed as a bool.
  Flag("selected", art.flags & kArtSelected, false);
  Flag("locked", art.flags & kArtLocked, false);
  Flag("hidden", art.flags & kArtHidden, false);
  Flag("clipMask", art.flags & kArtIsClipMask, false);
  Flag("textWrap", art.flags & kArtIsTextWrap, false);
  if (art.Extras().wrapOffset != 0) Key("wrapOffset").Real(art.Extras().wrapOffset);
  Flag("wrapInside", art.Extras().wrapInside, false);
  Content(art);
  // Unlike in Dictionary, an empty dictionary is left out as well, so for art empty and missing
  // look the same in the text.
  if (art.dictionary && !art.dictionary->entries.empty()) {
    Key("dictionary");
    Entries(*art.dictionary);
  }
  if (!art.tags.empty()) {
    Key("hostTags").BeginOneLineList();
    for (const TagEntry& tag : art.tags) json_.Texts({tag.name, tag.type, tag.value});
    json_.EndList();
  }
  // The string goes into the text as it stands, so it must hold one complete JSON value; anything
  // else would break the whole document's JSON.
  if (!art.Extras().pendingTags.empty()) Key("tags").Verbatim(art.Extras().pendingTags);
  json_.EndObject();
}

// Sublayers go under "sublayers" while they all sit above the layer's art; otherwise every
// child is written in "art" in its place, sublayers as {"type": "layer", ...}.
bool SublayersOnTop(const ArtObject& group) {
  // Skips the leading sublayers, then looks for one further down. Sublayer, sublayer, path gives
  // true; sublayer, path, sublayer gives false. A layer with no children, or only sublayers, gives
  // true.
  const ArtObject* child = group.firstChild;
  while (child != nullptr && child->IsLayerGroup()) child = child->next;
  for (; child != nullptr; child = child->next)
    if (child->IsLayerGroup()) return false;
  return true;
}

void Writer::Children(const ArtObject& parent) {
  Key(parent.IsLayerGroup() ? "art" : "children").BeginList();
  for (const ArtObject* child = parent.firstChild; child != nullptr; child = child->next) Child(*child);
  json_.EndList();
}

void Writer::Child(const ArtObject& child) {
  // A sublayer is itself a group in the art tree, so it must be caught here, or its title and
  // layer settings would be lost.
  if (child.IsLayerGroup()) Layer(*child.layer);
  else Art(child);
}

// A layer is held in two objects: title and settings come from the LayerObject, while UUID,
// clipping and children come from its group. The group's parent is followed without a test, so a
// layer must sit in the tree.
void Writer::Layer(const LayerObject& layer) {
  const ArtObject& group = *layer.group;
  json_.BeginObject();
  // Needed only where sublayers share the "art" list with other art. Under "sublayers" or "layers"
  // the list already says what its items are.
  if (group.parent->IsLayerGroup() && !SublayersOnTop(*group.parent)) Key("type").Text("layer");
  Key("name").Text(layer.title);
  // Must stand before the lists of children: the streaming reader starts again with a whole tree
  // when it meets a layer's "uuid" after them.
  Key("uuid").Text(group.uuid->text());
  Flag("visible", layer.visible, true);
  // The sense is turned round: the model keeps whether the layer is editable, the text whether it
  // is locked.
  Flag("locked", !layer.editable, false);
  Flag("template", layer.isTemplate, false);
  Flag("printed", layer.printed, true);
  Flag("preview", layer.preview, true);
  Flag("dimPlacedImages", layer.dimPlacedImages, false);
  if (layer.dimmedPercent != 50) Key("dimmedPercent").Integer(layer.dimmedPercent);
  if (!(layer.color == LayerColor{})) Key("color").Integers({layer.color.red, layer.color.green, layer.color.blue});
  Flag("clipped", group.As<GroupContent>().clipped, false);
  if (!SublayersOnTop(group)) {
    Children(group);
    return json_.EndObject();
  }
  // One pointer runs through both lists. The first loop stops at the first child that is not a
  // sublayer, and the second goes on from there; SublayersOnTop has made sure that no sublayer
  // remains. "sublayers" must come before "art", or the streaming reader would have to start
  // again.
  const ArtObject* child = group.firstChild;
  if (child != nullptr && child->IsLayerGroup()) {
    Key("sublayers").BeginList();
    for (; child != nullptr && child->IsLayerGroup(); child = child->next) Layer(*child->layer);
    json_.EndList();
  }
  Key("art").BeginList();
  for (; child != nullptr; child = child->next) Art(*child);
  json_.EndList();
  json_.EndObject();
}

void Writer::Artboard(const host::Artboard& artboard) {
  json_.BeginObject();
  Key("name").Text(artboard.name);
  Rect("rect", artboard.rect);
  if (!(artboard.rulerOrigin == AIRealPoint{}))
    Key("rulerOrigin").Reals({artboard.rulerOrigin.h, artboard.rulerOrigin.v});
  if (artboard.pixelAspectRatio != 1) Key("pixelAspectRatio").Real(artboard.pixelAspectRatio);
  Flag("showCenter", artboard.showCenter, false);
  Flag("showCrossHairs", artboard.showCrossHairs, false);
  Flag("showSafeAreas", artboard.showSafeAreas, false);
  json_.EndObject();
}

// Each entry an object that starts with its name; `write` writes the rest.
template <typename T, typename WriteRest>
void Writer::Resources(const char* key, const ResourceList<T>& list, WriteRest write) {
  // An empty list still gets its key, so a caller that wants it left out tests for that first, as
  // PaintResources does.
  Key(key).BeginList();
  for (const T* object : list.items) {
    json_.BeginObject();
    Key("name").Text(object->name);
    write(*object);
    json_.EndObject();
  }
  json_.EndList();
}

void Writer::CustomColor(const CustomColorObject& color) {
  const auto& v = color.definition.values;
  // The kind decides how many values count: three for RGB and Lab, four for any other kind, which
  // is written as CMYK.
  switch (color.definition.kind) {
    case kCustomThreeColor: Key("rgb").Reals({v[0], v[1], v[2]}); break;
    case kCustomLabColor: Key("lab").Reals({v[0], v[1], v[2]}); break;
    default: Key("cmyk").Reals({v[0], v[1], v[2], v[3]}); break;
  }
  Flag("spot", (color.definition.flags & kCustomSpotColor) != 0, false);
}

void Writer::GradientStops(const GradientObject& gradient) {
  // A gradient without stops is then known by its name alone.
  if (gradient.stops.empty()) return;
  Key("stops").BeginList();
  for (const GradientStop& stop : gradient.stops) {
    json_.BeginOneLineObject();
    Key("position").Real(stop.position);
    Paint("color", stop.color);
    json_.EndObject();
  }
  json_.EndList();
}

// Written before the swatches and the art that refer to them; left out when empty, as files of
// documents without them were written before they existed.
void Writer::PaintResources(const DocumentObject& document) {
  // Patterns have nothing to write beyond their names.
  auto nothingMore = [](const auto&) {};
  // These three lists must stay ahead of "layers". The streaming reader reads them when the layers
  // open, and one that turns up later makes it read the text again as a whole tree.
  if (!document.customColors.items.empty())
    Resources("customColors", document.customColors, [&](const CustomColorObject& color) { CustomColor(color); });
  if (!document.patterns.items.empty()) Resources("patterns", document.patterns, nothingMore);
  if (!document.gradients.items.empty())
    Resources("gradients", document.gradients, [&](const GradientObject& gradient) { GradientStops(gradient); });
}

void Writer::ResourceLists(const DocumentObject& document) {
  // Symbols may follow the layers because the streaming reader keeps the names its instances use
  // and checks them once the whole text is parsed.
  Resources("symbols", document.symbols, [&](const SymbolObject& symbol) {
    Flag("listed", symbol.listed, true);
    Key("art").BeginList();
    // Only the children of the definition group are written; the group itself, with its UUID, is
    // not.
    for (const ArtObject* art = symbol.definition->firstChild; art != nullptr; art = art->next) Art(*art);
    json_.EndList();
  });
  Resources("swatches", document.swatches, [&](const SwatchObject& swatch) { Paint("color", swatch.color); });
  Resources("artStyles", document.artStyles, [&](const ArtStyleObject& style) {
    Flag("default", style.isDefault, false);
    Style(style.paint);
  });
}

// Enough for the art of most documents, so that the text is rarely moved while it is written.
constexpr size_t kBytesReservedPerArt = 320;

// A document the reader would refuse for its nesting is not written at all.
std::string Writer::Write(const DocumentObject& document) {
  // Checked before anything is written, so when this throws a sink has received no text.
  if (const std::optional<NestingFault> fault = FindNestingFault(document))
    throw std::runtime_error(fault->where + ": " + fault->what);
  // Affects memory only, not the text: 1000 pieces of art reserve 4096 + 320000 = 324096 bytes.
  json_.Reserve(4096 + document.ArtCount() * kBytesReservedPerArt);
  json_.BeginObject();
  Key("format").Text(kFormatName);
  Key("version").Integer(kFormatVersion);
  Key("colorModel").Text(ColorModelName(document.colorModel));
  Key("rulerUnits").Text(RulerUnitsName(document.rulerUnits));
  Key("scale").Real(document.scale);
  Key("artboards").BeginList();
  for (const host::Artboard& artboard : document.artboards) Artboard(artboard);
  json_.EndList();
  Key("activeArtboard").Integer(document.activeArtboard);
  if (document.isolationModeKind != 0) Key("isolationMode").Integer(document.isolationModeKind);
  Flag("editingPattern", document.editingPattern, false);
  PaintResources(document);
  Key("layers").BeginList();
  // Each child of the root must be a layer's group, since its layer is followed without a test.
  for (const ArtObject* group = document.Root().firstChild; group != nullptr; group = group->next) Layer(*group->layer);
  json_.EndList();
  // The document's own dictionary is written even when empty, unlike that of art.
  Key("dictionary");
  Entries(*document.dictionary);
  ResourceLists(document);
  WriteTextStyles(json_, document.textStyles, Colors());
  Key("xmp").Text(document.xmp);
  json_.EndObject();
  return json_.Take();
}

}  // namespace

// Each call uses a new Writer, so nothing carries over from one document to the next.
std::string WriteDocument(const DocumentObject& document) { return Writer().Write(document); }

// The string that Write returns is dropped here; the caller takes the text through the sink.
void WriteDocument(const DocumentObject& document, const std::function<void(std::string_view)>& sink) {
  Writer(sink).Write(document);
}

}  // namespace host::io
