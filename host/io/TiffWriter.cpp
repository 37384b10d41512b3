/*
 * Writes one raster image as a TIFF by running libtiff over a file object instead of a path. A
 * small client structure holds the file, the position and the collected messages, and each libtiff
 * callback gets it back as an opaque handle. The steps run in a fixed order: image fields,
 * metadata fields, pixel rows, the image's directory, then the Exif directory, after which the
 * first directory is rewritten to point at it. The steps are chained so that the first failure
 * skips the rest, and the caller gets an exception with what libtiff reported.
 */
#include "io/TiffWriter.h"

#include <tiffio.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "io/PsdWriter.h"

namespace host::io {
namespace {

// The new file libtiff writes, with its position: libtiff reads back what it wrote when it
// rewrites a directory.
struct ClientFile {
  // Borrowed, not owned: the file must outlive the TIFF handle, whose callbacks reach it through
  // this reference.
  AtomicFile& file;
  // Shared by reads, writes and seeks, as with an ordinary file descriptor.
  uint64_t position = 0;
  // The furthest end of any write, which libtiff is given as the file's size.
  uint64_t size = 0;
  std::string messages;  // libtiff's errors and warnings, one a line
};

ClientFile& ClientFileOf(thandle_t handle) { return *static_cast<ClientFile*>(handle); }

// Moves on only by the bytes ReadAt delivered, so a short read at the end of the file leaves the
// position right and libtiff sees the smaller count.
tmsize_t ReadClient(thandle_t handle, void* buffer, tmsize_t size) {
  ClientFile& client = ClientFileOf(handle);
  if (size < 0) return 0;
  const size_t count = client.file.ReadAt(client.position, buffer, static_cast<size_t>(size));
  client.position += count;
  return static_cast<tmsize_t>(count);
}

tmsize_t WriteClient(thandle_t handle, void* buffer, tmsize_t size) {
  ClientFile& client = ClientFileOf(handle);
  if (size < 0) return 0;
  client.file.WriteAt(client.position, {static_cast<const char*>(buffer), static_cast<size_t>(size)});
  client.position += static_cast<uint64_t>(size);
  // Rewriting earlier bytes must not shrink the size: 10 bytes written at 0 in a file of 500 leave
  // it at 500.
  client.size = std::max(client.size, client.position);
  return size;
}

toff_t SeekClient(thandle_t handle, toff_t offset, int whence) {
  ClientFile& client = ClientFileOf(handle);
  const uint64_t base = whence == SEEK_CUR ? client.position : whence == SEEK_END ? client.size : 0;
  // The offset is unsigned, so a negative one arrives as a huge value and the sum wraps round to
  // the intended place: 100 plus the wrapped form of -20 gives 80.
  client.position = base + offset;
  return client.position;
}

// Reports success without touching the file, which belongs to WriteTiff's caller.
int CloseClient(thandle_t /*handle*/) { return 0; }
toff_t SizeOfClient(thandle_t handle) { return ClientFileOf(handle).size; }
// Zero means that no mapping is available, so libtiff goes through ReadClient instead.
int MapNothing(thandle_t /*handle*/, void** /*base*/, toff_t* /*size*/) { return 0; }
void UnmapNothing(thandle_t /*handle*/, void* /*base*/, toff_t /*size*/) {}

int CollectMessage(TIFF* /*tiff*/, void* file, const char* module, const char* format, va_list arguments) {
  // vsnprintf cuts a message at 511 characters and still ends it with a zero.
  std::array<char, 512> text{};
  std::vsnprintf(text.data(), text.size(), format, arguments);
  std::string& messages = static_cast<ClientFile*>(file)->messages;
  messages += std::string(module != nullptr ? module : "libtiff") + ": " + text.data() + "\n";
  return 1;  // handled: nothing reaches libtiff's global handlers
}

struct TiffCloser {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

// The handlers go in with the open options, so messages from the opening itself are collected too.
// The client must stay at its address until the handle closes, as libtiff keeps the pointer. A
// failed open gives an empty handle, which closes nothing.
TiffHandle OpenClient(ClientFile& client) {
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  TIFFOpenOptionsSetErrorHandlerExtR(options, CollectMessage, &client);
  TIFFOpenOptionsSetWarningHandlerExtR(options, CollectMessage, &client);
  TIFF* tiff = TIFFClientOpenExt("tiff", "w", &client, ReadClient, WriteClient, SeekClient, CloseClient, SizeOfClient,
                                 MapNothing, UnmapNothing, options);
  TIFFOpenOptionsFree(options);
  return TiffHandle(tiff);
}

uint16_t Photometric(int16_t space) {
  // The alpha flag is masked off first, since alpha changes the sample count but not how the
  // colour samples are read.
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
  // The count includes alpha, so SAMPLESPERPIXEL covers the extra sample declared further down.
  const auto channels = static_cast<uint16_t>(RasterChannels(pixels.space));
  // The strip size is asked for only after the width, sample layout and compression are set,
  // because libtiff works it out from them.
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

// The local strings may go when this returns, as libtiff copies the data of these fields. The IPTC
// count is in 32-bit words, so its 8 bytes are given as 2.
bool SetMetadataFields(TIFF* tiff, const TiffSettings& settings) {
  const std::string iptc = IptcRecord();
  const std::string resources = PsdImageResources(settings.resolution, settings.xmp);
  return TIFFSetField(tiff, TIFFTAG_XMLPACKET, static_cast<uint32_t>(settings.xmp.size()), settings.xmp.data()) == 1 &&
         TIFFSetField(tiff, TIFFTAG_RICHTIFFIPTC, static_cast<uint32_t>(iptc.size() / 4), iptc.data()) == 1 &&
         TIFFSetField(tiff, TIFFTAG_PHOTOSHOP, static_cast<uint32_t>(resources.size()), resources.data()) == 1 &&
         TIFFSetField(tiff, TIFFTAG_EXIFIFD, uint64_t{0}) == 1;  // pointed at the Exif IFD once it is written
}

// A row at a time, each pixel's alpha moved from its front to its end.
bool WriteRows(TIFF* tiff, const RasterPixels& pixels) {
  const auto channels = static_cast<size_t>(RasterChannels(pixels.space));
  const size_t rowBytes = static_cast<size_t>(pixels.width) * channels;
  std::vector<uint8_t> row(rowBytes);
  for (uint32_t y = 0; y < pixels.height; ++y) {
    const auto first = pixels.samples->begin() + static_cast<ptrdiff_t>(y * rowBytes);
    // MoveAlphaLast works in place and the raster's samples are not to change, so each row is
    // copied into one reused buffer. With 100 pixels of 4 channels a row takes 400 bytes and row 2
    // starts at 800.
    std::copy(first, first + static_cast<ptrdiff_t>(rowBytes), row.begin());
    MoveAlphaLast(pixels.space, row);
    if (TIFFWriteScanline(tiff, row.data(), y, 0) != 1) return false;
  }
  return true;
}

// The Exif IFD goes after the image's IFD, which is then written again to point at it.
bool WriteExifIfd(TIFF* tiff, const RasterPixels& pixels) {
  uint64_t exifOffset = 0;
  // Exactly four characters with no closing zero, the fixed length of this Exif field.
  const std::array<char, 4> version{'0', '2', '3', '0'};
  // TIFFCreateEXIFDirectory returns 0 on success, unlike the calls after it, which return 1.
  // TIFFSetDirectory then reads the image's directory back through ReadClient, so it must already
  // have been written.
  return TIFFCreateEXIFDirectory(tiff) == 0 && TIFFSetField(tiff, EXIFTAG_EXIFVERSION, version.data()) == 1 &&
         TIFFSetField(tiff, EXIFTAG_PIXELXDIMENSION, pixels.width) == 1 &&
         TIFFSetField(tiff, EXIFTAG_PIXELYDIMENSION, pixels.height) == 1 &&
         TIFFWriteCustomDirectory(tiff, &exifOffset) == 1 && TIFFSetDirectory(tiff, 0) == 1 &&
         TIFFSetField(tiff, TIFFTAG_EXIFIFD, exifOffset) == 1 && TIFFRewriteDirectory(tiff) == 1;
}

}  // namespace

void WriteTiff(const RasterPixels& pixels, const TiffSettings& settings, AtomicFile& file) {
  if (pixels.Empty()) throw std::runtime_error("no pixels to write");
  // Declared before the handle, so that it is still there when the handle closes.
  ClientFile client{file, 0, 0, {}};
  TiffHandle tiff = OpenClient(client);
  const bool written = tiff != nullptr && SetImageFields(tiff.get(), pixels, settings) &&
                       SetMetadataFields(tiff.get(), settings) && WriteRows(tiff.get(), pixels) &&
                       TIFFWriteDirectory(tiff.get()) == 1 && WriteExifIfd(tiff.get(), pixels) &&
                       TIFFFlush(tiff.get()) == 1;
  // Closed before the messages are used, as closing can still call the client's callbacks and add
  // to them.
  tiff.reset();
  if (!written)
    throw std::runtime_error("can't write TIFF: " + (client.messages.empty() ? "libtiff failed" : client.messages));
}

}  // namespace host::io
