// "AI Pathfinder Suite": boolean operations on the areas of the listed art (model/PathBooleans.h)
// and the pieces of their planar arrangement (model/PlanarFaces.h, model/FaceEdges.h). The
// stand-in makes straight-segment results; empty results change nothing, art without area
// (images, empty groups) is left where it is, and art beyond the grid of the area operations is
// refused before anything changes.
#include <algorithm>
#include <optional>

#include "AIPathfinder.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "WholeChange.h"
#include "model/ArtEditing.h"
#include "model/FaceEdges.h"
#include "model/PaintOrder.h"
#include "model/PlanarFaces.h"
#include "model/ShapeResults.h"
#include "runtime/SuiteRegistry.h"

namespace host {
namespace {

constexpr const char* kPathfinderSuiteName = kAIPathfinderSuite.name;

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

// The listed art that has area, and its areas; art without area (images, empty groups) takes no
// part and stays. kBadParameterErr when a source lies beyond the grid of the area operations.
AIErr ReadShapes(const AIPathfinderData* data, std::vector<ArtObject*>& sources, std::vector<Polygons>& areas) {
  if (AIErr err = ReadSources(data, sources)) return err;
  std::vector<ArtObject*> shaped;
  for (ArtObject* art : sources) {
    std::optional<Polygons> area = AreaOf(*art);
    if (!area) return kBadParameterErr;
    if (area->empty()) continue;
    areas.push_back(std::move(*area));
    shaped.push_back(art);
  }
  sources = std::move(shaped);
  return kNoErr;
}

void DisposeAll(const std::vector<ArtObject*>& sources) {
  for (ArtObject* art : sources) host::DisposeArt(*art);
}

// The result takes the paint of the source whose shape it keeps and goes above the front-most.
AIErr ReplaceByAreaOnce(const char* function, AIPathfinderData* data, BooleanOp op, bool backFirst) {
  if (AIErr err = Fault(kPathfinderSuiteName, function)) return err;
  std::vector<ArtObject*> sources;
  std::vector<Polygons> areas;
  if (AIErr err = ReadShapes(data, sources, areas)) return err;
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

// Fills the group with the pieces cut from the sources' areas; paints[i] is source i's paint.
using PieceMaker = void (*)(const std::vector<Polygons>& areas, const std::vector<PathStyle>& paints, ArtObject& group);

// The pieces collected in a new group above the front-most source.
AIErr ReplaceByPiecesOnce(const char* function, AIPathfinderData* data, PieceMaker makePieces) {
  if (AIErr err = Fault(kPathfinderSuiteName, function)) return err;
  std::vector<ArtObject*> sources;
  std::vector<Polygons> areas;
  if (AIErr err = ReadShapes(data, sources, areas)) return err;
  if (sources.empty()) return kNoErr;
  std::vector<PathStyle> paints;
  paints.reserve(sources.size());
  for (ArtObject* source : sources) paints.push_back(FirstStyleIn(*source));
  ArtObject* group = nullptr;
  if (AIErr err = NewArt(*sources.front()->document, ArtKind::Group, kPlaceAbove, sources.front(), &group)) return err;
  makePieces(areas, paints, *group);
  if (group->firstChild == nullptr) return host::DisposeArt(*group);  // no piece: nothing changes
  DisposeAll(sources);
  data->result = Handed(group);
  return kNoErr;
}

AIErr ReplaceByArea(const char* function, AIPathfinderData* data, BooleanOp op, bool backFirst) {
  return WholeOrNothing([&] { return ReplaceByAreaOnce(function, data, op, backFirst); });
}

AIErr ReplaceByPieces(const char* function, AIPathfinderData* data, PieceMaker makePieces) {
  return WholeOrNothing([&] { return ReplaceByPiecesOnce(function, data, makePieces); });
}

void AddShape(ArtObject& group, const Polygons& area, const PathStyle& paint) {
  MakeShape(*group.document, area, paint, kPlaceInsideOnBottom, &group);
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

using PartOfSource = Polygons (*)(const std::vector<Polygons>& areas, size_t i);

// Each source's part as `part` cuts it out of the areas.
std::vector<Polygons> PartsOf(const std::vector<Polygons>& areas, PartOfSource part) {
  std::vector<Polygons> parts;
  for (size_t i = 0; i < areas.size(); ++i) parts.push_back(part(areas, i));
  return parts;
}

void AddParts(ArtObject& group, const std::vector<Polygons>& parts, const std::vector<PathStyle>& paints) {
  for (size_t i = 0; i < parts.size(); ++i) AddShape(group, parts[i], paints[i]);
}

void TrimPieces(const std::vector<Polygons>& areas, const std::vector<PathStyle>& paints, ArtObject& group) {
  AddParts(group, PartsOf(areas, VisiblePart), paints);
}

void CropPieces(const std::vector<Polygons>& areas, const std::vector<PathStyle>& paints, ArtObject& group) {
  AddParts(group, PartsOf(areas, CroppedPart), paints);
}

void AddFaces(ArtObject& group, const std::vector<Face>& faces, const std::vector<PathStyle>& paints) {
  for (const Face& face : faces) AddShape(group, face.area, paints[face.source]);
}

void DividePieces(const std::vector<Polygons>& areas, const std::vector<PathStyle>& paints, ArtObject& group) {
  AddFaces(group, DivideIntoFaces(areas), paints);
}

// For each source, the front-most source with the same fill (itself when none is in front).
std::vector<size_t> SameFillGroups(const std::vector<PathStyle>& paints) {
  std::vector<size_t> groups;
  for (const PathStyle& paint : paints) {
    const auto same = [&](const PathStyle& other) { return other.fill == paint.fill; };
    groups.push_back(static_cast<size_t>(std::find_if(paints.begin(), paints.end(), same) - paints.begin()));
  }
  return groups;
}

// The visible parts, as trim leaves them, united where they share a fill.
void MergePieces(const std::vector<Polygons>& areas, const std::vector<PathStyle>& paints, ArtObject& group) {
  AddFaces(group, MergeByGroup(PartsOf(areas, VisiblePart), SameFillGroups(paints)), paints);
}

// Outline lines are unfilled and stroked one point wide in their face's fill colour, so that
// they show the faces' colours as lines.
PathStyle OutlineStyle(const PathStyle& facePaint) { return PathStyle{{}, facePaint.fill, 1, false, {}}; }

void OutlinePieces(const std::vector<Polygons>& areas, const std::vector<PathStyle>& paints, ArtObject& group) {
  for (const EdgeRun& run : EdgesOf(DivideIntoFaces(areas)))
    MakeLine(*group.document, run.points, OutlineStyle(paints[run.source]), kPlaceInsideOnBottom, &group);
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
AIErr Divide(AIPathfinderData* data, AIPathfinderMessage*) { return ReplaceByPieces("Divide", data, DividePieces); }
AIErr Trim(AIPathfinderData* data, AIPathfinderMessage*) { return ReplaceByPieces("Trim", data, TrimPieces); }
AIErr Merge(AIPathfinderData* data, AIPathfinderMessage*) { return ReplaceByPieces("Merge", data, MergePieces); }
AIErr Crop(AIPathfinderData* data, AIPathfinderMessage*) { return ReplaceByPieces("Crop", data, CropPieces); }
AIErr Outline(AIPathfinderData* data, AIPathfinderMessage*) { return ReplaceByPieces("Outline", data, OutlinePieces); }

const AIPathfinderSuite kPathfinderSuite = {
    Unite, Intersect, Exclude, BackMinusFront, FrontMinusBack, Divide, Trim, Merge, Crop, Outline,
};

}  // namespace

void RegisterPathfinderSuites(SuiteRegistry& registry) { registry.Register(kAIPathfinderSuite, &kPathfinderSuite); }

}  // namespace host
