#include "art/StyleParsing.h"

#include "suites/AIArtStyle.h"

ParsedStyle::ParsedStyle(AIArtHandle art) {
  AIArtStyleHandle style = nullptr;
  if (sAIArtStyle->GetArtStyle(art, &style) != kNoErr) return;
  if (sAIArtStyleParser->NewParser(&parser_) != kNoErr) {
    parser_ = nullptr;
    return;
  }
  bool parseable = false;
  parsed_ = sAIArtStyleParser->ParseStyle(parser_, style) == kNoErr &&
            sAIArtStyleParser->IsStyleParseable(parser_, &parseable) == kNoErr && parseable;
}

ParsedStyle::~ParsedStyle() {
  if (parser_ != nullptr) sAIArtStyleParser->DisposeParser(parser_);
}

bool ParsedStyle::RemoveEffects() const { return sAIArtStyleParser->RemoveAllEffects(parser_) == kNoErr; }

bool ParsedStyle::SetOn(AIArtHandle art) const {
  AIArtStyleHandle style = nullptr;
  return sAIArtStyleParser->CreateNewStyle(parser_, &style) == kNoErr &&
         sAIArtStyle->SetArtStyle(art, style) == kNoErr;
}
