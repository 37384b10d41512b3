// The stroke record: what only a stroke paint field has beyond its colour (weight, dashes, cap,
// join, alignment, brush options, arrowheads, dash alignment), between JSON and a stroke paint
// field of the host's style parser. Every setting may be absent (not given).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AIArtStyleParser.h"
#include "AIDictionary.h"
#include "AISymbol.h"
#include "base/JsonOut.h"

struct PFieldStroke {
  std::optional<double> width;
  std::optional<std::vector<double>> dashVector;  // empty: solid
  std::optional<std::string> lineCap;             // "butt", "round", "projecting"
  std::optional<std::string> lineJoin;            // "miter", "round", "bevel"
  std::string strokeAlign;                        // "Inside" or "Outside"; empty: centred or not given
  std::string brushName;                          // only ever read from the host
  std::optional<bool> adjustCorners;
  std::optional<bool> flipAcross;
  std::optional<bool> flipAlong;
  std::optional<std::string> beginArrow;  // given and empty: no arrowhead
  std::optional<std::string> endArrow;
  std::optional<double> arrowBeginScale;
  std::optional<double> arrowEndScale;
  std::optional<std::string> arrowAlignment;  // "tipAtEnd", "attachmentPtAtEnd", "truncationPtAtEnd"
  std::optional<bool> dashAlignment;

  PFieldStroke() = default;
  // A value that is not an object gives nothing; a "dashVector" that is not a list of numbers is
  // the JSON library's type error.
  explicit PFieldStroke(const nlohmann::json& json);
  // A paint field that is not a stroke gives nothing.
  explicit PFieldStroke(AIParserPaintField field);

  // Null when nothing is given.
  nlohmann::json WriteJson() const { return WriteDocument(*this); }
  void Write(JsonOut& out) const;
  bool Present() const;
  // Whether the records agree on every setting both give; false when they share none.
  bool Found(const PFieldStroke& other) const;
  // Copies what this record gives into the target.
  void Merge(PFieldStroke& target) const;

  // Applies the record to a stroke paint field: edits it, or (edit off) makes a new stroke field
  // from the style and returns it through `field`. Failing steps end it silently.
  void MakePFStrokeStyle(AIParserPaintField& field, AIStrokeStyle& style, bool edit) const;
  // Writes the record into a stroke style and a stroke-parameter dictionary; false without a
  // dictionary or when the beautiful-stroke parameters can be neither read nor made. A width,
  // dash or arrowhead scale beyond the geometry limit throws GeometryOutOfRange first.
  bool SetStrokeParams(AIStrokeStyle& style, AIDictionaryRef params) const;
};

// The current document's symbol of the name, used as an arrowhead; when the document has none,
// the symbol of that name in the host's arrowhead preset file, brought into the document. Null
// when neither has one, and when any host step fails.
AISymbolHandle NameToPattern(const std::string& name);

// Keeps the finished stroke style in the stroke's parameters, under "StrokeStyle".
bool StoreStrokeStyle(AIDictionaryRef params, const AIStrokeStyle& style);
