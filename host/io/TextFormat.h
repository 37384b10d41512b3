// The text features of the native format: character runs, paragraphs and named styles.
//
// Character features: "font" (PostScript name), "size", "fill" and "stroke" (a colour, false when
// switched off, true when switched on without a colour), "strokeWidth", "leading", "autoLeading",
// "direction" (0-2), "baseline" (0-2), "strikethrough" (0-2), "underline" (0-2), "lineJoin" (0-2),
// "overprintFill", "overprintStroke", "tracking", "kerning" (0-3), "baselineShift",
// "horizontalScale", "verticalScale", "rotation", "language" (0-62). A run adds "length" and
// "style" (a named character style). Paragraph features: "composer" (0-2), "direction" (0-1),
// "justification" (0-6), "firstLineIndent", "everyLineComposer", "defaultCharacters" (character
// features); a paragraph adds "style" (a named paragraph style).
#pragma once

#include <functional>

#include "CheckedJson.h"
#include "JsonWriter.h"
#include "model/Document.h"

namespace host::io {

// The story's "characters" runs, which must cover its text; absent: none assigned.
CharRuns ReadCharacterRuns(const Json& frame, int32_t length, const Place& where, const DocumentObject& document);
// The story's "paragraphs": features and named styles, one object per paragraph from the first.
void ReadParagraphs(const Json& frame, StoryObject& story, const Place& where);
// The document's "characterStyles" and "paragraphStyles".
TextStyles ReadTextStyles(const Json& root, const DocumentObject& document);

// Writes a colour under a key (the document writer's form).
using ColorWriter = std::function<void(const char* key, const Color& color)>;

void WriteCharacterRuns(JsonWriter& json, const CharRuns& runs, const ColorWriter& color);
void WriteParagraphs(JsonWriter& json, const StoryObject& story, const ColorWriter& color);
void WriteTextStyles(JsonWriter& json, const TextStyles& styles, const ColorWriter& color);

}  // namespace host::io
