/*
 * Reads art styles into host parsers, makes styles from parsers and puts them on art, and drops
 * skipped items from a style's JSON. Most style operations run through ParseInto, which fills a
 * StyleParserGuard; the guard disposes the parser on every way out unless its handle has been set
 * to null. A refusal by the host comes back as false, a null handle or a shorter result, while the
 * JSON filters let the library's type errors through.
 */
#include "StyleParserHelpers.h"

#include <utility>

#include "AIArtStyle.h"
#include "AIPaintStyle.h"

namespace {

AIArtStyleHandle StyleOfArt(AIArtHandle art) {
  AIArtStyleHandle style = nullptr;
  if (sAIArtStyle->GetArtStyle(art, &style) != kNoErr) return nullptr;
  return style;
}

// A new parser holding the parsed style, usable; false when any step fails.
bool ParseInto(StyleParserGuard& guard, AIArtStyleHandle style) {
  // The guard must come in empty, because NewParser writes over its handle without disposing an
  // earlier parser. When a later step fails, the new parser stays in the guard and goes with it.
  if (style == nullptr || sAIArtStyleParser->NewParser(&guard.Handle()) != kNoErr) return false;
  bool usable = false;
  return sAIArtStyleParser->ParseStyle(guard.Handle(), style) == kNoErr &&
         sAIArtStyleParser->IsStyleParseable(guard.Handle(), &usable) == kNoErr && usable;
}

AIArtStyleHandle NewStyleFrom(AIStyleParser parser) {
  AIArtStyleHandle style = nullptr;
  if (sAIArtStyleParser->CreateNewStyle(parser, &style) != kNoErr) return nullptr;
  return style;
}

bool IsSkipped(const nlohmann::json& item) {
  // The end iterator only stands in for a value that isn't an object and is never dereferenced.
  // Only a boolean true skips: 1 or the text "true" keeps the item.
  auto skip = item.is_object() ? item.find("skip") : item.end();
  return item.is_object() && skip != item.end() && skip->is_boolean() && skip->get<bool>();
}

nlohmann::json Filtered(const nlohmann::json& list) {
  nlohmann::json kept;
  SkipJSONVector(list, kept);
  return kept;
}

}  // namespace

StyleParserGuard::~StyleParserGuard() {
  if (parser_ != nullptr && sAIArtStyleParser != nullptr) sAIArtStyleParser->DisposeParser(parser_);
}

// The temporary remembers nothing between calls, so each call makes the style anew; for many
// pieces of art, one shared ArtStyleParsing saves that work.
bool ArtToParser(AIArtHandle art, AIStyleParser& parser) { return ArtStyleParsing().ArtToParser(art, parser); }

// The style is parsed, made anew and parsed again, so that the parser holds what the host makes
// of the art's style. When the host gives the art's own style back, the parser holds it already.
bool ArtStyleParsing::ArtToParser(AIArtHandle art, AIStyleParser& parser) {
  // Both answers are reset first, so that every early return leaves a null parser and no claim
  // left over from the previous art.
  parser = nullptr;
  lastKeepsItsStyle_ = false;
  if (art == nullptr) return false;
  StyleParserGuard guard;
  AIArtStyleHandle style = StyleOfArt(art);
  if (!ParseInto(guard, style)) return false;
  // If three pieces of art wear style S and the host remakes S as S, the first is parsed and
  // remade, and the other two are only parsed. A style that comes back different is not
  // remembered, so it is remade and parsed again each time.
  if (remadeAsThemselves_.count(style) == 0) {
    AIArtStyleHandle remade = NewStyleFrom(guard.Handle());
    if (remade == nullptr) return false;
    if (remade == style) remadeAsThemselves_.insert(style);
    else if (sAIArtStyleParser->ParseStyle(guard.Handle(), remade) != kNoErr) return false;
  }
  lastKeepsItsStyle_ = remadeAsThemselves_.count(style) != 0;
  // Nulling the guard's handle passes ownership to the caller; otherwise the guard would dispose
  // the parser being returned.
  parser = std::exchange(guard.Handle(), nullptr);
  return true;
}

bool ParseArtStyle(AIArtHandle art, StyleParserGuard& parser) {
  return art != nullptr && ParseInto(parser, StyleOfArt(art));
}

bool ParserToArt(AIStyleParser parser, AIArtHandle art) {
  AIArtStyleHandle style = NewStyleFrom(parser);
  return style != nullptr && sAIArtStyle->SetArtStyle(art, style) == kNoErr;
}

