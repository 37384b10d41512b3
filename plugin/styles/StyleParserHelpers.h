// Small operations around the host's style parser and art styles that the graphic-style records
// and requests share, and the skip filter of a graphic style record.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "AIArtStyleParser.h"

// Disposes the parser it holds when the scope ends; setting the handle to null hands it on.
class StyleParserGuard {
 public:
  explicit StyleParserGuard(AIStyleParser parser = nullptr) : parser_(parser) {}
  ~StyleParserGuard();
  StyleParserGuard(const StyleParserGuard&) = delete;
  StyleParserGuard& operator=(const StyleParserGuard&) = delete;

  AIStyleParser& Handle() { return parser_; }

 private:
  AIStyleParser parser_;
};

// A parser on the art's style, which the caller disposes; false (and a null parser) when the
// style can't be parsed.
bool ArtToParser(AIArtHandle art, AIStyleParser& parser);

// ArtToParser for many pieces of art in one request. The host gives most styles back unchanged
// when it makes them anew from their parse; such a style is remembered, so that the next art
// wearing it is parsed once instead of parsed, made anew and compared.
class ArtStyleParsing {
 public:
  bool ArtToParser(AIArtHandle art, AIStyleParser& parser);
  // Whether the last art parsed wears the very style the host makes of its parse: its parser,
  // set back unchanged, would leave the art as it is.
  bool LastArtKeepsItsStyle() const { return lastKeepsItsStyle_; }

 private:
  std::unordered_set<AIArtStyleHandle> remadeAsThemselves_;
  bool lastKeepsItsStyle_ = false;
};
// The guard's new parser holding the art's style as it is, usable; false when any step fails.
bool ParseArtStyle(AIArtHandle art, StyleParserGuard& parser);
// Makes a style from the parser and sets it on the art; the parser stays open.
bool ParserToArt(AIStyleParser parser, AIArtHandle art);
// Paint field position (from 0) to whether the field is a fill; what could be read.
std::map<int32_t, bool> GetFillStrokeMap(AIArtHandle art);
// Gives the art's n-th paint field the focus.
bool SetFocus(AIArtHandle art, uint32_t position);
// Gives the art's n-th paint field, a stroke, the alignment (0 centred, 1 inside, 2 outside): the
// focus, then the paint-style suite.
bool SetStrokeAlignmentAt(AIArtHandle art, uint32_t position, int32_t alignment);
// Whether the current document has a named graphic style of exactly this name.
bool GraphicStyleNameExists(const std::string& name);
// B's effects and paint fields after A's, as a new style.
bool MergeGraphicStyles(AIArtStyleHandle a, AIArtStyleHandle b, AIArtStyleHandle& merged);

// The list without the objects whose "skip" is true. A value that is not a list is the JSON
// library's type error.
bool SkipJSONVector(const nlohmann::json& list, nlohmann::json& out);
// The graphic style object with "skip" items dropped from "paintFields" (and each paint field's
// "pfEffects"), "preEffects", "postEffects" and "effects"; other keys copied. Null and empty
// values leave `out` untouched.
bool SkipPaintFieldsAndEffects(const nlohmann::json& style, nlohmann::json& out);
