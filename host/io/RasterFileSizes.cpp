// Placed raster images, their sizes and their pixels: PNG with lodepng, JPEG with libjpeg, TIFF
// with libtiff and GIF with giflib, each reading and decoding the whole file from memory.
#include <cstdio>  // jpeglib.h needs FILE declared first

#include <gif_lib.h>
#include <jpeglib.h>
#include <lodepng.h>
#include <tiffio.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdarg>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "PlacedFilePixels.h"
#include "PlacedFileSizes.h"

namespace host::io {
namespace {

constexpr double kPointsPerInch = 72;
constexpr double kMetresPerInch = 0.0254;
constexpr double kCentimetresPerInch = 2.54;
// Larger images are refused rather than read: a reader must not take unbounded time or memory.
constexpr uint64_t kMaxPixels = uint64_t{1} << 28;
// Pixels to draw are held whole at four bytes each: at most 256 MiB.
constexpr uint64_t kMaxDrawnPixels = uint64_t{1} << 26;
// The most a header may make a decoder hold at once (a progressive JPEG keeps every coefficient,
// a PNG is inflated whole); larger images are refused before their data is read.
constexpr size_t kMaxDecoderMemory = size_t{256} << 20;

[[noreturn]] void Refuse(const std::string& kind, const std::string& fault) {
  throw std::runtime_error("not a readable " + kind + " file: " + fault);
}

// Pixels at `ppi` pixels per inch; a resolution that is missing, 0 or not finite counts as 72.
double PixelsToPoints(double pixels, double ppi) {
  if (!(ppi > 0) || !std::isfinite(ppi)) ppi = kPointsPerInch;
  return pixels * kPointsPerInch / ppi;
}

PlacedSize SizeAt(const std::string& kind, uint64_t width, uint64_t height, double ppiX, double ppiY) {
  if (width == 0 || height == 0) Refuse(kind, "no pixels");
  if (width * height > kMaxPixels) Refuse(kind, "too many pixels");
  return {PixelsToPoints(static_cast<double>(width), ppiX), PixelsToPoints(static_cast<double>(height), ppiY)};
}

void CheckDrawnSize(const std::string& kind, uint64_t width, uint64_t height) {
  if (width == 0 || height == 0) Refuse(kind, "no pixels");
  if (width * height > kMaxDrawnPixels) Refuse(kind, "too many pixels to draw");
}

// One pixel as cairo keeps it: alpha, then red, green and blue multiplied by it.
uint32_t Premultiplied(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha) {
  const auto times = [alpha](uint32_t value) { return (value * alpha + 127) / 255; };
  return (alpha << 24U) | (times(red) << 16U) | (times(green) << 8U) | times(blue);
}

const auto* Bytes(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

uint32_t BigEndian32(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// ---- PNG

// The chunks after the signature, each whole and with its checksum right, up to IEND; the
// pixels per inch of a pHYs chunk in metres, 0 without one.
std::pair<double, double> WalkPngChunks(std::string_view bytes) {
  const unsigned char* data = Bytes(bytes);
  std::pair<double, double> ppi{0, 0};
  for (size_t at = 8; at + 12 <= bytes.size();) {
    const uint32_t length = BigEndian32(data + at);
    if (length > bytes.size() - at - 12) Refuse("PNG", "a chunk runs past the end");
    const unsigned char* chunk = data + at;
    if (lodepng_chunk_check_crc(chunk) != 0) Refuse("PNG", "a chunk's checksum is wrong");
    if (lodepng_chunk_type_equals(chunk, "IEND")) return ppi;
    if (lodepng_chunk_type_equals(chunk, "pHYs") && length == 9 && chunk[8 + 8] == 1) {
      ppi = {BigEndian32(chunk + 8) * kMetresPerInch, BigEndian32(chunk + 12) * kMetresPerInch};
    }
    at += 12 + length;
  }
  Refuse("PNG", "it ends before its IEND chunk");
}

// ---- JPEG

struct JpegFailure {
  jpeg_error_mgr manager{};
  std::jmp_buf jump{};
  std::array<char, JMSG_LENGTH_MAX> message{};
};

// libjpeg would exit the process; this jumps back with the message instead.
void JpegFail(j_common_ptr info) {
  auto* failure = reinterpret_cast<JpegFailure*>(info->err);
  info->err->format_message(info, failure->message.data());
  std::longjmp(failure->jump, 1);
}

// A warning (such as data that ends early) is a failure too: the file must read whole.
void JpegWarn(j_common_ptr info, int level) {
  if (level < 0) JpegFail(info);
}

struct JpegReading {
  jpeg_decompress_struct info{};
  JpegFailure failure;
  JDIMENSION width = 0, height = 0;
  double ppiX = 0, ppiY = 0;
  // Set to keep the pixels: RGB, or CMYK (inverted, as Adobe's writers store it, when `adobe`).
  std::vector<JSAMPLE>* samples = nullptr;
  int components = 0;
  bool adobe = false;
};

// Reads every scanline: into the samples when they are kept (bounded before they are made).
bool ReadJpegLines(jpeg_decompress_struct& info, JpegReading& reading) {
  const size_t rowSize = size_t{info.output_width} * static_cast<size_t>(info.output_components);
  if (reading.samples == nullptr) {
    auto* line =
        static_cast<JSAMPLE*>((*info.mem->alloc_small)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, rowSize));
    while (info.output_scanline < info.output_height) jpeg_read_scanlines(&info, &line, 1);
    return true;
  }
  if (uint64_t{info.output_width} * info.output_height > kMaxDrawnPixels) return false;
  reading.samples->resize(rowSize * info.output_height);
  reading.components = info.output_components;
  while (info.output_scanline < info.output_height) {
    JSAMPLE* line = reading.samples->data() + rowSize * info.output_scanline;
    jpeg_read_scanlines(&info, &line, 1);
  }
  return true;
}

// Kept apart from everything with a destructor: longjmp passes over this frame.
bool DecodeJpeg(std::string_view bytes, JpegReading& reading) {
  jpeg_decompress_struct& info = reading.info;
  info.err = jpeg_std_error(&reading.failure.manager);
  reading.failure.manager.error_exit = JpegFail;
  reading.failure.manager.emit_message = JpegWarn;
  if (setjmp(reading.failure.jump) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  // Past this the library asks for a backing store, which it has none of, and fails.
  info.mem->max_memory_to_use = static_cast<long>(kMaxDecoderMemory);
  jpeg_mem_src(&info, Bytes(bytes), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (uint64_t{info.image_width} * info.image_height > kMaxPixels) {
    std::snprintf(reading.failure.message.data(), reading.failure.message.size(), "too many pixels");
    jpeg_destroy_decompress(&info);
    return false;
  }
  const double perInch = info.density_unit == 1 ? 1 : info.density_unit == 2 ? kCentimetresPerInch : 0;
  reading.ppiX = info.X_density * perInch;
  reading.ppiY = info.Y_density * perInch;
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : reading.samples != nullptr ? JCS_RGB : JCS_GRAYSCALE;
  reading.adobe = info.saw_Adobe_marker != 0;
  jpeg_start_decompress(&info);
  if (!ReadJpegLines(info, reading)) {
    std::snprintf(reading.failure.message.data(), reading.failure.message.size(), "too many pixels to draw");
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_finish_decompress(&info);
  reading.width = info.image_width;
  reading.height = info.image_height;
  jpeg_destroy_decompress(&info);
  return true;
}

// ---- TIFF

struct TiffSource {
  std::string_view bytes;
  toff_t at = 0;
  std::string messages;
};

tsize_t TiffRead(thandle_t handle, tdata_t buffer, tsize_t size) {
  auto* source = static_cast<TiffSource*>(handle);
  if (size < 0 || source->at > source->bytes.size()) return 0;
  const size_t count = std::min<size_t>(static_cast<size_t>(size), source->bytes.size() - source->at);
  std::memcpy(buffer, source->bytes.data() + source->at, count);
  source->at += count;
  return static_cast<tsize_t>(count);
}
tsize_t TiffRefuseWrite(thandle_t /*handle*/, tdata_t /*buffer*/, tsize_t /*size*/) { return 0; }
toff_t TiffSeek(thandle_t handle, toff_t offset, int whence) {
  auto* source = static_cast<TiffSource*>(handle);
  const toff_t base = whence == SEEK_CUR ? source->at : whence == SEEK_END ? source->bytes.size() : 0;
  source->at = base + offset;
  return source->at;
}
int TiffClose(thandle_t /*handle*/) { return 0; }
toff_t TiffSize(thandle_t handle) { return static_cast<TiffSource*>(handle)->bytes.size(); }
int TiffMapNothing(thandle_t /*handle*/, void** /*base*/, toff_t* /*size*/) { return 0; }
void TiffUnmapNothing(thandle_t /*handle*/, void* /*base*/, toff_t /*size*/) {}

// libtiff's messages go into the source instead of its global handlers.
int TiffMessage(TIFF* /*tiff*/, void* source, const char* module, const char* format, va_list arguments) {
  std::array<char, 512> text{};
  std::vsnprintf(text.data(), text.size(), format, arguments);
  static_cast<TiffSource*>(source)->messages +=
      std::string(module != nullptr ? module : "libtiff") + ": " + text.data() + "; ";
  return 1;
}
int TiffIgnoreWarning(TIFF* /*tiff*/, void* /*source*/, const char* /*module*/, const char* /*format*/,
                      va_list /*arguments*/) {
  return 1;
}

struct TiffCloseOnExit {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

using PlacedTiff = std::unique_ptr<TIFF, TiffCloseOnExit>;

PlacedTiff OpenTiff(TiffSource& source) {
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  TIFFOpenOptionsSetErrorHandlerExtR(options, TiffMessage, &source);
  TIFFOpenOptionsSetWarningHandlerExtR(options, TiffIgnoreWarning, &source);
  TIFFOpenOptionsSetMaxSingleMemAlloc(options, static_cast<tmsize_t>(kMaxDecoderMemory));
  PlacedTiff tiff(TIFFClientOpenExt("placed", "rm", &source, TiffRead, TiffRefuseWrite, TiffSeek, TiffClose, TiffSize,
                                    TiffMapNothing, TiffUnmapNothing, options));
  TIFFOpenOptionsFree(options);
  if (!tiff) Refuse("TIFF", source.messages);
  return tiff;
}

std::pair<uint32_t, uint32_t> TiffImageSize(TIFF* tiff, const TiffSource& source) {
  uint32_t width = 0, height = 0;
  if (TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) != 1 || TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height) != 1)
    Refuse("TIFF", "no image size " + source.messages);
  return {width, height};
}

double TiffPixelsPerInch(TIFF* tiff, ttag_t tag) {
  float resolution = 0;
  uint16_t unit = RESUNIT_INCH;
  if (TIFFGetField(tiff, tag, &resolution) != 1) return 0;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_RESOLUTIONUNIT, &unit);
  if (unit == RESUNIT_INCH) return resolution;
  if (unit == RESUNIT_CENTIMETER) return resolution * kCentimetresPerInch;
  return 0;
}

// Every strip or tile of the first image must be there and decode: each is decoded in turn into
// one buffer of a strip's or tile's size.
void ReadTiffData(TIFF* tiff, TiffSource& source) {
  const bool tiled = TIFFIsTiled(tiff) != 0;
  const uint32_t count = tiled ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
  const tmsize_t size = tiled ? TIFFTileSize(tiff) : TIFFStripSize(tiff);
  if (size <= 0 || static_cast<uint64_t>(size) > kMaxDecoderMemory)
    Refuse("TIFF", "no image data or too much " + source.messages);
  std::vector<unsigned char> buffer(static_cast<size_t>(size));
  for (uint32_t index = 0; index < count; ++index) {
    if (TIFFGetStrileByteCount(tiff, index) == 0) Refuse("TIFF", "image data is missing " + source.messages);
    const tmsize_t read = tiled ? TIFFReadEncodedTile(tiff, index, buffer.data(), size)
                                : TIFFReadEncodedStrip(tiff, index, buffer.data(), size);
    if (read < 0) Refuse("TIFF", "image data does not decode " + source.messages);
  }
}

// ---- GIF

struct GifSource {
  std::string_view bytes;
  size_t at = 0;
};

int GifRead(GifFileType* gif, GifByteType* buffer, int size) {
  auto* source = static_cast<GifSource*>(gif->UserData);
  if (size < 0 || source->at > source->bytes.size()) return 0;
  const size_t count = std::min<size_t>(static_cast<size_t>(size), source->bytes.size() - source->at);
  std::memcpy(buffer, source->bytes.data() + source->at, count);
  source->at += count;
  return static_cast<int>(count);
}

struct GifCloseOnExit {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloseOnExit>;

[[noreturn]] void RefuseGif(int error) {
  Refuse("GIF", GifErrorString(error) != nullptr ? GifErrorString(error) : "broken");
}

// Reads an extension whole; answers the transparent colour index a graphic control extension
// gives, -1 otherwise.
int ReadGifExtension(GifFileType* gif) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) != GIF_OK) RefuseGif(gif->Error);
  const bool transparent = code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= 4 && (block[1] & 1U) != 0;
  const int index = transparent ? block[4] : -1;
  while (block != nullptr)
    if (DGifGetExtensionNext(gif, &block) != GIF_OK) RefuseGif(gif->Error);
  return index;
}

// The row of the image that its n-th line holds: interlaced images come in four passes.
int GifRowOfLine(const GifImageDesc& image, int line) {
  if (!image.Interlace) return line;
  constexpr std::array<int, 4> kStart = {0, 4, 2, 1};
  constexpr std::array<int, 4> kStep = {8, 8, 4, 2};
  for (size_t pass = 0; pass < kStart.size(); ++pass) {
    const int count = image.Height > kStart[pass] ? (image.Height - kStart[pass] + kStep[pass] - 1) / kStep[pass] : 0;
    if (line < count) return kStart[pass] + line * kStep[pass];
    line -= count;
  }
  return line;
}

// Reads one image's lines, handing each with its row to `take` when one is given.
void ReadGifImage(GifFileType* gif, const std::function<void(int, const std::vector<GifPixelType>&)>& take = {}) {
  if (DGifGetImageDesc(gif) != GIF_OK) RefuseGif(gif->Error);
  const GifImageDesc& image = gif->Image;
  if (image.Width <= 0 || image.Height <= 0 || uint64_t(image.Width) * uint64_t(image.Height) > kMaxPixels)
    Refuse("GIF", "an image has no pixels or too many");
  std::vector<GifPixelType> line(static_cast<size_t>(image.Width));
  for (int at = 0; at < image.Height; ++at) {
    if (DGifGetLine(gif, line.data(), image.Width) != GIF_OK) RefuseGif(gif->Error);
    if (take) take(GifRowOfLine(image, at), line);
  }
}

// The first image's pixels on the logical screen, transparent around it and where it says so.
void PaintGifImage(GifFileType* gif, int transparent, PlacedPixels& pixels) {
  ReadGifImage(gif, [&](int row, const std::vector<GifPixelType>& line) {
    const GifImageDesc& image = gif->Image;
    const ColorMapObject* map = image.ColorMap != nullptr ? image.ColorMap : gif->SColorMap;
    const int64_t y = int64_t{image.Top} + row;
    if (map == nullptr || y < 0 || y >= int64_t{pixels.height}) return;
    for (size_t x = 0; x < line.size(); ++x) {
      const int64_t column = int64_t{image.Left} + static_cast<int64_t>(x);
      if (line[x] == transparent || line[x] >= map->ColorCount || column < 0 || column >= int64_t{pixels.width})
        continue;
      const GifColorType& colour = map->Colors[line[x]];
      pixels.argb[static_cast<size_t>(y) * pixels.width + static_cast<size_t>(column)] =
          Premultiplied(colour.Red, colour.Green, colour.Blue, 255);
    }
  });
}

// The image data must inflate and unfilter whole: decoded as stored, without a conversion.
void DecodePng(std::string_view bytes, lodepng::State& state, unsigned width, unsigned height) {
  const size_t raw = lodepng_get_raw_size(width, height, &state.info_png.color);
  if (raw > kMaxDecoderMemory) Refuse("PNG", "its pixels would take too much memory");
  state.decoder.color_convert = 0;
  std::vector<unsigned char> pixels;
  if (unsigned error = lodepng::decode(pixels, width, height, state, Bytes(bytes), bytes.size()))
    Refuse("PNG", lodepng_error_text(error));
}

// The size the header and the pHYs chunk give, every chunk walked; the header goes into the state.
PlacedSize InspectPng(std::string_view bytes, lodepng::State& state, unsigned& width, unsigned& height) {
  if (unsigned error = lodepng_inspect(&width, &height, &state, Bytes(bytes), bytes.size()))
    Refuse("PNG", lodepng_error_text(error));
  const auto [ppiX, ppiY] = WalkPngChunks(bytes);
  return SizeAt("PNG", width, height, ppiX, ppiY);
}

GifHandle OpenGif(GifSource& source) {
  int error = 0;
  GifHandle gif(DGifOpen(&source, GifRead, &error));
  if (!gif) RefuseGif(error);
  return gif;
}

// Reads every record to the end, each image through `readImage` with the transparent colour index
// the extension before it gives (-1 for none).
void ReadGifRecords(GifFileType* gif, const std::function<void(int transparent)>& readImage) {
  int transparent = -1;
  for (;;) {
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif, &record) != GIF_OK) RefuseGif(gif->Error);
    if (record == TERMINATE_RECORD_TYPE) return;
    if (record == IMAGE_DESC_RECORD_TYPE) readImage(transparent);
    else if (record == EXTENSION_RECORD_TYPE) transparent = ReadGifExtension(gif);
    else Refuse("GIF", "an unknown record");
  }
}

