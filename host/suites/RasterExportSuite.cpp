// "AI Raster Export Suite": raster art written to PSD and TIFF files, atomically, a row at a time.
#include <cmath>
#include <optional>
#include <stdexcept>

#include "AIDictionary.h"
#include "AIRasterExport.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "io/AtomicFile.h"
#include "io/PsdWriter.h"
#include "io/TiffWriter.h"
#include "model/Geometry.h"
#include "runtime/SuiteRegistry.h"

namespace host {
namespace {

// The options of one export, read from the dictionary with their defaults.
struct ExportOptions {
  std::optional<int32_t> colorModel;
  std::optional<double> resolution;
  bool lzw = false;
};

// One entry of the dictionary: nullopt when it is absent; false when it has another type.
template <typename T>
bool ReadEntry(const DictionaryObject* options, const char* key, std::optional<T>& value) {
  if (options == nullptr) return true;
  const auto found = options->entries.find(key);
  if (found == options->entries.end()) return true;
  if (const T* typed = std::get_if<T>(&found->second)) value = *typed;
  return value.has_value();
}

// Entries read only for their type: they change nothing of flat pixels.
template <typename T>
bool CheckEntryTypes(const DictionaryObject* options, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    std::optional<T> ignored;
    if (!ReadEntry(options, key, ignored)) return false;
  }
  return true;
}

std::optional<ExportOptions> ReadPsdOptions(const DictionaryObject* options) {
  ExportOptions read;
  if (!ReadEntry(options, "PSDColorModel", read.colorModel) || !ReadEntry(options, "PSDResolution", read.resolution) ||
      !CheckEntryTypes<bool>(options, {"PSDWriteLayers", "PSDMaxEditability", "PSDPreserveSpotColors"}) ||
      !CheckEntryTypes<int32_t>(options, {"PSDAntiAlias"}))
    return std::nullopt;
  if (read.resolution && !(*read.resolution > 0 && std::isfinite(*read.resolution))) return std::nullopt;
  return read;
}

std::optional<ExportOptions> ReadTiffOptions(const DictionaryObject* options) {
  ExportOptions read;
  std::optional<bool> lzw;
  if (!ReadEntry(options, "TIFFColorModel", read.colorModel) || !ReadEntry(options, "TIFFLZWCompression", lzw) ||
      !CheckEntryTypes<int32_t>(options, {"TIFFAntiAlias"}))
    return std::nullopt;
  read.lzw = lzw.value_or(false);
  return read;
}

// The colour model numbers of the options for the raster's space, alpha aside.
int32_t ColorModelOf(int16_t space, int32_t format) {
  switch (space & ~kRasterAlphaFlag) {
    case kRasterGray: return format == kRasterExportPSD ? 3 : 0;
    case kRasterCMYK: return 2;
    default: return 1;
  }
}

// Pixels per inch along the raster's top edge as it is placed; nullopt when it has no width.
std::optional<double> OwnResolution(const RasterContent& raster) {
  const AIRealRect& r = raster.placement.rect;
  const AIRealPoint left = Apply(raster.placement.matrix, {r.left, r.top});
  const AIRealPoint right = Apply(raster.placement.matrix, {r.right, r.top});
  const double width = std::hypot(right.h - left.h, right.v - left.v);
  if (!(width > 0)) return std::nullopt;
  return raster.pixels.width * 72 / width;
}

// The file is written a row at a time, whole or not at all.
void WriteFile(const RasterPixels& pixels, int32_t format, double resolution, const std::string& xmp, bool lzw,
               const std::string& path) {
  io::AtomicFile file(path);
  if (format == kRasterExportPSD) io::WritePsd(pixels, resolution, xmp, file);
  else io::WriteTiff(pixels, {resolution, lzw, xmp}, file);
  file.Commit();
}

AIErr ExportRaster(AIArtHandle handle, const ai::FilePath* path, int32_t format, AIDictionaryRef dictionary) {
  if (AIErr err = Fault(kAIRasterExportSuite.name, "ExportRaster")) return err;
  const ArtObject* art = LiveArt(handle);
  if (art == nullptr) return kInvalidHandleErr;
  if (art->kind != ArtKind::Raster || path == nullptr || path->IsEmpty()) return kBadParameterErr;
  if (format != kRasterExportPSD && format != kRasterExportTIFF) return kBadParameterErr;
  const DictionaryObject* options = dictionary == nullptr ? nullptr : Live(dictionary);
  if (dictionary != nullptr && options == nullptr) return kInvalidHandleErr;
  const std::optional<ExportOptions> read =
      format == kRasterExportPSD ? ReadPsdOptions(options) : ReadTiffOptions(options);
  const RasterContent& raster = art->As<RasterContent>();
  const std::optional<double> own = OwnResolution(raster);
  if (!read || raster.pixels.Empty() || !own) return kBadParameterErr;
  if (read->colorModel && *read->colorModel != ColorModelOf(raster.pixels.space, format)) return kBadParameterErr;

  const DocumentObject* document = DocumentObject::OwnerOf(art);
  try {
    WriteFile(raster.pixels, format, read->resolution.value_or(*own), document->XmpPacket(), read->lzw,
              path->GetFullPath().as_UTF8());
  } catch (const std::runtime_error&) {
    return kCantWriteErr;
  }
  return kNoErr;
}

const AIRasterExportSuite kRasterExportSuite = {ExportRaster};

}  // namespace

void RegisterRasterExportSuites(SuiteRegistry& registry) {
  registry.Register(kAIRasterExportSuite, &kRasterExportSuite);
}

}  // namespace host
