// How colours and the simple paint cross the suites: the model's values as host values and back.
// Host side only.
#pragma once

#include <optional>

#include "AIColor.h"
#include "AIFillStrokeStyles.h"
#include "AIPathStyle.h"
#include "model/Document.h"

namespace host {

AIColor ToAIColor(const Color& color);
// nullopt for a colour the document can't hold: a value outside 0 to 1 (a tint included), or a
// custom colour, pattern or gradient that is not a live resource of the document.
std::optional<Color> FromAIColor(const AIColor& color, const DocumentObject& document);
// The same; without a document only colours that name no resource can be held.
std::optional<Color> FromAIColor(const AIColor& color, const DocumentObject* document);

// The simple paint (model/Paint.h) and back; nullopt for a colour the document can't hold or a
// negative or non-finite stroke width.
AIPathStyle ToAIPathStyle(const PathStyle& style);
std::optional<PathStyle> FromAIPathStyle(const AIPathStyle& style, const DocumentObject& document);

// How a stroke is drawn, and back; nullopt for a dash count outside 0 to 6.
AIStrokeStyle ToAIStrokeStyle(const Color& color, bool overprint, const StrokeStyle& stroke);
std::optional<StrokeStyle> FromAIStrokeStyle(const AIStrokeStyle& style);

// Fill and stroke style entries (model/Paint.h) and back, as FromAIColor and FromAIStrokeStyle.
AIFillStyle ToAIFillStyle(const FillStyleEntry& entry);
std::optional<FillStyleEntry> FromAIFillStyle(const AIFillStyle& style, const DocumentObject* document);
AIStrokeStyle ToAIStrokeStyle(const StrokeStyleEntry& entry);
std::optional<StrokeStyleEntry> FromAIStrokeStyle(const AIStrokeStyle& style, const DocumentObject* document);

}  // namespace host
