// How colours and the simple paint cross the suites: the model's values as host values and back.
// Host side only.
#pragma once

#include <optional>

#include "AIColor.h"
#include "AIPathStyle.h"
#include "model/Document.h"

namespace host {

AIColor ToAIColor(const Color& color);
// nullopt for a colour the document can't hold: a value outside 0 to 1 (a tint included), or a
// custom colour, pattern or gradient that is not a live resource of the document.
std::optional<Color> FromAIColor(const AIColor& color, const DocumentObject& document);

// The simple paint (model/Paint.h) and back; nullopt for a colour the document can't hold or a
// negative or non-finite stroke width.
AIPathStyle ToAIPathStyle(const PathStyle& style);
std::optional<PathStyle> FromAIPathStyle(const AIPathStyle& style, const DocumentObject& document);

}  // namespace host