uint64_t GifScreenSide(int side) { return static_cast<uint64_t>(std::max(side, 0)); }

}  // namespace

PlacedSize ReadPngSize(std::string_view bytes) {
  unsigned width = 0, height = 0;
  lodepng::State state;
  const PlacedSize size = InspectPng(bytes, state, width, height);
  DecodePng(bytes, state, width, height);
  return size;
}

PlacedSize ReadJpegSize(std::string_view bytes) {
  auto reading = std::make_unique<JpegReading>();
  if (!DecodeJpeg(bytes, *reading)) Refuse("JPEG", reading->failure.message.data());
  return SizeAt("JPEG", reading->width, reading->height, reading->ppiX, reading->ppiY);
}

PlacedSize ReadTiffSize(std::string_view bytes) {
  TiffSource source{bytes, 0, {}};
  const PlacedTiff tiff = OpenTiff(source);
  const auto [width, height] = TiffImageSize(tiff.get(), source);
  const PlacedSize size = SizeAt("TIFF", width, height, TiffPixelsPerInch(tiff.get(), TIFFTAG_XRESOLUTION),
                                 TiffPixelsPerInch(tiff.get(), TIFFTAG_YRESOLUTION));
  ReadTiffData(tiff.get(), source);
  return size;
}

PlacedSize ReadGifSize(std::string_view bytes) {
  GifSource source{bytes, 0};
  const GifHandle gif = OpenGif(source);
  const PlacedSize size = SizeAt("GIF", GifScreenSide(gif->SWidth), GifScreenSide(gif->SHeight), 0, 0);
  ReadGifRecords(gif.get(), [&gif](int /*transparent*/) { ReadGifImage(gif.get()); });
  return size;
}

