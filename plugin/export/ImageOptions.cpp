/*
 * Turns the raster options of a request into host rasterizer settings and makes rasters either
 * from chosen art or from all layers of the document. Both ways collect their art in a scoped host
 * art set, start from the same base settings and hand back a raster only if the set could also be
 * released. The way for chosen art adds two optional stages around the rasterizing: an invisible
 * margin rectangle that widens the bounds beforehand, and a clip group made from the art's outline
 * afterwards. Temporary art is disposed on the failing paths, so the document isn't left with
 * leftovers.
 */
#include "ImageOptions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "AIArt.h"
#include "AIArtSet.h"
#include "AIDocument.h"
#include "AILayer.h"
#include "AIRasterize.h"
#include "art/Appearance.h"
#include "art/ArtOrdering.h"
#include "art/ClipGroupMaking.h"
#include "art/ClipGroups.h"
#include "art/FiniteGeometry.h"
#include "art/LengthUnits.h"
#include "art/TagEntries.h"
#include "base/JsonReaders.h"
#include "base/NestingLimit.h"
#include "base/RequestKeys.h"

namespace {

// Maps the document's colour model to an option value; a failed query or another model gives no
// value, which makes the options unusable.
std::optional<int16_t> DocumentColorSpace() {
  int16_t model = -1;
  if (sAIDocument->GetDocumentColorModel(&model) != kNoErr) return std::nullopt;
  switch (model) {
    case kDocGrayColor: return kGrayOption;
    case kDocRGBColor: return kRgbOption;
    case kDocCMYKColor: return kCmykOption;
    default: return std::nullopt;
  }
}

// Names must match exactly: "rgb" isn't accepted. Only an empty name falls back to the document.
std::optional<int16_t> ColorSpaceOf(const std::string& name) {
  if (name.empty()) return DocumentColorSpace();
  if (name == "RGB") return kRgbOption;
  if (name == "CMYK") return kCmykOption;
  if (name == "Grayscale") return kGrayOption;
  return std::nullopt;
}

// A host art set that is released on every path; `Release` tells whether that worked.
class ArtSetScope {
 public:
  ArtSetScope() { made_ = sAIArtSet->NewArtSet(&set_) == kNoErr; }
  // Skips a set that `Release` has already given up, so it is never disposed twice.
  ~ArtSetScope() {
    if (set_ != nullptr) sAIArtSet->DisposeArtSet(&set_);
  }
  ArtSetScope(const ArtSetScope&) = delete;
  ArtSetScope& operator=(const ArtSetScope&) = delete;

  bool Made() const { return made_; }
  AIArtSet Get() const { return set_; }
  // Stops at the first object the host refuses; the ones added before it stay in the set.
  bool Add(const ArtList& arts) const {
    return std::all_of(arts.begin(), arts.end(),
                       [this](AIArtHandle art) { return sAIArtSet->AddArtToArtSet(set_, art) == kNoErr; });
  }
  bool Release() {
    const bool released = sAIArtSet->DisposeArtSet(&set_) == kNoErr;
    // Cleared even when the disposal failed, so the destructor doesn't try again.
    set_ = nullptr;
    return released;
  }

 private:
  AIArtSet set_ = nullptr;
  bool made_ = false;
};

// The invisible rectangle that widens the rasterized bounds by the offset: made just below the
// last object, unpainted, and added to the set. Null when the grown bounds are empty or a step
// fails; a rectangle made before a failing step is disposed again, so it never stays behind.
AIArtHandle AddMargin(const ArtSetScope& set, const ArtList& sorted, AIRealRect& bounds, double offset) {
  // The vertical axis points up, so growing adds to the top and subtracts from the bottom. Left 0,
  // top 100, right 50, bottom 0 with an offset of 10 become -10, 110, 60, -10. An offset of -30
  // would put left at 30 and right at 20, which the next check refuses.
  const AIRealRect grown{bounds.left - offset, bounds.top + offset, bounds.right + offset, bounds.bottom - offset};
  // Written as negated comparisons so that bounds that aren't numbers are refused as well.
  if (!(grown.right > grown.left) || !(grown.top > grown.bottom)) return nullptr;
  AIArtHandle margin = nullptr;
  if (NewRectWithinLimit(grown, false, &margin) != kNoErr || margin == nullptr) return nullptr;
  // The bounds are measured again from the set, margin included, and go to the caller only after
  // every step has worked; on failure the caller keeps its old ones.
  AIRealRect widened;
  if (sAIArt->ReorderArt(margin, kPlaceBelow, sorted.back()) != kNoErr || !SetNoneStyle(margin) || !set.Add({margin}) ||
      sAIRasterize->ComputeArtBounds(set.Get(), &widened, false) != kNoErr) {
    sAIArt->DisposeArt(margin);
    return nullptr;
  }
  bounds = widened;
  return margin;
}

// The art's outline over the raster as a clip group; the raster alone when that fails. The
// outline is made from copies of the art: their tags go, so that a search finds the art's tags
// only where the raster carries them.
AIArtHandle MaskRaster(AIArtHandle raster, const ArtList& arts) {
  const AIArtHandle outline = ArtToClippingPath(arts);
  if (outline == nullptr) return raster;
  SetTags(GetArtTree(outline), {}, true);
  if (RefuseTooDeep(sAIArt->ReorderArt(outline, kPlaceAbove, raster)) != kNoErr) {
    sAIArt->DisposeArt(outline);
    return raster;
  }
  const AIArtHandle group = CreateClipGroup(raster, outline);
  if (group != nullptr) return group;
  sAIArt->DisposeArt(outline);
  return raster;
}

AIRasterizeSettings BaseSettings(const ImageOptions& options) {
  AIRasterizeSettings settings;
  const int16_t opaqueType = options.colorSpace == kCmykOption   ? kRasterizeCMYK
                             : options.colorSpace == kGrayOption ? kRasterizeGrayscale
                                                                 : kRasterizeRGB;
  // Relies on each transparent raster type of the host lying four above its opaque counterpart.
  settings.type = static_cast<int16_t>(opaqueType + (options.transparentBackground ? 4 : 0));
  settings.resolution = options.resolution;
  settings.antialiasing = options.antiAlias != 0 ? kRasterizeAntialiasArt : kRasterizeAntialiasNone;
  settings.ccoptions = 0;
  return settings;
}

}  // namespace

