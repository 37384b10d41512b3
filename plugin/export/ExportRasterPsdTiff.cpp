// PSD and TIFF export, band by band as the image is rasterized and straight into the file, which
// is written whole or not at all; the file's resolution is then patched in place.
#include <nlohmann/json.hpp>

#include "ExportRaster.h"
#include "ExportRasterEncoders.h"
#include "ExportRasterImage.h"
#include "PatchFile.h"
#include "RasterBands.h"
#include "ResolutionPatching.h"
#include "XmpMetadata.h"

namespace {

constexpr std::uint16_t kTiffXmpTag = 700;
constexpr std::uint16_t kTiffIptcTag = 33723;
constexpr std::uint16_t kTiffPhotoshopTag = 34377;
constexpr std::uint16_t kTiffExifTag = 34665;
constexpr std::int32_t kDefaultFileResolution = 72;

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
  if (!CheckImageSize(*options, bounds, psd ? kLargestPsdSide : kNoSideLimit, kBandedImageBudget, error)) return false;
  const std::string xmp = psd ? ReadXAP() : "";
  const auto encoderFor = [psd, &options, &xmp](const ImageSize& size, std::FILE* file) -> std::unique_ptr<RowEncoder> {
    if (psd) return std::make_unique<PsdRows>(size.width, size.height, *options, xmp, file);
    return std::make_unique<TiffRows>(size.width, size.height, *options, file);
  };
  if (!WriteBandedImage(*options, bounds, path, error, encoderFor)) return false;
  std::int32_t resolution = kDefaultFileResolution;
  if (!ReadFileResolution(job, resolution)) return false;
  return PatchResolution(path.GetFullPath().as_UTF8(), psd, static_cast<std::uint32_t>(resolution), error);
}
