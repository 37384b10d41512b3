// How colours cross the suites: the model's colours as host colours and back. Host side only.
#pragma once

#include <optional>

#include "AIColor.h"
#include "model/Paint.h"

namespace host {

AIColor ToAIColor(const Color& color);
// nullopt for a colour the model can't hold: a kind without data here (pattern, gradient,
// custom) or a value outside 0 to 1.
std::optional<Color> FromAIColor(const AIColor& color);

}  // namespace host
