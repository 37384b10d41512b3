// The paint field record: one fill or stroke of an appearance with its colour, stroke settings,
// blend and live effects, between JSON and the host's style parser; also a search pattern over
// parser paint fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AIArtStyleParser.h"
#include "BlendField.h"
#include "Effect.h"
#include "PFieldColor.h"
#include "PFieldStroke.h"
#include "PartialPFieldColor.h"

struct PField {
  bool visible = true;
  bool isFill = true;
  bool isFillSet = true;
  PFieldColor color;
  PartialPFieldColor partialColor;  // the "color" keys given, for edits
  bool colorSet = false;
  PFieldStroke pFieldStroke;
  bool pFieldStrokeSet = false;
  std::vector<Effect> pfEffects;
  bool pfEffectsSet = false;
  std::string mode;
  bool modeSet = false;
  int32_t pfIndex = 0;  // among all paint fields, from 0
  bool pfIndexSet = false;
  int32_t fillIndex = 0;  // among the fills, from 0
  bool fillIndexSet = false;
  int32_t strokeIndex = 0;  // among the strokes, from 0
  bool strokeIndexSet = false;
  BlendField blend;
  std::optional<bool> overprint;
  std::optional<bool> evenOdd;
  std::optional<PFieldColor> fillSourceColor;    // never in JSON
  std::optional<PFieldColor> strokeSourceColor;  // never in JSON

  // The empty record: a visible fill that gives nothing else.
  PField() = default;
  // `found` is the record's Present test, false too when an index is not a number or its colour,
  // stroke record or effect list doesn't read. Another wrongly typed key stops the keys after it.
  // An index beyond the 32-bit range throws IntegerOutOfRange.
  PField(const nlohmann::json& json, bool& found);
  explicit PField(AIParserPaintField const& field);

  nlohmann::json WriteJson() const { return WriteDocument(*this); }
  void Write(JsonOut& out) const;
  // The record gives anything beyond blend, indexes, overprint and even-odd.
  bool Present() const;
  // The record can become a new paint field.
  bool Check() const;
  // The paint field matches this record taken as a search pattern.
  bool Found(AIParserPaintField field) const;
  // Every effect name of the list is among this record's effect names.
  bool FindEffects(const std::vector<Effect>& effects) const;
  // A new parser paint field of the record (its effects not included); false when Check fails.
  bool MakeAIPaintField(AIParserPaintField& out) const;

  // Editing the parser's paint field at a position, counted from 0 (PFieldEditing.cpp).
  // A copy whose effect modes are resolved against the effects of that paint field.
  PField Normalize(int32_t position, AIStyleParser parser) const;
  // Lays the record over the paint field: colour (only what `partialColor` gives), overprint,
  // even-odd rule, visibility, stroke settings, blend and effects; turns it into the other kind
  // when `isFill` asks for it, keeping its effects. With `removeOtherEffects` the effects that no
  // entry of `pfEffects` addressed go. False, nothing changed, when there is no such paint field or
  // its paint can't be read.
  bool Edit(int32_t position, AIStyleParser parser, bool removeOtherEffects) const;
  // Adds, edits, replaces and removes the paint field's effects as `pfEffects` say, each entry
  // naming an effect by its place when the run began.
  void AddEffects(AIParserPaintField field, bool removeOtherEffects) const;
  // Inserts a new paint field made from the record at the position (-1: at the end), with its
  // effects in list order, as they are (no defaults added). False when the record fails its check
  // or the host makes or inserts no paint field.
  bool Add(int32_t position, AIStyleParser parser) const;
  // Takes the paint field at the position out of the parser; false when there is none or the host
  // refuses.
  static bool Remove(int32_t position, AIStyleParser parser);

 private:
  // The host colour an edit writes: the current one unless `partialColor` gives a key and makes
  // a colour from it.
  AIColor EditedColor(const AIColor& current, bool isFillField) const;
};

// The paint data of a new fill or stroke: eight copies of the largest finite double.
AIArtStylePaintData NewPaintData();
// Whether every distinct name of `wanted` is among the names of `present`.
bool HasEffectNames(const std::vector<Effect>& present, const std::vector<Effect>& wanted);
