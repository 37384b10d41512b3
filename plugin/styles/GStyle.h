// The graphic style record: a whole appearance (effects before the paint fields, the fills and
// strokes, where the contents draw, effects after, and the style's blend) from a request, from
// the host's style parser or from art, written as JSON.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "AIArtStyleParser.h"
#include "BlendField.h"
#include "Effect.h"
#include "PField.h"

struct GStyle {
  std::vector<Effect> preEffects;
  std::vector<nlohmann::json> paintFieldsJson;  // the request's paint fields, skip marks dropped
  std::vector<PField> paintFields;
  std::optional<int32_t> contentsPosition;  // from 0; JSON counts from 1
  std::vector<Effect> postEffects;
  BlendField blend;
  bool blendSet = false;

  GStyle() = default;
  // `found` is false when a list or a paint field doesn't read. Input that is neither an object
  // nor null, or a list that isn't one, is the JSON library's type error.
  GStyle(const nlohmann::json& json, bool& found);
  explicit GStyle(AIStyleParser parser);
  // The art's current appearance; empty when its style can't be parsed.
  explicit GStyle(AIArtHandle art);

  // Null when nothing is set.
  nlohmann::json WriteJson() const;
  // Every distinct effect name of the list is among the pre-effects (post-effects).
  bool FindPreEffects(const std::vector<Effect>& effects) const;
  bool FindPostEffects(const std::vector<Effect>& effects) const;
};

// Whether an effect of the combined "effects" list goes before the paint fields.
bool IsPreEffectName(const std::string& name);
