// "AI Art Style Parser Suite": a style taken apart into a fill field and a stroke field (the
// stand-in's appearance model has no effects), edited and made into a new unnamed style.
#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "AIArtStyleParser.h"
#include "ArtStyleOfArt.h"
#include "ColorValues.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "runtime/SuiteRegistry.h"
#include "model/Handles.h"

struct PaintFieldObject : AIPaintFieldOpaque {
  bool fill = true;
  host::Color color;
  double width = 0;
};

template <>
struct host::HandleTraits<AIPaintFieldOpaque> {
  using Object = PaintFieldObject;
};

struct StyleParserObject : AIStyleParserOpaque {
  bool parsed = false;
  bool evenOdd = false;
  std::vector<std::unique_ptr<PaintFieldObject>> fields;
};

template <>
struct host::HandleTraits<AIStyleParserOpaque> {
  using Object = StyleParserObject;
};

namespace host {
namespace {

constexpr const char* kArtStyleParserSuiteName = kAIArtStyleParserSuite.name;

// Parsers live until disposed; the host keeps them apart from documents.
std::set<std::unique_ptr<StyleParserObject>>& Parsers() {
  static std::set<std::unique_ptr<StyleParserObject>> parsers;
  return parsers;
}

StyleParserObject* LiveParser(AIStyleParser parser) {
  for (const auto& live : Parsers())
    if (live.get() == parser) return live.get();
  return nullptr;
}

// A field of a live parser.
PaintFieldObject* LiveField(AIParserPaintField field) {
  for (const auto& parser : Parsers())
    for (const auto& live : parser->fields)
      if (live.get() == field) return live.get();
  return nullptr;
}

AIErr NewParser(AIStyleParser* parser) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "NewParser")) return err;
  if (parser == nullptr) return kBadParameterErr;
  *parser = Parsers().insert(std::make_unique<StyleParserObject>()).first->get();
  return kNoErr;
}

AIErr DisposeParser(AIStyleParser parser) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "DisposeParser")) return err;
  auto& parsers = Parsers();
  auto found = std::find_if(parsers.begin(), parsers.end(), [&](const auto& live) { return live.get() == parser; });
  if (found == parsers.end()) return kInvalidHandleErr;
  parsers.erase(found);
  return kNoErr;
}

AIErr ParseStyle(AIStyleParser parser, AIArtStyleHandle style) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "ParseStyle")) return err;
  StyleParserObject* parserObject = LiveParser(parser);
  const ArtStyleObject* styleObject = LiveArtStyle(style);
  if (parserObject == nullptr || styleObject == nullptr) return kInvalidHandleErr;
  const PathStyle& paint = styleObject->paint;
  parserObject->fields.clear();
  parserObject->fields.push_back(std::make_unique<PaintFieldObject>(PaintFieldObject{{}, true, paint.fill, 0}));
  parserObject->fields.push_back(
      std::make_unique<PaintFieldObject>(PaintFieldObject{{}, false, paint.stroke, paint.strokeWidth}));
  parserObject->evenOdd = paint.evenOdd;
  parserObject->parsed = true;
  return kNoErr;
}

AIErr IsStyleParseable(AIStyleParser parser, bool* parseable) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "IsStyleParseable")) return err;
  auto* const parserObject = LiveParser(parser);
  if (parserObject == nullptr) return kInvalidHandleErr;
  if (parseable == nullptr) return kBadParameterErr;
  *parseable = parserObject->parsed;
  return kNoErr;
}

AIErr RemoveAllEffects(AIStyleParser parser) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "RemoveAllEffects")) return err;
  return LiveParser(parser) != nullptr ? kNoErr : kInvalidHandleErr;
}

AIErr CountPaintFields(AIStyleParser parser, int32_t* count) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "CountPaintFields")) return err;
  auto* const parserObject = LiveParser(parser);
  if (parserObject == nullptr) return kInvalidHandleErr;
  if (count == nullptr) return kBadParameterErr;
  *count = static_cast<int32_t>(parserObject->fields.size());
  return kNoErr;
}