// The pixel readers check what the size readers check (the drawn size is the smaller bound) while
// they decode, each file decoded once.
PlacedPixels ReadPngPixels(std::string_view bytes) {
  unsigned width = 0, height = 0;
  lodepng::State state;
  InspectPng(bytes, state, width, height);
  CheckDrawnSize("PNG", width, height);
  std::vector<unsigned char> rgba;
  if (unsigned error = lodepng::decode(rgba, width, height, Bytes(bytes), bytes.size(), LCT_RGBA, 8))
    Refuse("PNG", lodepng_error_text(error));
  PlacedPixels pixels{width, height, std::vector<uint32_t>(size_t{width} * height)};
  for (size_t i = 0; i < pixels.argb.size(); ++i)
    pixels.argb[i] = Premultiplied(rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2], rgba[4 * i + 3]);
  return pixels;
}

PlacedPixels ReadJpegPixels(std::string_view bytes) {
  std::vector<JSAMPLE> samples;
  auto reading = std::make_unique<JpegReading>();
  reading->samples = &samples;
  if (!DecodeJpeg(bytes, *reading)) Refuse("JPEG", reading->failure.message.data());
  PlacedPixels pixels{reading->width, reading->height, std::vector<uint32_t>(size_t{reading->width} * reading->height)};
  const auto channels = static_cast<size_t>(reading->components);
  if (samples.size() != pixels.argb.size() * channels || (channels != 3 && channels != 4)) Refuse("JPEG", "no pixels");
  for (size_t i = 0; i < pixels.argb.size(); ++i) {
    const JSAMPLE* at = samples.data() + i * channels;
    if (channels == 3) {
      pixels.argb[i] = Premultiplied(at[0], at[1], at[2], 255);
      continue;
    }
    // Naive CMYK: each ink takes its share of light, black from all three.
    const auto light = [&](size_t ink) { return reading->adobe ? uint32_t{at[ink]} : 255U - at[ink]; };
    const uint32_t black = light(3);
    pixels.argb[i] = Premultiplied(light(0) * black / 255, light(1) * black / 255, light(2) * black / 255, 255);
  }
  return pixels;
}

