// createGraphicStyle: makes, replaces or merges into a named graphic style, from the first art a
// tag search finds or, when it finds none, from a graphic style record built on a temporary
// rectangle.
#include <optional>

#include "AIArt.h"
#include "AIArtStyle.h"
#include "AIShapeConstruction.h"
#include "GStyle.h"
#include "StyleParserHelpers.h"
#include "art/LockScopes.h"
#include "base/RequestKeys.h"
#include "base/TakeBackPoint.h"
#include "base/TolvUtilsPlugin.h"
#include "tags/TagSearch.h"

using nlohmann::json;

namespace {

// A request error: the reply's sentence.
struct StyleCreationError {
  const char* sentence;
};

std::optional<AIArtStyleHandle> ExistingNamedStyle(const std::string& name) {
  if (!GraphicStyleNameExists(name)) return std::nullopt;
  AIArtStyleHandle style = nullptr;
  const ai::UnicodeString hostName(name);
  if (sAIArtStyle->GetArtStyleByName(&style, &hostName, 0) != kNoErr) throw StyleCreationError{"Named style not found"};
  return style;
}

AIArtStyleHandle CreateNamed(AIArtStyleHandle style, const std::string& name) {
  AIArtStyleHandle named = nullptr;
  const ai::UnicodeString hostName(name);
  if (sAIArtStyle->CreateNamedArtStyle(style, &hostName, 1, &named) != kNoErr || named == nullptr)
    throw StyleCreationError{"Can't create named style"};
  return named;
}

void Redefine(AIArtStyleHandle named, AIArtStyleHandle style) {
  if (sAIArtStyle->RedefineNamedArtStyle(named, style) != kNoErr)
    throw StyleCreationError{"Can't change a named style"};
}

void StyleFromArt(AIArtHandle art, const std::string& name, std::optional<AIArtStyleHandle> named, bool replace) {
  AIArtStyleHandle style = nullptr;
  if (sAIArtStyle->GetArtStyle(art, &style) != kNoErr || style == nullptr)
    throw StyleCreationError{"Can't get artwork style"};
  if (!named) {
    CreateNamed(style, name);
    return;
  }
  AIArtStyleHandle merged = nullptr;
  if (!replace && !MergeGraphicStyles(*named, style, merged)) throw StyleCreationError{"Can't merge styles"};
  Redefine(*named, replace ? style : merged);
}

// A style that paints nothing: no fill, no stroke.
AIArtStyleHandle EmptyStyle() {
  AIPathStyle paint;
  paint.fillColor.kind = kNoColorKind;
  paint.strokeColor.kind = kNoColorKind;
  paint.strokeWidth = 0;
  AIArtStyleHandle style = nullptr;
  if (sAIArtStyle->CreateArtStyleFromPathStyle(&paint, nullptr, nullptr, &style) != kNoErr || style == nullptr)
    throw StyleCreationError{"Can't create a new style"};
  return style;
}

// The style the record gives when applied over the named style's appearance (or over a new
// rectangle's, with `replace`): built on a temporary rectangle, which goes again.
class TemporaryRectangle {
 public:
  TemporaryRectangle() {
    if (sAIShapeConstruction->NewRect(0, 0, 1, 1, false, &art_) != kNoErr || art_ == nullptr) {
      art_ = nullptr;
      throw StyleCreationError{"Can't create temp art"};
    }
  }
  ~TemporaryRectangle() {
    if (art_ != nullptr) sAIArt->DisposeArt(art_);
  }
  TemporaryRectangle(const TemporaryRectangle&) = delete;
  TemporaryRectangle& operator=(const TemporaryRectangle&) = delete;

  AIArtHandle Art() const { return art_; }

 private:
  AIArtHandle art_ = nullptr;
};

AIArtStyleHandle StyleOfRecord(GStyle record, AIArtStyleHandle named, bool replace) {
  StyleParserGuard namedParser;
  bool parseable = false;
  if (sAIArtStyleParser->NewParser(&namedParser.Handle()) != kNoErr ||
      sAIArtStyleParser->ParseStyle(namedParser.Handle(), named) != kNoErr ||
      sAIArtStyleParser->IsStyleParseable(namedParser.Handle(), &parseable) != kNoErr || !parseable)
    throw StyleCreationError{"Can't parse named style"};
  record.Normalize(namedParser.Handle());
  const UnlockLayersSublayersArt unlocked;
  const TemporaryRectangle rectangle;
  // Merged into an existing style, the record is added to that style's appearance.
  if (!replace) sAIArtStyle->SetArtStyle(rectangle.Art(), named);
  record.AddToArt(rectangle.Art(), replace, replace);
  StyleParserGuard built;
  AIArtStyleHandle style = nullptr;
  if (!ArtToParser(rectangle.Art(), built.Handle()) ||
      sAIArtStyleParser->CreateNewStyle(built.Handle(), &style) != kNoErr || style == nullptr)
    throw StyleCreationError{"Can't parse temp art"};
  return style;
}

// The named style takes the record's appearance; a named style this made goes again when a later
// step fails.
void StyleFromRecord(const GStyle& record, const std::string& name, std::optional<AIArtStyleHandle> named,
                     bool replace) {
  AIArtStyleHandle created = nullptr;
  try {
    if (!named) {
      created = CreateNamed(EmptyStyle(), name);
      named = created;
      replace = true;
    }
    Redefine(*named, StyleOfRecord(record, *named, replace));
  } catch (...) {
    if (created != nullptr) sAIArtStyle->RemoveNamedArtStyle(created, 0);
    throw;
  }
}

}  // namespace

Reply TolvUtilsPlugin::CreateGraphicStyle(const Request& requestText) {
  const json& request = ParseRequest(requestText);
  json reply = StartReply(request, "createGraphicStyle");
  const auto tagSearch = ReadPresent<std::string>(request, "tagSearch", "");
  reply["tagSearch"] = tagSearch;
  const bool replace = ReadPresent<bool>(request, "replace", false);
  const auto name = ReadPresent<std::string>(request, "styleName", "");
  const TakeBackPoint start;
  try {
    if (name.empty()) throw StyleCreationError{"No style name"};
    const std::optional<AIArtStyleHandle> named = ExistingNamedStyle(name);
    const std::vector<AIArtHandle> found = SearchTaggedArt(tagSearch);
    if (!found.empty()) {
      StyleFromArt(found.front(), name, named, replace);
    } else if (!request.contains("newStyle")) {
      throw StyleCreationError{"No definition of a new style"};
    } else {
      const std::optional<GStyle> record = ReadStyleRecord(request.at("newStyle"));
      if (!record) throw StyleCreationError{"Can't read the new style"};
      StyleFromRecord(*record, name, named, replace);
    }
  } catch (const StyleCreationError& error) {
    // Nothing is made: the temporary rectangle, the layers opened for it and a named style made
    // on the way leave no step in the history.
    start.TakeBack();
    reply["error"] = error.sentence;
  }
  return DumpReply(reply);
}
