// "AI Pathfinder Suite": boolean operations on the areas of the listed art (model/PathBooleans.h).
// The stand-in makes straight-segment results; empty results change nothing, and art without
// area (images, empty groups) is left where it is.
#include <algorithm>

#include "AIPathfinder.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "SuiteRegistry.h"
#include "model/ArtEditing.h"
#include "model/PaintOrder.h"
#include "model/ShapeResults.h"

namespace host {
namespace {

constexpr const char* kSuite = kAIPathfinderSuite.name;

// The listed art, live, editable and of one document, front-most first; or the error to answer.
AIErr ReadSources(const AIPathfinderData* data, std::vector<ArtObject*>& sources) {
  if (data == nullptr || data->arts == nullptr || data->artCount < 1) return kBadParameterErr;
  for (int32_t i = 0; i < data->artCount; ++i) {
    ArtObject* art = LiveArt(data->arts[i]);
    if (art == nullptr || art->IsLayerGroup()) return kInvalidHandleErr;
    if (!sources.empty() && art->document != sources.front()->document) return kBadParameterErr;
    if (!IsEditable(*art)) return kArtLockedErr;
    if (std::find(sources.begin(), sources.end(), art) == sources.end()) sources.push_back(art);
  }
  sources.front()->document->SortInDocumentOrder(sources);
  return kNoErr;
}

// The areas of the sources; sources without area (images, empty groups) take no part and stay.
std::vector<Polygons> TakeAreas(std::vector<ArtObject*>& sources) {
  std::vector<Polygons> areas;
  std::vector<ArtObject*> shaped;
  for (ArtObject* art : sources) {
    Polygons area = AreaOf(*art);
    if (area.empty()) continue;
    areas.push_back(std::move(area));
    shaped.push_back(art);
  }
  sources = std::move(shaped);
  return areas;
}

void DisposeAll(const std::vector<ArtObject*>& sources) {
  for (ArtObject* art : sources) DisposeArt(*art);
}

// The result takes the paint of the source whose shape it keeps and goes above the front-most.
AIErr ReplaceByArea(const char* function, AIPathfinderData* data, BooleanOp op, bool backFirst) {
  if (AIErr err = Fault(kSuite, function)) return err;
  std::vector<ArtObject*> sources;
  if (AIErr err = ReadSources(data, sources)) return err;
  std::vector<Polygons> areas = TakeAreas(sources);
  if (sources.empty()) return kNoErr;
  ArtObject* front = sources.front();
  if (backFirst) {
    std::rotate(sources.rbegin(), sources.rbegin() + 1, sources.rend());
    std::rotate(areas.rbegin(), areas.rbegin() + 1, areas.rend());
  }
  const Polygons result = Combine(areas, op);
  ArtObject* shape = MakeShape(*front->document, result, FirstStyleIn(*sources.front()), kPlaceAbove, front);
  if (shape != nullptr) DisposeAll(sources);
  return kNoErr;
}

// Pieces of every source (cut by `piece`) collected in a new group above the front-most.
template <typename Piece>
AIErr ReplaceByPieces(const char* function, AIPathfinderData* data, Piece piece) {
  if (AIErr err = Fault(kSuite, function)) return err;
  std::vector<ArtObject*> sources;
  if (AIErr err = ReadSources(data, sources)) return err;
  const std::vector<Polygons> areas = TakeAreas(sources);
  if (sources.empty()) return kNoErr;
  DocumentObject& document = *sources.front()->document;
  ArtObject* group = nullptr;
  if (AIErr err = NewArt(document, ArtKind::Group, kPlaceAbove, sources.front(), &group)) return err;
  for (size_t i = 0; i < sources.size(); ++i)
    MakeShape(document, piece(areas, i), FirstStyleIn(*sources[i]), kPlaceInsideOnBottom, group);
  if (group->firstChild == nullptr) return DisposeArt(*group);  // no piece: nothing changes
  DisposeAll(sources);
  data->result = group;
  return kNoErr;
}

// What is left of source i once the sources from `first` up to it are taken away.
Polygons UncoveredPart(const std::vector<Polygons>& areas, size_t first, size_t i) {
  std::vector<Polygons> shapes{areas[i]};
  shapes.insert(shapes.end(), areas.begin() + static_cast<std::ptrdiff_t>(first),
                areas.begin() + static_cast<std::ptrdiff_t>(i));
  return Combine(shapes, BooleanOp::Subtract);
}

Polygons VisiblePart(const std::vector<Polygons>& areas, size_t i) { return UncoveredPart(areas, 0, i); }

// The front-most source cuts the visible parts of the others and is itself dropped.
Polygons CroppedPart(const std::vector<Polygons>& areas, size_t i) {
  if (i == 0) return {};
  return Combine({UncoveredPart(areas, 1, i), areas.front()}, BooleanOp::Intersect);
}

AIErr Unite(AIPathfinderData* data, AIPathfinderMessage*) {
  return ReplaceByArea("Unite", data, BooleanOp::Unite, false);
}
AIErr Intersect(AIPathfinderData* data, AIPathfinderMessage*) {
  return ReplaceByArea("Intersect", data, BooleanOp::Intersect, false);
}
AIErr Exclude(AIPathfinderData* data, AIPathfinderMessage*) {
  return ReplaceByArea("Exclude", data, BooleanOp::Exclude, false);
}
AIErr BackMinusFront(AIPathfinderData* data, AIPathfinderMessage*) {
  return ReplaceByArea("BackMinusFront", data, BooleanOp::Subtract, true);
}
AIErr FrontMinusBack(AIPathfinderData* data, AIPathfinderMessage*) {
  return ReplaceByArea("FrontMinusBack", data, BooleanOp::Subtract, false);
}
AIErr Trim(AIPathfinderData* data, AIPathfinderMessage*) {
  return ReplaceByPieces("Trim", data, VisiblePart);
}
AIErr Crop(AIPathfinderData* data, AIPathfinderMessage*) {
  return ReplaceByPieces("Crop", data, CroppedPart);
}
// Divide, merge and outline need the planar arrangement of all edges; the stand-in refuses them.
AIErr Divide(AIPathfinderData*, AIPathfinderMessage*) {
  if (AIErr err = Fault(kSuite, "Divide")) return err;
  return kUnhandledMsgErr;
}
AIErr Merge(AIPathfinderData*, AIPathfinderMessage*) {
  if (AIErr err = Fault(kSuite, "Merge")) return err;
  return kUnhandledMsgErr;
}
AIErr Outline(AIPathfinderData*, AIPathfinderMessage*) {
  if (AIErr err = Fault(kSuite, "Outline")) return err;
  return kUnhandledMsgErr;
}

const AIPathfinderSuite kPathfinderSuite = {
    Unite, Intersect, Exclude, BackMinusFront, FrontMinusBack,
    Divide, Trim,     Merge,   Crop,           Outline,
};

}  // namespace

void RegisterPathfinderSuites(SuiteRegistry& registry) { registry.Register(kAIPathfinderSuite, &kPathfinderSuite); }

}  // namespace host
