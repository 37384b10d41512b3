#include "Expansion.h"

#include "AIArt.h"
#include "AIArtConverter.h"
#include "AIArtStyle.h"
#include "AIExpand.h"
#include "ArtEnumeration.h"
#include "ArtTrees.h"
#include "Envelopes.h"
#include "base/NestingLimit.h"

namespace {

constexpr int32_t kEnvelopeExpansion = kExpandEnvelopes | kExpandLockedArt;
constexpr int32_t kSymbolExpansion = kExpandSymbolInstances | kExpandLockedArt;
constexpr int32_t kExpansionSteps = 2;

// Back to front, so that art inside an object is expanded before the object.
void ExpandEach(const std::vector<AIArtHandle>& objects) {
  for (auto art = objects.rbegin(); art != objects.rend(); ++art) {
    if (IsEnvelope(*art)) RefuseTooDeep(sAIExpand->Expand(*art, kEnvelopeExpansion, kExpansionSteps));
    else if (IsArtOfType(*art, kSymbolArt)) RefuseTooDeep(sAIExpand->Expand(*art, kSymbolExpansion, kExpansionSteps));
  }
}

}  // namespace

// Expanding a symbol can bring out further symbol instances: passes go on while the document
// keeps growing.
bool ExpandEnvelopesAndSymbols() {
  size_t before = 0;
  for (auto objects = GetAllObjects(false); objects.size() > before; objects = GetAllObjects(false)) {
    before = objects.size();
    ExpandEach(objects);
  }
  return true;
}

bool ExpandTexts() {
  for (AIArtHandle art : GetAllObjects(false)) {
    if (!IsArtOfType(art, kTextFrameArt)) continue;
    AIArtHandle styled = nullptr;
    if (sAIArtStyle->GetStyledArt(art, &styled) == kNoErr && styled != nullptr)
      RefuseTooDeep(sAIArtConverter->ReplaceArtWithStyledArt(styled));
  }
  return true;
}
