// "AI Raster Suite": the record and the samples of raster art, a tile at a time.
#include "AIRaster.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "model/Edit.h"
#include "model/PaintOrder.h"
#include "model/RasterTiles.h"
#include "runtime/SuiteRegistry.h"

namespace host {
namespace {

// The raster content behind a handle; an error for art that is not live raster art.
AIErr RasterOf(AIArtHandle handle, ArtObject*& art, RasterContent*& raster) {
  art = LiveArt(handle);
  if (art == nullptr) return kInvalidHandleErr;
  if (art->kind != ArtKind::Raster) return kBadParameterErr;
  raster = &art->As<RasterContent>();
  return kNoErr;
}

// The raster of a tile call, once the call and its slices and tile have passed their checks.
AIErr RasterOfTile(const char* function, AIArtHandle handle, const AIRasterSlice* artSlice, const AIRasterTile* tile,
                   const AIRasterSlice* workSlice, ArtObject*& art, RasterContent*& raster) {
  if (AIErr err = Fault(kAIRasterSuite.name, function)) return err;
  if (AIErr err = RasterOf(handle, art, raster)) return err;
  if (artSlice == nullptr || tile == nullptr || workSlice == nullptr) return kBadParameterErr;
  return CheckTile(raster->pixels, *artSlice, *tile, *workSlice);
}

// Replaces the raster's content as one undoable change, recorded under the content so that the
// tiles written right after it can join it.
void SetContent(ArtObject& art, RasterContent content) {
  RasterContent& field = art.As<RasterContent>();
  Apply(
      DocumentObject::OwnerOf(&art), [&field, other = std::move(content)]() mutable { std::swap(field, other); },
      &field);
}

AIErr GetRasterInfo(AIArtHandle handle, AIRasterRecord* record) {
  if (AIErr err = Fault(kAIRasterSuite.name, "GetRasterInfo")) return err;
  ArtObject* art = nullptr;
  RasterContent* raster = nullptr;
  if (AIErr err = RasterOf(handle, art, raster)) return err;
  if (record == nullptr) return kBadParameterErr;
  record->colorSpace = raster->pixels.space;
  record->bounds = {0, 0, static_cast<int32_t>(raster->pixels.width), static_cast<int32_t>(raster->pixels.height)};
  return kNoErr;
}

AIErr SetRasterInfo(AIArtHandle handle, const AIRasterRecord* record) {
  if (AIErr err = Fault(kAIRasterSuite.name, "SetRasterInfo")) return err;
  ArtObject* art = nullptr;
  RasterContent* raster = nullptr;
  if (AIErr err = RasterOf(handle, art, raster)) return err;
  if (record == nullptr || record->bounds.left != 0 || record->bounds.top != 0) return kBadParameterErr;
  if (record->bounds.right <= 0 || record->bounds.bottom <= 0) return kBadParameterErr;
  const auto width = static_cast<uint32_t>(record->bounds.right);
  const auto height = static_cast<uint32_t>(record->bounds.bottom);
  if (AIErr err = CheckRasterSize(record->colorSpace, width, height)) return err;
  if (!IsEditable(*art)) return kArtLockedErr;
  RasterContent content = *raster;
  const AIRealRect& rect = raster->placement.rect;
  content.placement.rect = {rect.left, rect.top, rect.left + width, rect.top - height};
  const size_t count = static_cast<size_t>(width) * height * static_cast<size_t>(RasterChannels(record->colorSpace));
  content.pixels = {record->colorSpace, width, height, NewSamples(count)};
  SetContent(*art, std::move(content));
  return kNoErr;
}

AIErr GetRasterTile(AIArtHandle handle, const AIRasterSlice* artSlice, const AIRasterTile* tile,
                    const AIRasterSlice* workSlice) {
  ArtObject* art = nullptr;
  RasterContent* raster = nullptr;
  if (AIErr err = RasterOfTile("GetRasterTile", handle, artSlice, tile, workSlice, art, raster)) return err;
  CopyToTile(raster->pixels, *artSlice, *tile, *workSlice);
  return kNoErr;
}

AIErr SetRasterTile(AIArtHandle handle, const AIRasterSlice* artSlice, const AIRasterTile* tile,
                    const AIRasterSlice* workSlice) {
  ArtObject* art = nullptr;
  RasterContent* raster = nullptr;
  if (AIErr err = RasterOfTile("SetRasterTile", handle, artSlice, tile, workSlice, art, raster)) return err;
  if (!IsEditable(*art)) return kArtLockedErr;
  // Tiles that follow the raster's last change within the request (new pixels filled a band at a
  // time) join its record, which brings back the content from before the whole series: samples
  // this art alone holds then change in place. Any other tile goes into a copy, and the record
  // keeps the block as it was.
  if (raster->pixels.samples.use_count() == 1 && ApplyJoined(DocumentObject::OwnerOf(art), raster, [&] {
        CopyFromTile(raster->pixels, *artSlice, *tile, *workSlice);
      }))
    return kNoErr;
  RasterContent content = *raster;
  content.pixels.samples = CopiedSamples(*raster->pixels.samples);
  CopyFromTile(content.pixels, *artSlice, *tile, *workSlice);
  SetContent(*art, std::move(content));
  return kNoErr;
}

const AIRasterSuite kRasterSuite = {GetRasterInfo, SetRasterInfo, GetRasterTile, SetRasterTile};

}  // namespace

void RegisterRasterSuites(SuiteRegistry& registry) { registry.Register(kAIRasterSuite, &kRasterSuite); }

}  // namespace host
