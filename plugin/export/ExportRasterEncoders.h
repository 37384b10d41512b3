// Encoders of the rows of one image into an open file, as the rows come: JPEG and PNG.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "RasterBuffer.h"

// The rows of an image an encoder takes: full width, the image's channels, no more than its height.
struct RowCount {
  std::uint64_t width = 0;
  std::uint64_t height = 0;
  std::uint64_t channels = 0;
  std::uint64_t taken = 0;

  // Counts the rows in; false for rows that don't fit what is left of the image.
  bool Take(const RasterBuffer& rows);
  bool Complete() const { return taken == height; }
};

// Takes the rows of one image from the top and writes them into its file. No encoder ends the
// process.
class RowEncoder {
 public:
  RowEncoder() = default;
  virtual ~RowEncoder() = default;
  RowEncoder(const RowEncoder&) = delete;
  RowEncoder& operator=(const RowEncoder&) = delete;

  // The next rows, full width and the channels of the image; false once anything failed or for
  // rows that don't fit.
  virtual bool Add(const RasterBuffer& rows) = 0;
  // Ends the file once every row was added; false otherwise or when the file can't be written.
  virtual bool Finish() = 0;
};

// The encoder of the rows into the open file.
using RowEncoderFor = std::function<std::unique_ptr<RowEncoder>(std::FILE* file)>;

// The bytes the encoder writes for a whole buffer, made in memory; nullopt when the buffer doesn't
// fit or the encoder fails.
std::optional<std::string> EncodeInMemory(const RasterBuffer& image, const RowEncoderFor& encoderFor);

// The largest side a JPEG file holds.
inline constexpr std::uint64_t kLargestJpegSide = 65500;
// The largest side libpng writes: its limit on the sides of the files it reads, which it keeps for
// the files it writes too.
inline constexpr std::uint64_t kLargestPngSide = 1000000;

// A baseline JPEG encoded with libjpeg-turbo as its rows come: greyscale or RGB (1 or 3 channels)
// at the quality (1 to 100), every component at full resolution, no comment, and a JFIF header
// declaring the density in dots per inch.
class JpegRows : public RowEncoder {
 public:
  JpegRows(std::uint64_t width, std::uint64_t height, std::uint64_t channels, int quality, std::uint16_t density,
           std::FILE* file);
  ~JpegRows() override;

  bool Add(const RasterBuffer& rows) override;
  bool Finish() override;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

// A JPEG of a whole buffer, as JpegRows writes it. Nullopt when the buffer doesn't fit or the
// encoder fails.
std::optional<std::string> EncodeJpeg(const RasterBuffer& image, int quality, std::uint16_t density);

// A PNG encoded with libpng as its rows come: 8 bits a sample, grey, grey and alpha, RGB or RGBA
// by the channels (1 to 4), the rows' alpha first in each pixel as the host keeps it (PNG stores
// it last); pHYs at the density in pixels per metre, sRGB (absolute colorimetric), gAMA and cHRM.
class PngRows : public RowEncoder {
 public:
  PngRows(std::uint64_t width, std::uint64_t height, std::uint64_t channels, std::uint32_t pixelsPerMetre,
          std::FILE* file);
  ~PngRows() override;

  bool Add(const RasterBuffer& rows) override;
  bool Finish() override;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

// A PNG of a whole buffer, as PngRows writes it. Nullopt when the buffer doesn't fit or encoding
// fails.
std::optional<std::string> EncodePng(const RasterBuffer& image, std::uint32_t pixelsPerMetre);
