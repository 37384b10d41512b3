// The drawing stage of a barcode request: the library's vector output becomes one new group of
// ordinary art at the origin, with a background rectangle, a group of bars and a group of
// human-readable texts, each part named and tagged as the request asks.
#pragma once

#include <array>
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "AITypes.h"
#include "art/TagEntries.h"
#include "styles/PFieldColor.h"
#include "styles/TextFeatures.h"

struct zint_symbol;

class BarcodeRender {
 public:
  struct Appearance {
    PFieldColor moduleColor;
    PFieldColor backgroundColor;
  };
  struct BarcodePart {
    std::string name;
    TagSet tags;
  };
  // Keyed by the names of partNames.
  using Parts = std::map<std::string, BarcodePart>;

  // The outer group, the bars, the background, the texts, and for QR Code the finder patterns
  // and the data modules inside the bars.
  static constexpr std::array<const char*, 6> partNames = {"Barcode", "Symbol", "Background", "Text", "Finder", "Data"};

  // Values of the wrong type keep their defaults; `ok` is always set. A part's tag that holds
  // U+0000 throws BadInput: no tag entry can store it.
  BarcodeRender(const nlohmann::json& request, bool& ok);

  // Draws the encoded symbol. True when at least one of background, bars and text was drawn: the
  // group is then in the document. False leaves no art.
  bool Render(const zint_symbol* symbol, AIArtHandle& group, AIArtHandle& background, AIArtHandle& bars,
              AIArtHandle& text) const;

  // Whether the encoded symbol, scaled, has a width and height within the geometry limit. True
  // when there is nothing to draw (Render then fails on its own).
  bool DrawsWithinLimit(const zint_symbol* symbol) const;

  const Parts& GetParts() const { return parts; }

  // The colour of the member `key` ({"color": colour record}), or the default colour text's.
  // False only when the default can't be read; a number beyond its integer's range throws
  // IntegerOutOfRange.
  static bool ReadColor(const nlohmann::json& request, const std::string& defaultColor, const std::string& key,
                        PFieldColor& out);

 private:
  AIArtHandle DrawBackgroundArt(const zint_symbol* symbol, AIArtHandle group) const;
  AIArtHandle DrawBarArt(const zint_symbol* symbol, AIArtHandle group) const;
  AIArtHandle DrawTextArt(const zint_symbol* symbol, AIArtHandle group) const;
  AIArtHandle DrawAdditionalTextArt(AIArtHandle group, AIArtHandle background, AIArtHandle bars) const;
  static AIArtHandle DrawString(AIArtHandle parent, AIRealPoint anchor, const TextFeatures& features,
                                const std::string& text);
  bool QRCodeSeparateFormatData(AIArtHandle bars, AIArtHandle& finder, AIArtHandle& data, double& moduleSize) const;
  AIArtHandle UniteQRFormat(AIArtHandle finder, double moduleSize) const;
  AIArtHandle DrawQRFormatSquare(AIArtHandle parent, AIRealPoint topLeft, double moduleSize) const;

  // A rectangle in the module colour, moved inside the parent on top; null (nothing left) on
  // failure.
  AIArtHandle DrawModuleRect(AIArtHandle parent, const AIRealRect& rect) const;
  // The art united into one shape, which carries its tags and is given the part's name again.
  AIArtHandle UnitePart(AIArtHandle art, const std::string& part) const;
  // Names the art after the part and writes the part's tags.
  void GivePart(AIArtHandle art, const std::string& part) const;
  // The drawing scale of the record's coordinates.
  double Scale(const zint_symbol* symbol) const;

  Appearance appearance;
  double scale = 1.0;
  TextFeatures textFeatures;
  bool uniteBars = false;
  bool uniteText = false;
  bool uniteFinder = false;  // read and kept; the finder patterns are always redrawn
  bool uniteData = false;    // read and kept; the data modules are always united
  std::string data;
  std::optional<bool> addHRT;
  bool fitWidth = false;
  Parts parts;
};
