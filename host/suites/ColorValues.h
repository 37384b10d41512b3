// How colours cross the suites: the model's colours as host colours and back. Host side only.
#pragma once

#include <optional>

#include "AIColor.h"
#include "model/Document.h"

namespace host {

AIColor ToAIColor(const Color& color);
// nullopt for a colour the document can't hold: a value outside 0 to 1 (a tint included), or a
// custom colour, pattern or gradient that is not a live resource of the document.
std::optional<Color> FromAIColor(const AIColor& color, const DocumentObject& document);

}  // namespace host
