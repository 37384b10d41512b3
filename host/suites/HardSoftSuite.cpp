// "AI Hard Soft Suite": ruler coordinates of the active artboard to page coordinates.
#include "AIHardSoft.h"
#include "HostSuites.h"
#include "ModelHandles.h"

namespace host {
namespace {

AIErr ArtboardPointToDocument(const AIRealPoint* rulerPoint, AIRealPoint* pagePoint) {
  if (AIErr err = Fault(kAIHardSoftSuite.name, "ArtboardPointToDocument")) return err;
  DocumentObject* document = CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  const auto& artboards = document->artboards;
  const int32_t active = document->activeArtboard;
  if (rulerPoint == nullptr || pagePoint == nullptr || active < 0 || size_t(active) >= artboards.size())
    return kBadParameterErr;
  const Artboard& board = artboards[active];
  // The ruler origin is an offset from the board's top-left corner in ruler coordinates.
  const AIRealPoint origin{board.rect.left + board.rulerOrigin.h, board.rect.top - board.rulerOrigin.v};
  *pagePoint = {origin.h + rulerPoint->h, origin.v - rulerPoint->v};
  return kNoErr;
}

const AIHardSoftSuite kHardSoftSuite = {ArtboardPointToDocument};

}  // namespace

void RegisterHardSoftSuites(SuiteRegistry& registry) { registry.Register(kAIHardSoftSuite, &kHardSoftSuite); }

}  // namespace host
