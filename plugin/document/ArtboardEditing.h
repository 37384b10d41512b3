// The editArtboards request's keys and the board-level steps its modes share: where a new board
// goes, how added boards are named and how one board is edited with its art.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "AITypes.h"
#include "Artboard.h"
#include "ArtboardList.h"

struct EditArtboardsKeys {
  std::string mode;
  bool activate = false;
  bool includeArtwork = true;
  bool selectArtwork = false;
  std::string artboardName;
  int32_t artboardNumber = 0;  // from 1; 0 and below choose no board
  int32_t index = 0;           // from 1; 0 puts a new board after its model
  int32_t numberOfArtboards = 0;
  std::vector<int32_t> reorder;  // board numbers from 1, in layout order
  std::string units;
  double gap = 20;  // points; a given gap is converted from "units"
  std::string layout;
  int32_t rows = 0;
  int32_t columns = 0;
};

// Reads the keys in their order; a key of the wrong JSON type throws the library's type error.
EditArtboardsKeys ReadEditArtboardsKeys(const nlohmann::json& request);

// The rectangle moved right so that it starts the gap beyond the rightmost board whose vertical
// extent overlaps its own (touching edges don't); unmoved when none does. False when the board
// count can't be read.
bool GetNewArtboardPosition(const ai::ArtboardList& list, const AIDoubleRect& rect, double gap, AIDoubleRect& out);

// "name number": the name, a blank and the number in decimal.
std::string NameAndNumberToStr(const std::string& name, int number);

// Applies the record to the board at the index and writes it; then selects (`select`) the art
// that lay on the old rectangle, moves it (`include`) by the shift of the board's centre and
// makes the board the active one (`activate`). False when the board or its rectangle can't be
// read or a write is refused.
bool EditArtboard(const Artboard& record, int32_t index, bool include, bool activate, bool select);
