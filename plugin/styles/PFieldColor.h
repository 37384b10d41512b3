// The colour record: the one description of a colour that requests and replies use, with its JSON
// form, range check, comparisons and conversion between the process colour spaces.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "AIColor.h"
#include "base/JsonOut.h"

struct PFieldColor {
  std::string swatchLibrary;  // an open swatch library holding the swatch; empty: the document
  std::string swatchName;
  bool spot = false;
  bool global = false;
  std::string colorSpace = "None";
  int32_t channel_1 = 0;
  int32_t channel_2 = 0;
  int32_t channel_3 = 0;
  int32_t channel_4 = 0;
  int32_t customColorTint = 100;  // percent; 100 is full strength
  bool updateSwatches = false;    // kept with the record, never written

  PFieldColor() = default;
  // Reads the JSON form; `found` is false when the value describes no colour. A key of the
  // wrong type is the JSON library's type error; a colour space outside the record's is BadInput.
  // A "destColorSpace" converts the colour (silently kept as read when that fails).
  PFieldColor(nlohmann::json json, bool& found);
  // The record of a host colour: its space and values, the name of the document swatch that
  // holds it (any tint of a custom colour finds its swatch) and the first library holding a
  // swatch of that name (HostColors.cpp).
  explicit PFieldColor(const AIColor& color);
  // The record of the document swatch's colour; `found` is false (and the record meaningless)
  // when there is no such swatch or its colour can't be read.
  PFieldColor(const std::string& documentSwatchName, bool& found);

  nlohmann::json WriteJson() const { return WriteDocument(*this); }
  // Takes a colour space by any spelling the JSON form reads, clearing the channels it lacks; a
  // space outside the record's is BadInput.
  void SetSpace(const std::string& name);
  // What a "destColorSpace" does to the colour read: the document rule for spot, global and Lab
  // colours without a swatch, then the conversion (the colour kept as it is when that fails).
  void MoveToDestination(std::string destination);
  // The channels its space has, the others 0: what its JSON form gives.
  std::array<int32_t, 4> SpaceChannels() const;
  void SetChannelValues(const std::array<int32_t, 4>& values);
  void Write(JsonOut& out) const;
  bool Check() const;
  // Whether the other record describes the same colour (see the comparisons of the record).
  bool Found(const PFieldColor& other) const;
  // A copy in the destination space; false (and `out` unspecified) when the record fails its
  // check, a space can't be converted or the host refuses.
  bool ConvertColorSpace(const std::string& destination, PFieldColor& out) const;

  // The host colour of the record; kind none when it can't be made. May change the document's
  // swatches and custom colours (HostColors.cpp); some failures leave a sentence in `error`.
  AIColor IllustratorColor(std::string* error) const;
  // Fills every fill of the art's style with the host colour and empties its strokes.
  bool ApplyColorSimpleStyle(AIArtHandle& art, bool overprint) const;

  // Colour space and channels only.
  friend bool operator==(const PFieldColor& a, const PFieldColor& b);
  friend bool operator!=(const PFieldColor& a, const PFieldColor& b) { return !(a == b); }
};

// The record with the colour JSON object's keys laid over a copy of it; when the object names
// another process colour space, the copy is converted into that space first (kept as it is when
// that fails), so that channels not given keep the colour. Errors as the partial record's reading
// (a colour space outside the record's is BadInput).
PFieldColor AddJsonToPFColor(const PFieldColor& base, const nlohmann::json& color);

// The canonical spelling of a colour-space name (any letter case, "gray" for "Grayscale"), also
// "document" and "remove"; the empty text for an unknown name.
std::string NormalizeColorSpaceName(const std::string& name);

// "CMYK" when the current document's colour model is CMYK, else "RGB" (also when it can't be read).
std::string GetCurDocumentColorSpace();