std::map<int32_t, bool> GetFillStrokeMap(AIArtHandle art) {
  std::map<int32_t, bool> fills;
  StyleParserGuard guard;
  int32_t count = 0;
  if (!ParseInto(guard, StyleOfArt(art)) || sAIArtStyleParser->CountPaintFields(guard.Handle(), &count) != kNoErr)
    return fills;
  for (int32_t n = 0; n < count; ++n) {
    AIParserPaintField field = nullptr;
    bool fill = false;
    // A field that can't be read leaves a gap instead of shifting later positions: with field 1 of
    // three unreadable, the keys are 0 and 2.
    if (sAIArtStyleParser->GetNthPaintField(guard.Handle(), n, &field) != kNoErr) continue;
    if (sAIArtStyleParser->IsFill(field, &fill) == kNoErr) fills[n] = fill;
  }
  return fills;
}

bool SetFocus(AIArtHandle art, uint32_t position) {
  AIArtStyleHandle style = StyleOfArt(art);
  StyleParserGuard guard;
  AIParserPaintField field = nullptr;
  AIArtStyleHandle focused = nullptr;
  // The art changes only in the last step, so a failure before it leaves the old style in place.
  return ParseInto(guard, style) &&
         sAIArtStyleParser->GetNthPaintField(guard.Handle(), static_cast<int32_t>(position), &field) == kNoErr &&
         sAIArtStyleParser->EditPaintFieldFocus(guard.Handle(), style, field, &focused) == kNoErr &&
         sAIArtStyle->SetArtStyle(art, focused) == kNoErr;
}

bool SetStrokeAlignmentAt(AIArtHandle art, uint32_t position, int32_t alignment) {
  // SetStrokeAlignment takes the art but no position, so the focus has to be on the field first.
  // The focus stays there afterwards, even if setting the alignment fails.
  return SetFocus(art, position) && sAIPaintStyle->SetStrokeAlignment(art, alignment) == kNoErr;
}

bool GraphicStyleNameExists(const std::string& name) {
  int32_t count = 0;
  if (sAIArtStyle->CountNamedArtStyles(&count) != kNoErr) return false;
  for (int32_t n = 0; n < count; ++n) {
    AIArtStyleHandle style = nullptr;
    ai::UnicodeString styleName;
    bool isDefault = false;
    if (sAIArtStyle->GetNthNamedArtStyle(n, &style) != kNoErr) continue;
    if (sAIArtStyle->GetArtStyleName(style, &styleName, &isDefault) != kNoErr) continue;
    if (styleName.as_UTF8() == name) return true;
  }
  return false;
}

bool MergeGraphicStyles(AIArtStyleHandle a, AIArtStyleHandle b, AIArtStyleHandle& merged) {
  StyleParserGuard guard;
  if (sAIArtStyleParser->NewParser(&guard.Handle()) != kNoErr) return false;
  // A is parsed before B is merged in, which puts A's parts first; swapping the two calls would
  // swap the order of the new style.
  if (sAIArtStyleParser->ParseStyle(guard.Handle(), a) != kNoErr) return false;
  if (sAIArtStyleParser->MergeStyleIntoParser(guard.Handle(), b) != kNoErr) return false;
  return sAIArtStyleParser->CreateNewStyle(guard.Handle(), &merged) == kNoErr;
}

bool SkipJSONVector(const nlohmann::json& list, nlohmann::json& out) {
  nlohmann::json kept = nlohmann::json::array();
  for (const nlohmann::json& item : list.get_ref<const nlohmann::json::array_t&>())
    if (!IsSkipped(item)) kept.push_back(item);
  // Moving the finished list only now lets `out` be the same object as `list`, and keeps `out` as
  // it was when the type error is thrown.
  out = std::move(kept);
  return true;
}

bool SkipPaintFieldsAndEffects(const nlohmann::json& style, nlohmann::json& out) {
  if (style.is_null() || style.empty()) return true;
  for (const auto& [key, value] : style.get_ref<const nlohmann::json::object_t&>()) {
    if (key == "paintFields") {
      // Skipped paint fields go first, so effects are filtered only in the fields that remain. The
      // work is done on a copy, and the source style keeps its items.
      nlohmann::json fields = Filtered(value);
      for (nlohmann::json& field : fields)
        if (field.is_object() && field.contains("pfEffects")) field["pfEffects"] = Filtered(field["pfEffects"]);
      out[key] = std::move(fields);
    } else if (key == "preEffects" || key == "postEffects" || key == "effects") {
      out[key] = Filtered(value);
    } else {
      out[key] = value;
    }
  }
  return true;
}
