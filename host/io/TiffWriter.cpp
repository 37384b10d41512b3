#include "io/TiffWriter.h"

#include <tiffio.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "io/PsdWriter.h"

namespace host::io {
namespace {

// The file libtiff writes, in memory: it reads back what it wrote when it rewrites a directory.
struct MemoryFile {
  std::string bytes;
  uint64_t position = 0;
  std::string messages;  // libtiff's errors and warnings, one a line
};

MemoryFile& MemoryFileOf(thandle_t handle) { return *static_cast<MemoryFile*>(handle); }

tmsize_t ReadMemory(thandle_t handle, void* buffer, tmsize_t size) {
  MemoryFile& file = MemoryFileOf(handle);
  if (size < 0 || file.position >= file.bytes.size()) return 0;
  const auto count = std::min<uint64_t>(static_cast<uint64_t>(size), file.bytes.size() - file.position);
  std::memcpy(buffer, file.bytes.data() + file.position, count);
  file.position += count;
  return static_cast<tmsize_t>(count);
}

tmsize_t WriteMemory(thandle_t handle, void* buffer, tmsize_t size) {
  MemoryFile& file = MemoryFileOf(handle);
  if (size < 0) return 0;
  const auto count = static_cast<uint64_t>(size);
  if (file.position + count > file.bytes.size()) file.bytes.resize(file.position + count);
  std::memcpy(file.bytes.data() + file.position, buffer, count);
  file.position += count;
  return size;
}

toff_t SeekMemory(thandle_t handle, toff_t offset, int whence) {
  MemoryFile& file = MemoryFileOf(handle);
  const uint64_t base = whence == SEEK_CUR ? file.position : whence == SEEK_END ? file.bytes.size() : 0;
  file.position = base + offset;
  return file.position;
}

int CloseMemory(thandle_t /*handle*/) { return 0; }
toff_t SizeOfMemory(thandle_t handle) { return MemoryFileOf(handle).bytes.size(); }
int MapNothing(thandle_t /*handle*/, void** /*base*/, toff_t* /*size*/) { return 0; }
void UnmapNothing(thandle_t /*handle*/, void* /*base*/, toff_t /*size*/) {}

int CollectMessage(TIFF* /*tiff*/, void* file, const char* module, const char* format, va_list arguments) {
  std::array<char, 512> text{};
  std::vsnprintf(text.data(), text.size(), format, arguments);
  std::string& messages = static_cast<MemoryFile*>(file)->messages;
  messages += std::string(module != nullptr ? module : "libtiff") + ": " + text.data() + "\n";
  return 1;  // handled: nothing reaches libtiff's global handlers
}

struct TiffCloser {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

TiffHandle OpenInMemory(MemoryFile& file) {
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  TIFFOpenOptionsSetErrorHandlerExtR(options, CollectMessage, &file);
  TIFFOpenOptionsSetWarningHandlerExtR(options, CollectMessage, &file);
  TIFF* tiff = TIFFClientOpenExt("memory", "w", &file, ReadMemory, WriteMemory, SeekMemory, CloseMemory, SizeOfMemory,
                                 MapNothing, UnmapNothing, options);
  TIFFOpenOptionsFree(options);
  return TiffHandle(tiff);
}

uint16_t Photometric(int16_t space) {
  switch (space & ~kRasterAlphaFlag) {
    case kRasterGray: return PHOTOMETRIC_MINISBLACK;
    case kRasterCMYK: return PHOTOMETRIC_SEPARATED;
    default: return PHOTOMETRIC_RGB;
  }
}

// An IPTC-NAA record holding only its record version, padded to whole 32-bit words as the entry
// is counted in them.
std::string IptcRecord() { return std::string("\x1C\x02\x00\x00\x02\x00\x04\x00", 8); }

bool SetImageFields(TIFF* tiff, const RasterPixels& pixels, const TiffSettings& settings) {
  const auto channels = static_cast<uint16_t>(RasterChannels(pixels.space));
  bool ok = TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, pixels.width) == 1 &&
            TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, pixels.height) == 1 &&
            TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8) == 1 &&
            TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, channels) == 1 &&
            TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, Photometric(pixels.space)) == 1 &&
            TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) == 1 &&
            TIFFSetField(tiff, TIFFTAG_COMPRESSION, settings.lzw ? COMPRESSION_LZW : COMPRESSION_NONE) == 1 &&
            TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0)) == 1 &&
            TIFFSetField(tiff, TIFFTAG_XRESOLUTION, settings.resolution) == 1 &&
            TIFFSetField(tiff, TIFFTAG_YRESOLUTION, settings.resolution) == 1 &&
            TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH) == 1;
  if (ok && (pixels.space & ~kRasterAlphaFlag) == kRasterCMYK)
    ok = TIFFSetField(tiff, TIFFTAG_INKSET, INKSET_CMYK) == 1;
  if (ok && HasAlpha(pixels.space)) {
    const uint16_t extra = EXTRASAMPLE_UNASSALPHA;
    ok = TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &extra) == 1;
  }
  return ok;
}

