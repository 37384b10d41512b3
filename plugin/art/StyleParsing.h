// The art style of an object taken apart by a host style parser, which the guard disposes.
#pragma once

#include <optional>

#include "AIArtStyleParser.h"
#include "AITypes.h"

class ParsedStyle {
 public:
  explicit ParsedStyle(AIArtHandle art);
  ~ParsedStyle();
  ParsedStyle(const ParsedStyle&) = delete;
  ParsedStyle& operator=(const ParsedStyle&) = delete;

  // The style was read and parsed, and the parser understands it completely.
  bool Ready() const { return parsed_ && parseable_; }
  // The style was read and parsed, whether or not the parser understands it completely.
  bool Parsed() const { return parsed_; }
  AIStyleParser Parser() const { return parser_; }
  bool RemoveEffects() const;
  // Makes a new style from the parser and sets it on the art.
  bool SetOn(AIArtHandle art) const;

  // The number of paint fields (fills and strokes); nullopt when the parser can't count them.
  std::optional<int32_t> CountPaintFields() const;
  // The 0-based n-th paint field, or null when the parser can't give it.
  AIParserPaintField PaintField(int32_t index) const;
  bool RemovePaintField(int32_t index) const;

 private:
  AIStyleParser parser_ = nullptr;
  bool parsed_ = false;
  bool parseable_ = false;
};