AIErr GetNthPaintField(AIStyleParser parser, int32_t index, AIParserPaintField* field) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "GetNthPaintField")) return err;
  auto* const parserObject = LiveParser(parser);
  if (parserObject == nullptr) return kInvalidHandleErr;
  if (field == nullptr || index < 0 || index >= std::ssize(parserObject->fields)) return kBadParameterErr;
  *field = parserObject->fields[static_cast<size_t>(index)].get();
  return kNoErr;
}

// The stand-in's fields belong to their parser, so a removed field is always deleted.
AIErr RemovePaintField(AIStyleParser parser, AIParserPaintField field, bool) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "RemovePaintField")) return err;
  auto* const parserObject = LiveParser(parser);
  if (parserObject == nullptr) return kInvalidHandleErr;
  auto& fields = parserObject->fields;
  auto found = std::find_if(fields.begin(), fields.end(), [&](const auto& live) { return live.get() == field; });
  if (found == fields.end()) return kInvalidHandleErr;
  fields.erase(found);
  return kNoErr;
}

AIErr IsFill(AIParserPaintField field, bool* fill) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "IsFill")) return err;
  auto* const fieldObject = LiveField(field);
  if (fieldObject == nullptr) return kInvalidHandleErr;
  if (fill == nullptr) return kBadParameterErr;
  *fill = fieldObject->fill;
  return kNoErr;
}

AIErr SetPaint(const char* function, AIParserPaintField field, bool fill, const AIColor* color, double width) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, function)) return err;
  auto* const fieldObject = LiveField(field);
  if (fieldObject == nullptr) return kInvalidHandleErr;
  if (color == nullptr || fieldObject->fill != fill) return kBadParameterErr;
  const DocumentObject* document = CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  const std::optional<Color> paint = FromAIColor(*color, *document);
  if (!paint) return kBadParameterErr;
  fieldObject->color = *paint;
  fieldObject->width = width;
  return kNoErr;
}

AIErr SetFill(AIParserPaintField field, const AIFillStyle* fill, const AIArtStylePaintData*) {
  return SetPaint("SetFill", field, true, fill != nullptr ? &fill->color : nullptr, 0);
}

AIErr SetStroke(AIParserPaintField field, const AIStrokeStyle* stroke, const AIArtStylePaintData*) {
  return SetPaint("SetStroke", field, false, stroke != nullptr ? &stroke->color : nullptr,
                  stroke != nullptr ? stroke->width : 0);
}

// The first fill field paints the fill and the first stroke field the stroke; later fields are
// more than the stand-in's paint can show.
AIErr CreateNewStyle(AIStyleParser parser, AIArtStyleHandle* style) {
  if (AIErr err = Fault(kArtStyleParserSuiteName, "CreateNewStyle")) return err;
  auto* const parserObject = LiveParser(parser);
  if (parserObject == nullptr) return kInvalidHandleErr;
  DocumentObject* document = CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  if (style == nullptr) return kBadParameterErr;
  PathStyle paint{{}, {}, 0, parserObject->evenOdd};
  auto firstOf = [&](bool fill) {
    return std::find_if(parserObject->fields.begin(), parserObject->fields.end(), [&](const auto& f) { return f->fill == fill; });
  };
  if (auto fill = firstOf(true); fill != parserObject->fields.end()) paint.fill = (*fill)->color;
  if (auto stroke = firstOf(false); stroke != parserObject->fields.end()) {
    paint.stroke = (*stroke)->color;
    paint.strokeWidth = (*stroke)->width;
  }
  *style = &NewUnnamedStyle(*document, paint);
  return kNoErr;
}

const AIArtStyleParserSuite kArtStyleParserSuite = {
    NewParser,        DisposeParser,    ParseStyle,       IsStyleParseable, RemoveAllEffects, CountPaintFields,
    GetNthPaintField, RemovePaintField, IsFill,           SetFill,          SetStroke,        CreateNewStyle,
};

}  // namespace

void RegisterArtStyleParserSuites(SuiteRegistry& registry) {
  registry.Register(kAIArtStyleParserSuite, &kArtStyleParserSuite);
}

}  // namespace host
