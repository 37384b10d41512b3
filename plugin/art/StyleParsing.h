// The art style of an object taken apart by a host style parser, which the guard disposes.
#pragma once

#include "sdk/AITypes.h"
#include "suites/AIArtStyleParser.h"

class ParsedStyle {
 public:
  explicit ParsedStyle(AIArtHandle art);
  ~ParsedStyle();
  ParsedStyle(const ParsedStyle&) = delete;
  ParsedStyle& operator=(const ParsedStyle&) = delete;

  // The style was read and parsed.
  bool Ready() const { return parsed_; }
  AIStyleParser Parser() const { return parser_; }
  bool RemoveEffects() const;
  // Makes a new style from the parser and sets it on the art.
  bool SetOn(AIArtHandle art) const;

 private:
  AIStyleParser parser_ = nullptr;
  bool parsed_ = false;
};
