// PSD and TIFF export through the host's raster export: the trimmed pixels become raster art of
// their own (moved over in bands, TrimmedRasterArt.h), scaled to the resolution, which the host
// writes; the file's resolution is then patched in place.
#include <nlohmann/json.hpp>

#include "AIArt.h"
#include "AIRasterExport.h"
#include "ExportRaster.h"
#include "ExportRasterImage.h"
#include "PatchFile.h"
#include "RasterBuffer.h"
#include "ResolutionPatching.h"
#include "TrimmedRasterArt.h"
#include "art/ArtScaling.h"
#include "art/ScaleMatrices.h"
#include "base/ContextScopes.h"
#include "styles/DictionaryRefGuard.h"

namespace {

// Tags that PatchResolution has RemoveIfdTags take out of the finished TIFF; a PSD never gets that
// step.
constexpr std::uint16_t kTiffXmpTag = 700;
constexpr std::uint16_t kTiffIptcTag = 33723;
constexpr std::uint16_t kTiffPhotoshopTag = 34377;
constexpr std::uint16_t kTiffExifTag = 34665;
constexpr std::int32_t kDefaultFileResolution = 72;
// The TIFF writer gets 0 for gray in place of kGrayOption; the other colour options go to the host
// under their own numbers.
constexpr std::int32_t kTiffGrayModel = 0;
constexpr std::int32_t kTiffAntiAliasOn = 2;
constexpr std::int32_t kTiffAntiAliasOff = 1;
// The longest side a PSD file holds.
constexpr std::uint64_t kLargestPsdSide = 30000;

// True only when the host stored the entry, so the fill functions can chain calls with && and stop
// at the first one refused.
bool SetInteger(AIDictionaryRef options, const char* key, std::int32_t value) {
  return sAIDictionary->SetIntegerEntry(options, DictionaryKey(key), value) == kNoErr;
}
bool SetBoolean(AIDictionaryRef options, const char* key, bool value) {
  return sAIDictionary->SetBooleanEntry(options, DictionaryKey(key), value) == kNoErr;
}

// The colour model and the anti-alias setting go to the host as ImageOptions holds them, without
// the translation FillTiffOptions makes. One refused entry makes the whole result false, and
// WriteWithHost then writes nothing.
bool FillPsdOptions(AIDictionaryRef options, const ImageOptions& image) {
  return SetInteger(options, "PSDColorModel", image.colorSpace) &&
         sAIDictionary->SetRealEntry(options, DictionaryKey("PSDResolution"), image.resolution) == kNoErr &&
         SetBoolean(options, "PSDWriteLayers", false) && SetInteger(options, "PSDAntiAlias", image.antiAlias) &&
         SetBoolean(options, "PSDMaxEditability", false) && SetBoolean(options, "PSDPreserveSpotColors", false);
}

// Anti-aliasing is turned into two values: an antiAlias of 0 becomes 1, and anything else, such as
// 1 or 3, becomes 2. No resolution is passed here, unlike for PSD; the TIFF gets its own from
// PatchResolution.
bool FillTiffOptions(AIDictionaryRef options, const ImageOptions& image) {
  const std::int32_t model = image.colorSpace == kGrayOption ? kTiffGrayModel : image.colorSpace;
  return SetInteger(options, "TIFFColorModel", model) &&
         SetBoolean(options, "TIFFLZWCompression", image.lzwCompression) &&
         SetInteger(options, "TIFFAntiAlias", image.antiAlias != 0 ? kTiffAntiAliasOn : kTiffAntiAliasOff);
}

// The host writes the art inside a context of the plug-in's own.
bool WriteWithHost(AIArtHandle art, const ai::FilePath& path, bool psd, const ImageOptions& image) {
  // The guard has to outlive the ExportRaster call, which reads the options through the handle it
  // holds.
  const DictionaryRefGuard options(NewDictionary());
  if (options.Get() == nullptr) return false;
  if (!(psd ? FillPsdOptions(options.Get(), image) : FillTiffOptions(options.Get(), image))) return false;
  InnerContext context;
  const AIErr written =
      sAIRasterExport->ExportRaster(art, &path, psd ? kRasterExportPSD : kRasterExportTIFF, options.Get());
  // Ended before the result is looked at, so a failed write leaves the context the same way as a
  // good one.
  context.Off();
  return written == kNoErr;
}

// The pixels without the margin as raster art above the raster, one pixel to 72 / resolution
// points from the raster's top-left corner.
AIArtHandle TrimmedArt(AIArtHandle raster, const ImageOptions& image, std::string& error) {
  const AIArtHandle art = TrimmedRasterArt(raster, error);
  if (art == nullptr) return nullptr;
  // The fixed point comes from the untrimmed raster, not from the trimmed art, so the corner that
  // stays in place is the raster's.
  AIRealRect bounds;
  if (sAIArt->GetArtTransformBounds(raster, nullptr, kNoStrokeBounds, &bounds) != kNoErr)
    return NoArt(error, "Can't get a raster bounding box");
  // At 144 pixels per inch the factor is 0.5, so trimmed art 600 pixels wide, at one point a
  // pixel, becomes 300 points wide.
  const double factor = 72 / image.resolution;
  if (!ScaleAllObjects({art}, CreateScaleMatrixWithStaticPoint(factor, factor, {bounds.left, bounds.top})))
    return NoArt(error, "Can't scale a trimmed art");
  return art;
}

// The file must already be written and closed by the host, since both patches work on it by path.
// For TIFF the tags are removed only after the resolution was patched, and a failure of either
// fails the export.
bool PatchResolution(const std::string& path, bool psd, std::uint32_t resolution, std::string& error) {
  if (psd) return PatchPsdResolution(path, resolution, error);
  return PatchTiffResolution(path, resolution, error) &&
         RemoveIfdTags(path, {kTiffXmpTag, kTiffIptcTag, kTiffPhotoshopTag, kTiffExifTag}, error);
}

}  // namespace

bool ExportPsdTiff(const nlohmann::json& job, const ai::FilePath& path, const std::string& format,
                   const AIDoubleRect& bounds, std::string& error) {
  if (format != "psd" && format != "tif") return PatchFailure(error, "File type isn't PSD or TIFF");
  const bool psd = format == "psd";
  std::optional<ImageOptions> options = ReadExportOptions(job, error);
  if (!options) return false;
  // Runs before the host rasterizes anything. A PSD 30001 pixels wide is refused for its side,
  // while a TIFF of that width is held only to the sample budget and the rasterizer's own limits.
  if (!CheckImageSize(*options, bounds, psd ? kLargestPsdSide : kNoSideLimit, kRasterBufferBudget, error)) return false;
  const AIArtHandle raster = options->RasteirzeCurentFile(bounds);
  if (raster == nullptr) return false;
  const AIArtHandle trimmed = TrimmedArt(raster, *options, error);
  if (trimmed == nullptr || !WriteWithHost(trimmed, path, psd, *options)) return false;
  std::int32_t resolution = kDefaultFileResolution;
  if (!ReadFileResolution(job, resolution)) return false;
  return PatchResolution(path.GetFullPath().as_UTF8(), psd, static_cast<std::uint32_t>(resolution), error);
}
