/*
 * Owns one host parser from construction to destruction and sends every read or change of the
 * style through it. The constructor may stop early, and Parsed and Ready tell how far it came.
 * RemoveEffects and RemovePaintField work on the parser; SetOn then makes a new style from it and
 * puts that on an object.
 */
#include "StyleParsing.h"

#include "AIArtStyle.h"

ParsedStyle::ParsedStyle(AIArtHandle art) {
  AIArtStyleHandle style = nullptr;
  if (sAIArtStyle->GetArtStyle(art, &style) != kNoErr) return;
  if (sAIArtStyleParser->NewParser(&parser_) != kNoErr) {
    // Keeps the destructor from disposing whatever a failed call left here.
    parser_ = nullptr;
    return;
  }
  // A failing check leaves the style unparsed: nothing can be said about it.
  parsed_ = sAIArtStyleParser->ParseStyle(parser_, style) == kNoErr &&
            sAIArtStyleParser->IsStyleParseable(parser_, &parseable_) == kNoErr;
}

ParsedStyle::~ParsedStyle() {
  if (parser_ != nullptr) sAIArtStyleParser->DisposeParser(parser_);
}

bool ParsedStyle::RemoveEffects() const { return sAIArtStyleParser->RemoveAllEffects(parser_) == kNoErr; }

bool ParsedStyle::SetOn(AIArtHandle art) const {
  AIArtStyleHandle style = nullptr;
  return sAIArtStyleParser->CreateNewStyle(parser_, &style) == kNoErr && sAIArtStyle->SetArtStyle(art, style) == kNoErr;
}

std::optional<int32_t> ParsedStyle::CountPaintFields() const {
  int32_t count = 0;
  if (sAIArtStyleParser->CountPaintFields(parser_, &count) != kNoErr) return std::nullopt;
  return count;
}

AIParserPaintField ParsedStyle::PaintField(int32_t index) const {
  AIParserPaintField field = nullptr;
  return sAIArtStyleParser->GetNthPaintField(parser_, index, &field) == kNoErr ? field : nullptr;
}

bool ParsedStyle::RemovePaintField(int32_t index) const {
  // The host removes a field by its handle, so an index that yields none ends in false.
  AIParserPaintField field = PaintField(index);
  return field != nullptr && sAIArtStyleParser->RemovePaintField(parser_, field, true) == kNoErr;
}
