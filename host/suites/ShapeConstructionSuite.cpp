// "AI Shape Construction Suite": new rectangles on top of the current layer.
#include <algorithm>

#include "AIShapeConstruction.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "model/ArtEditing.h"
#include "model/Edit.h"
#include "model/PathBooleans.h"
#include "runtime/SuiteRegistry.h"

namespace host {
namespace {

AIErr NewRect(AIReal top, AIReal left, AIReal bottom, AIReal right, bool reversed, AIArtHandle* newArt) {
  if (AIErr err = Fault(kAIShapeConstructionSuite.name, "NewRect")) return err;
  DocumentObject* document = CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  if (newArt == nullptr) return kBadParameterErr;
  // With top 100, left 0, bottom 50 and right 200, the corners are (0,100), (200,100), (200,50)
  // and (0,50), starting at the top left.
  Polygon corners{{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  // Leaving the first corner out keeps the start at the top left and turns just the direction: the
  // same rectangle then runs (0,100), (0,50), (200,50), (200,100).
  if (reversed) std::reverse(corners.begin() + 1, corners.end());
  ArtObject* path = nullptr;
  // A failure here returns before newArt is written, so the caller's handle keeps its old value.
  if (AIErr err = NewArt(*document, ArtKind::Path, kPlaceAboveAll, nullptr, &path)) return err;
  Set(document, path->As<PathContent>().segments, SegmentsOf(corners));
  Set(document, path->As<PathContent>().closed, true);
  *newArt = Handed(path);
  return kNoErr;
}

const AIShapeConstructionSuite kShapeConstructionSuite = {NewRect};

}  // namespace

void RegisterShapeConstructionSuites(SuiteRegistry& registry) {
  registry.Register(kAIShapeConstructionSuite, &kShapeConstructionSuite);
}

}  // namespace host
