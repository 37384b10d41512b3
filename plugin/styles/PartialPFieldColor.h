// The partial colour record: a change to a colour rather than a colour. Only the keys it gives
// change the colour it is merged into; a destination colour space may be asked for on top.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "AIColor.h"
#include "PFieldColor.h"

struct PartialPFieldColor {
  std::string swatchLibrary;
  std::string swatchName;
  bool spot = false;
  bool global = false;
  std::string colorSpace;  // canonical name; empty when not given
  std::array<int32_t, 4> channels{};
  int32_t customColorTint = 100;

  bool spotSet = false;
  bool globalSet = false;
  std::array<bool, 4> channelSet{};
  std::string destColorSpace;  // canonical name; empty when none was asked for
  bool customColorTintSet = false;

  PartialPFieldColor() = default;
  // Reads the partial JSON form; values that can't be used count as not given. "colorSpace",
  // "swatchName", "swatchLibrary" or "destColorSpace" of another type than text is the JSON
  // library's type error. Any value that is not an object gives nothing.
  explicit PartialPFieldColor(const nlohmann::json& json);
  // Every key of the colour given: spot and global, the channels its space has and, for a custom
  // colour, the tint; no destination space.
  explicit PartialPFieldColor(const PFieldColor& color);
  // As from the colour record of the host colour.
  explicit PartialPFieldColor(const AIColor& color);

  // The colour the given keys describe on their own; the default record when they describe none.
  PFieldColor ToPFieldColor(bool& found) const;
  // Only what was given.
  nlohmann::json WriteJson() const;
  // Whether the record changes anything of a colour besides naming a swatch.
  bool ColorElementsPresent() const;
  // Whether the record gives any key at all.
  bool Present() const;
  // The colour record's operations, on the colour the given keys describe on their own: the host
  // colour (kind none when they describe no colour; may change swatches as the record's does),
  // the range check, the comparison and the conversion, false when they describe no colour.
  AIColor IllustratorColor() const;
  bool Check() const;
  bool Found(const PFieldColor& other) const;
  bool ConvertColorSpace(const std::string& destination, PFieldColor& out) const;
  // The base with the given keys laid over it, a destination space converting the result. A
  // colour space outside the record's is BadInput.
  PFieldColor MergeToPFieldColor(const PFieldColor& base) const;
  // Merges the change into `current`, decides the swatch the result belongs to and makes its host
  // colour (which may create or update that swatch). `reference` gives the swatch to copy when
  // the change names a swatch the document lacks. `madeHostColor` is false when `hostColor` was
  // left untouched (a gradient or pattern without swatch, a failed copy of a swatch);
  // `mergedRecord` is false when the change copied a gradient or pattern swatch and `result` was
  // left untouched.
  void AddToPFieldColor(PFieldColor current, const PFieldColor& reference, PFieldColor& result, AIColor& hostColor,
                        bool& mergedRecord, bool& madeHostColor) const;
};
