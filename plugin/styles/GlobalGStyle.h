// The global style record: four switches the host keeps per paint field that the object-attribute
// requests treat as one value of the whole object (fill and stroke overprint, the even-odd rule,
// the stroke alignment), read from JSON and from art, written as JSON and applied to art.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "AIArt.h"

// The host's alignment number of each name is its index.
inline constexpr std::array<const char*, 3> kStrokeAlignNames = {"Center", "Inside", "Outside"};

struct GlobalGStyle {
  std::optional<bool> overprintFill;
  std::optional<bool> overprintStroke;
  std::optional<bool> evenOdd;
  std::optional<int32_t> strokeAlign;  // 0 centred, 1 inside, 2 outside

  GlobalGStyle() = default;
  // A switch that is not a boolean is the JSON library's type error; a "strokeAlign" that is not
  // one of the names (exact) is ignored.
  explicit GlobalGStyle(const nlohmann::json& json);
  // The switches on which all paint fields of the art's appearance agree; nothing set when it has
  // none or can't be read. A switch that nothing contradicts holds: an appearance without fills
  // overprints its fills, one without strokes overprints them and centres them.
  explicit GlobalGStyle(AIArtHandle art);

  // The set switches; JSON null when none is.
  nlohmann::json WriteJson() const;
  // Writes the set switches into every paint field of the art's appearance; overprint reaches the
  // characters of a text frame's story too. Host failures leave the art (or the paint field) as
  // it was.
  void AddToArt(AIArtHandle& art) const;
};
