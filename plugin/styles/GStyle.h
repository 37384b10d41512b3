// The graphic style record: a whole appearance (effects before the paint fields, the fills and
// strokes, where the contents draw, effects after, and the style's blend) from a request, from
// the host's style parser or from art, written as JSON.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "AIArtStyleParser.h"
#include "BlendField.h"
#include "Effect.h"
#include "PField.h"
#include "StyleParserHelpers.h"

struct GStyle {
  std::vector<Effect> preEffects;
  // The request's paint fields, skip marks dropped: kept only when an edit object is among them,
  // as edits that name one field are merged from them.
  std::vector<nlohmann::json> paintFieldsJson;
  std::vector<PField> paintFields;
  std::optional<int32_t> contentsPosition;  // from 0; JSON counts from 1
  std::vector<Effect> postEffects;
  BlendField blend;
  bool blendSet = false;

  GStyle() = default;
  // `found` is false when a list or a paint field doesn't read. Input that is neither an object
  // nor null, or a list that isn't one, is the JSON library's type error.
  GStyle(const nlohmann::json& json, bool& found);
  explicit GStyle(AIStyleParser parser);
  // The art's current appearance; empty when its style can't be parsed.
  explicit GStyle(AIArtHandle art);

  // Null when nothing is set.
  nlohmann::json WriteJson() const { return WriteDocument(*this); }
  void Write(JsonOut& out) const;
  // Every distinct effect name of the list is among the pre-effects (post-effects).
  bool FindPreEffects(const std::vector<Effect>& effects) const;
  bool FindPostEffects(const std::vector<Effect>& effects) const;

  // Applying the record to art (GStyleApplying.cpp). Items name paint fields and effects by their
  // places in the appearance as it was before. With `replacePaintFields` the blend goes onto a new
  // blend's values and every paint field the record doesn't address goes; with `replaceEffects`
  // every effect before and after the paint fields that it doesn't address goes. A text frame's
  // text takes the style's first fill and stroke. False when the art's style can't be parsed or
  // set, or when the art ends with no paint field.
  bool AddToArt(AIArtHandle art, bool replacePaintFields, bool replaceEffects) const;
  // The same for one of many pieces of art, their styles parsed through `parsing`.
  bool AddToArt(AIArtHandle art, bool replacePaintFields, bool replaceEffects, ArtStyleParsing& parsing) const;
  // Resolves modes and indexes against the parser's appearance: edits of one paint field merged,
  // "addEdit" decided, added paint fields given a kind and a colour, indexes of the combined
  // effect list sorted before or after the paint fields.
  void Normalize(AIStyleParser parser);
  // Adds the normalised record to the parser. `applied` becomes the paint fields it put in or
  // edited, each with its final place in `pfIndex`.
  void AddToParser(AIStyleParser parser, bool replacePaintFields, bool replaceEffects,
                   std::vector<PField>& applied) const;
  // The same, for a caller that needs no account of the paint fields.
  void AddToParser(AIStyleParser parser, bool replacePaintFields, bool replaceEffects) const;
  // Gives the art's strokes among the applied paint fields their alignments.
  static void AddStrokeProperties(AIArtHandle art, const std::vector<PField>& applied);
};

// The record of a request's style value; none when it is not an object (or null) or doesn't read.
std::optional<GStyle> ReadStyleRecord(const nlohmann::json& value);

// Whether an effect of the combined "effects" list goes before the paint fields.
bool IsPreEffectName(const std::string& name);
// Whether a paint field object of a request edits a field: its "mode" is "edit", "editRE",
// "addEdit" or "addEditRE".
bool IsEditObject(const nlohmann::json& object);