bool SetMetadataFields(TIFF* tiff, const TiffSettings& settings) {
  const std::string iptc = IptcRecord();
  const std::string resources = PsdImageResources(settings.resolution, settings.xmp);
  return TIFFSetField(tiff, TIFFTAG_XMLPACKET, static_cast<uint32_t>(settings.xmp.size()), settings.xmp.data()) == 1 &&
         TIFFSetField(tiff, TIFFTAG_RICHTIFFIPTC, static_cast<uint32_t>(iptc.size() / 4), iptc.data()) == 1 &&
         TIFFSetField(tiff, TIFFTAG_PHOTOSHOP, static_cast<uint32_t>(resources.size()), resources.data()) == 1 &&
         TIFFSetField(tiff, TIFFTAG_EXIFIFD, uint64_t{0}) == 1;  // pointed at the Exif IFD once it is written
}

bool WriteRows(TIFF* tiff, const RasterPixels& pixels) {
  std::vector<uint8_t> samples = SamplesWithAlphaLast(pixels);
  const size_t rowBytes = static_cast<size_t>(pixels.width) * RasterChannels(pixels.space);
  for (uint32_t row = 0; row < pixels.height; ++row)
    if (TIFFWriteScanline(tiff, samples.data() + row * rowBytes, row, 0) != 1) return false;
  return true;
}

// The Exif IFD goes after the image's IFD, which is then written again to point at it.
bool WriteExifIfd(TIFF* tiff, const RasterPixels& pixels) {
  uint64_t exifOffset = 0;
  const std::array<char, 4> version{'0', '2', '3', '0'};
  return TIFFCreateEXIFDirectory(tiff) == 0 && TIFFSetField(tiff, EXIFTAG_EXIFVERSION, version.data()) == 1 &&
         TIFFSetField(tiff, EXIFTAG_PIXELXDIMENSION, pixels.width) == 1 &&
         TIFFSetField(tiff, EXIFTAG_PIXELYDIMENSION, pixels.height) == 1 &&
         TIFFWriteCustomDirectory(tiff, &exifOffset) == 1 && TIFFSetDirectory(tiff, 0) == 1 &&
         TIFFSetField(tiff, TIFFTAG_EXIFIFD, exifOffset) == 1 && TIFFRewriteDirectory(tiff) == 1;
}

}  // namespace

std::string EncodeTiff(const RasterPixels& pixels, const TiffSettings& settings) {
  if (pixels.Empty()) throw std::runtime_error("no pixels to write");
  MemoryFile file;
  TiffHandle tiff = OpenInMemory(file);
  const bool written = tiff != nullptr && SetImageFields(tiff.get(), pixels, settings) &&
                       SetMetadataFields(tiff.get(), settings) && WriteRows(tiff.get(), pixels) &&
                       TIFFWriteDirectory(tiff.get()) == 1 && WriteExifIfd(tiff.get(), pixels) &&
                       TIFFFlush(tiff.get()) == 1;
  tiff.reset();
  if (!written)
    throw std::runtime_error("can't write TIFF: " + (file.messages.empty() ? "libtiff failed" : file.messages));
  return std::move(file.bytes);
}

}  // namespace host::io
