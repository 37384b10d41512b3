// The layer record: the settable properties of one layer, read from a request's JSON or from a
// host layer and written onto a host layer. Only the properties that are set are written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "AITypes.h"

// A colour of a layer, each channel 0 to 255 (not checked).
struct LayerColor {
  int32_t red = 0;
  int32_t green = 0;
  int32_t blue = 0;
};

class Layer {
 public:
  Layer() = default;
  // The keys "newName", "color" (an object with all of "red", "green" and "blue"), "locked",
  // "visible", "template", "print", "preview" and "dimmedPercent" (-1 to 100; other values are
  // ignored). A present key of another JSON type throws the JSON library's type error.
  explicit Layer(const nlohmann::json& json);
  // Every property of the layer; a null layer gives an empty record, a failed query leaves its
  // property unset. The dimming is always set: -1 when placed images are not dimmed.
  explicit Layer(AILayerHandle layer);

  // Writes the set properties onto the layer in the order of the fields; nothing for a null
  // layer. The percentage is written only after dimming was switched on.
  void AddToLayer(AILayerHandle layer) const;

  std::optional<std::string> name;
  std::optional<LayerColor> color;
  std::optional<bool> locked;
  std::optional<bool> visible;
  std::optional<bool> isTemplate;
  std::optional<bool> print;
  std::optional<bool> preview;
  std::optional<int32_t> dimmedPercent;
};

// Puts the art on a new template layer above all layers: locked, placed images dimmed to 50%.
// Null for null art or on any host failure; a layer already made then stays in the document.
AILayerHandle MoveToTemplateLayer(AIArtHandle art);