PlacedPixels ReadTiffPixels(std::string_view bytes) {
  TiffSource source{bytes, 0, {}};
  const PlacedTiff tiff = OpenTiff(source);
  const auto [width, height] = TiffImageSize(tiff.get(), source);
  CheckDrawnSize("TIFF", width, height);
  // Every strip or tile is decoded here, and one that is missing or broken stops the read.
  std::vector<uint32_t> abgr(size_t{width} * height);
  if (TIFFReadRGBAImageOriented(tiff.get(), width, height, abgr.data(), ORIENTATION_TOPLEFT, 1) != 1)
    Refuse("TIFF", "the image does not read " + source.messages);
  // libtiff hands its pixels premultiplied already.
  PlacedPixels pixels{width, height, std::vector<uint32_t>(abgr.size())};
  for (size_t i = 0; i < abgr.size(); ++i)
    pixels.argb[i] =
        (TIFFGetA(abgr[i]) << 24U) | (TIFFGetR(abgr[i]) << 16U) | (TIFFGetG(abgr[i]) << 8U) | TIFFGetB(abgr[i]);
  return pixels;
}

PlacedPixels ReadGifPixels(std::string_view bytes) {
  GifSource source{bytes, 0};
  const GifHandle gif = OpenGif(source);
  CheckDrawnSize("GIF", GifScreenSide(gif->SWidth), GifScreenSide(gif->SHeight));
  PlacedPixels pixels{static_cast<uint32_t>(gif->SWidth), static_cast<uint32_t>(gif->SHeight), {}};
  pixels.argb.assign(size_t{pixels.width} * pixels.height, 0);
  // The first image is drawn; the others are read through, so that the whole file is checked.
  bool painted = false;
  ReadGifRecords(gif.get(), [&](int transparent) {
    if (painted) ReadGifImage(gif.get());
    else PaintGifImage(gif.get(), transparent, pixels);
    painted = true;
  });
  return pixels;
}

}  // namespace host::io