ImageOptions::ImageOptions(const nlohmann::json& request, bool& ok) {
  // Set first, so that the early return for an unusable colour space reports failure.
  ok = false;
  const std::optional<int16_t> space = ColorSpaceOf(ReadPresent<std::string>(request, "colorSpace", ""));
  if (!space) return;
  colorSpace = *space;
  SafeReadFromJSON(request, "transparentBackground", transparentBackground);
  resolution = ReadPresent(request, "resolution", resolution);
  antiAlias = ReadPresent(request, "antiAlias", true) ? 2 : 0;
  preserveSpotColors = ReadPresent(request, "preserveSpotColors", preserveSpotColors);
  lzwCompression = ReadPresent(request, "lzwCompression", lzwCompression);
  double offset = 0;
  // The mere presence of a number switches masking on: an offset of 0 still masks the raster,
  // without widening it.
  if (SafeReadFromJSON(request, "clippingMaskOffset", offset)) {
    hasClippingMaskOffset = true;
    clippingMaskOffset = CurUnitsToPoints(offset, true);
  }
  ok = true;
}

AIArtHandle ImageOptions::RasterizeArt(const ArtList& arts) {
  const ArtList sorted = SortArtByPaintOrder(RemoveLeaves2(arts), false);
  if (sorted.empty()) return nullptr;
  ArtSetScope set;
  AIRealRect bounds;
  if (!set.Made() || !set.Add(sorted) || sAIRasterize->ComputeArtBounds(set.Get(), &bounds, false) != kNoErr)
    return nullptr;
  // Without a margin the bounds stay those of the art, and the raster is still made and masked.
  const AIArtHandle margin = hasClippingMaskOffset ? AddMargin(set, sorted, bounds, clippingMaskOffset) : nullptr;
  // The margin never outlives the rasterizing, whatever happens to it.
  const auto dropMargin = [margin] {
    if (margin != nullptr) sAIArt->DisposeArt(margin);
  };

  AIRasterizeSettings settings = BaseSettings(*this);
  settings.options = kRasterizeOptionsDontAlign | (preserveSpotColors ? kRasterizeOptionsSpotColorChannels : 0);
  settings.preserveSpotColors = preserveSpotColors;
  double scale = 1;
  // A failed query, or a scale that is zero, negative or not a number, counts as 1.
  if (sAIDocument->GetDocumentScale(&scale) != kNoErr || !(scale > 0)) scale = 1;
  resolution *= scale;
  // Points become pixels at 72 points to the inch. An object 7200 points wide at a resolution of
  // 300 would need 30000 pixels, so the resolution drops to 300 * 16383 / 30000 = 163.83. The
  // member itself is changed, so after the call it holds the resolution used.
  const double longerSide = std::max(bounds.right - bounds.left, bounds.top - bounds.bottom) * resolution / 72;
  if (longerSide > kLongestRasterSide) resolution *= kLongestRasterSide / longerSide;
  settings.resolution = resolution;

  AIArtHandle raster = nullptr;
  const AIErr rasterized =
      sAIRasterize->Rasterize(set.Get(), &settings, &bounds, kPlaceAbove, sorted.front(), &raster, nullptr);
  // The set goes before the margin that belongs to it, and both are gone before any result is
  // looked at, so each return below is free of them.
  const bool released = set.Release();
  dropMargin();
  if (rasterized != kNoErr || raster == nullptr) return nullptr;
  if (!released) {
    sAIArt->DisposeArt(raster);
    return nullptr;
  }
  // The mask is made from the art as passed in, not from the margin, so the outline follows the
  // objects and not the widened rectangle.
  return hasClippingMaskOffset ? MaskRaster(raster, arts) : raster;
}

// Uses the caller's bounds and the plain base settings: no document scale, no pixel cap, no margin
// and no mask.
AIArtHandle ImageOptions::RasteirzeCurentFile(const AIDoubleRect& bounds) {
  ArtSetScope set;
  if (!set.Made()) return nullptr;
  ArtList layerGroups;
  AILayerHandle layer = nullptr;
  for (AIErr err = sAILayer->GetFirstLayer(&layer); err == kNoErr && layer != nullptr;
       err = sAILayer->GetNextLayer(layer, &layer)) {
    AIArtHandle group = nullptr;
    if (sAIArt->GetFirstArtOfLayer(layer, &group) != kNoErr || group == nullptr) break;
    layerGroups.push_back(group);
  }
  if (layerGroups.empty() || !set.Add(layerGroups)) return nullptr;
  const AIRasterizeSettings settings = BaseSettings(*this);
  AIArtHandle raster = nullptr;
  if (sAIRasterize->Rasterize(set.Get(), &settings, &bounds, kPlaceAboveAll, nullptr, &raster, nullptr) != kNoErr ||
      raster == nullptr)
    return nullptr;
  // A raster whose set couldn't be released is disposed again and reported as a failure.
  if (set.Release()) return raster;
  sAIArt->DisposeArt(raster);
  return nullptr;
}
