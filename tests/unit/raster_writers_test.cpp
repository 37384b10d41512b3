// The raster writers of the export on small documents: files read back by outside readers (file,
// exiftool, tiffinfo) and PNG pixels decoded; the margin cut off, colour spaces, transparency, the
// options PSD and TIFF hand the host, the resolution each format declares, the metadata in PSD
// files, and the failures the writers name.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "AIRaster.h"
#include "AIRasterize.h"
#include "document/FileHelpers.h"
#include "export/ExportRaster.h"
#include "export/ExportRasterImage.h"
#include "export/RasterBands.h"
#include "export/RasterBuffer.h"
#include "export/TrimmedRasterArt.h"
#include "export/XmpMetadata.h"
#include "outside_reader.h"
#include "plugin_raster_fixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Red on the left half of a 20 x 20 point square, blue on the right half; nothing to the right of
// it up to x = 30.
constexpr const char* kHalves =
    R"([{"art": [{"type": "path", "name": "red", "rect": [0, 20, 10, 0], "fill": {"rgb": [1, 0, 0]}},
                 {"type": "path", "name": "blue", "rect": [10, 20, 20, 0], "fill": {"rgb": [0, 0, 1]}}]}])";

// The image 30 x 20 points from the art's top-left corner at 72 pixels per inch, with the
// preparation's margin of three pixels on every side.
constexpr AIDoubleRect kBounds{-3, 23, 33, -3};

class RasterWritersTest : public PluginRasterTest {
 protected:
  static ai::FilePath FileOf(const std::string& path) { return {ai::UnicodeString(path), true, false}; }

  // Runs the writer of the format ("png", "jpg", "psd", "tif") for the job into the file.
  static bool Write(const std::string& format, const json& job, const std::string& path, std::string& error,
                    const AIDoubleRect& bounds = kBounds) {
    if (format == "png") return ExportPng(job, FileOf(path), bounds, error);
    if (format == "jpg") return ExportJpeg(job, FileOf(path), bounds, error);
    return ExportPsdTiff(job, FileOf(path), format, bounds, error);
  }
};

TEST_F(RasterWritersTest, PngHoldsTheTrimmedImageInItsColourSpaceWithAlphaLast) {
  struct Case {
    json job;
    std::vector<int> left;
    std::vector<int> right;
    std::vector<int> background;
  };
  const Case cases[] = {
      {{{"fileResolution", 72}}, {255, 0, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}},
      {{{"fileResolution", 72}, {"colorSpace", "CMYK"}}, {255, 0, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}},
      {{{"fileResolution", 72}, {"transparentBackground", true}}, {255, 0, 0, 255}, {0, 0, 255, 255}, {0, 0, 0, 0}},
      {{{"fileResolution", 72}, {"colorSpace", "Grayscale"}},
       {130, 130, 130, 255},
       {69, 69, 69, 255},
       {255, 255, 255, 255}},
      {{{"fileResolution", 72}, {"colorSpace", "Grayscale"}, {"transparentBackground", true}},
       {130, 130, 130, 255},
       {69, 69, 69, 255},
       {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Open(kHalves);
    const std::string path = PathOf("image.png");
    std::string error;
    ASSERT_TRUE(Write("png", c.job, path, error)) << c.job.dump() << error;
    // The encoder chooses the colour type from the content (a palette here).
    EXPECT_NE(RunOutsideReader("file", {"-b", path}).find("PNG image data, 30 x 20, "), std::string::npos);
    const DecodedPng png = DecodePng(path);
    ASSERT_EQ(png.width, 30u);
    ASSERT_EQ(png.height, 20u);
    for (unsigned y : {0u, 10u, 19u}) {
      EXPECT_EQ(png.At(0, y), c.left) << c.job.dump();
      EXPECT_EQ(png.At(9, y), c.left) << c.job.dump();
      EXPECT_EQ(png.At(10, y), c.right) << c.job.dump();
      EXPECT_EQ(png.At(19, y), c.right) << c.job.dump();
      EXPECT_EQ(png.At(20, y), c.background) << c.job.dump();
      EXPECT_EQ(png.At(29, y), c.background) << c.job.dump();
    }
  }
}

// A band whose rows barely fit its budget still holds many rows: a band of one row would draw
// the six rows of margin around it too, seven rows for every row it hands on. The 98 rows take
// four bands of at most 32 (the host's fifth rasterizing would fail), handed on in blocks within
// the budget, which put together are the image made in one band.
TEST_F(RasterWritersTest, WideImagesAreMadeInBandsOfManyRows) {
  Open(kHalves);
  bool read = false;
  ImageOptions options(json{{"resolution", 288}}, read);
  ASSERT_TRUE(read);
  const auto gather = [&options](std::uint64_t budget) {
    RasterBuffer image;
    std::uint64_t largest = 0;
    std::string error;
    const bool made = RasterizeInBands(
        options, kBounds,
        [&](const RasterBuffer& rows) {
          largest = std::max(largest, rows.data.size());
          image.width = rows.width;
          image.height += rows.height;
          image.data.insert(image.data.end(), rows.data.begin(), rows.data.end());
          return true;
        },
        error, budget);
    EXPECT_TRUE(made) << budget << " " << error;
    EXPECT_LE(largest, budget);
    return image;
  };
  const RasterBuffer expected = gather(kBandSampleBudget);
  ASSERT_EQ(expected.height, 98u);
  host::App().faults.Add({kAIRasterizeSuite.name, "Rasterize", kCantHappenErr, 4});
  // Three rows of 144 RGB pixels, margins included, fill the budget.
  EXPECT_EQ(gather(3 * 144 * 3).data, expected.data);
}

TEST_F(RasterWritersTest, PngDeclaresTheFileResolutionUpToThePhysLimit) {
  struct Case {
    json resolution;
    const char* pixelsPerMetre;
  };
  const Case cases[] = {
      {300, "11811"},
      {72, "2835"},
      {1664, "65512"},
      // Resolutions the format holds are declared as they are, 1664 is no limit.
      {1665, "65551"},
      {54546084, "2147483622"},
      {54546085, "2835"},
      {0, "2835"},
      {-5, "2835"},
      {299.9, "11772"},
  };
  Open(kHalves);
  for (const Case& c : cases) {
    const std::string path = PathOf("resolution.png");
    std::string error;
    ASSERT_TRUE(Write("png", {{"fileResolution", c.resolution}}, path, error)) << c.resolution;
    EXPECT_EQ(RunOutsideReader("exiftool", {"-s3", "-PixelsPerUnitX", "-PixelsPerUnitY", "-PixelUnits", path}),
              std::string(c.pixelsPerMetre) + "\n" + c.pixelsPerMetre + "\nmeters\n")
        << c.resolution;
  }
  const std::string chunks =
      RunOutsideReader("exiftool", {"-s3", "-SRGBRendering", "-Gamma", "-WhitePointX", PathOf("resolution.png")});
  EXPECT_EQ(chunks, "Absolute Colorimetric\n2.2\n0.3127\n");
}

TEST_F(RasterWritersTest, JpegIsBaselineRgbOrGreyWithTheJfifDensity) {
  struct Case {
    json job;
    const char* components;
    const char* density;  // JFIF bytes 13 to 17
  };
  const Case cases[] = {
      {{{"fileResolution", 300}}, "components 3", "\x01\x01\x2C\x01\x2C"},
      {{{"fileResolution", 300}, {"colorSpace", "CMYK"}}, "components 3", "\x01\x01\x2C\x01\x2C"},
      {{{"fileResolution", 72}, {"transparentBackground", true}}, "components 3", "\x01\x00\x48\x00\x48"},
      {{{"fileResolution", 96}, {"colorSpace", "Grayscale"}}, "components 1", "\x01\x00\x60\x00\x60"},
      {{{"fileResolution", 0}}, "components 3", "\x01\x00\x48\x00\x48"},
      {{{"fileResolution", 70000}}, "components 3", "\x01\x00\x48\x00\x48"},
      {{{"fileResolution", 65535}}, "components 3", "\x01\xFF\xFF\xFF\xFF"},
  };
  for (const Case& c : cases) {
    Open(kHalves);
    const std::string path = PathOf("image.jpg");
    std::string error;
    ASSERT_TRUE(Write("jpg", c.job, path, error)) << c.job.dump() << error;
    const std::string type = RunOutsideReader("file", {"-b", path});
    EXPECT_NE(type.find("JPEG image data, JFIF standard 1.01"), std::string::npos) << type;
    EXPECT_NE(type.find("baseline, precision 8, 30x20, " + std::string(c.components)), std::string::npos) << type;
    EXPECT_EQ(Read(path).substr(13, 5), std::string(c.density, 5)) << c.job.dump();
    EXPECT_EQ(RunOutsideReader("exiftool", {"-s3", "-YCbCrSubSampling", "-Comment", path}),
              c.job.contains("colorSpace") && c.job["colorSpace"] == "Grayscale" ? "" : "YCbCr4:4:4 (1 1)\n")
        << c.job.dump();
  }
}

TEST_F(RasterWritersTest, JpegQualityNamesCountWithTheirLetterCase) {
  Open(kHalves);
  const auto bytesOf = [this](const json& quality) {
    json job = {{"fileResolution", 72}};
    if (!quality.is_null()) job["jpegQuality"] = quality;
    std::string error;
    EXPECT_TRUE(Write("jpg", job, PathOf("quality.jpg"), error)) << quality;
    return Read(PathOf("quality.jpg"));
  };
  const std::string best = bytesOf(nullptr);
  EXPECT_EQ(bytesOf("Maximum"), best);
  EXPECT_EQ(bytesOf("high"), best);
  EXPECT_NE(bytesOf("High"), best);
  EXPECT_NE(bytesOf("Low"), bytesOf("Medium"));
  std::string error;
  EXPECT_THROW(Write("jpg", {{"fileResolution", 72}, {"jpegQuality", 95}}, PathOf("quality.jpg"), error),
               json::type_error);
}

TEST_F(RasterWritersTest, PsdAndTiffCarryTheImageTheFileResolutionAndTheMetadata) {
  Open(kHalves);
  std::string error;
  ASSERT_TRUE(
      WriteXAP(ReadXAP(), {{"metadata", {{"author", {"Ann"}}, {"keywords", {"a", "b"}}, {"rating", 4}}}}, error));
  // The preparation doubled the raster resolution for a scale of 2; the file declares 72.
  const json job = {{"resolution", 144}, {"fileResolution", 72}, {"lzwCompression", false}};
  const AIDoubleRect bounds{-1.5, 21.5, 31.5, -1.5};
  const std::string psd = PathOf("image.psd");
  ASSERT_TRUE(Write("psd", job, psd, error, bounds)) << error;
  EXPECT_NE(RunOutsideReader("file", {"-b", psd}).find("Adobe Photoshop Image, 60 x 40, RGB"), std::string::npos);
  EXPECT_EQ(
      RunOutsideReader("exiftool", {"-s3", "-XResolution", "-YResolution", "-Creator", "-Subject", "-Rating", psd}),
      "72\n72\nAnn\na, b\n4\n");

  const std::string tif = PathOf("image.tif");
  ASSERT_TRUE(Write("tif", job, tif, error, bounds)) << error;
  const std::string info = RunOutsideReader("tiffinfo", {tif});
  EXPECT_NE(info.find("Image Width: 60 Image Length: 40"), std::string::npos) << info;
  EXPECT_NE(info.find("Resolution: 72, 72 pixels/inch"), std::string::npos) << info;
  EXPECT_NE(info.find("Compression Scheme: None"), std::string::npos) << info;
  for (const char* entry : {"XMLPacket", "RichTIFFIPTC", "Photoshop Data", "EXIFIFDOffset"})
    EXPECT_EQ(info.find(entry), std::string::npos) << entry << "\n" << info;
  const std::string pixels = RunOutsideReader("tifftopnm", {"-plain", tif});
  EXPECT_EQ(pixels.substr(0, 24), "P3\n60 40\n255\n255 0 0  25") << pixels.substr(0, 40);

  ASSERT_TRUE(Write("tif", {{"fileResolution", 300}, {"colorSpace", "Grayscale"}}, tif, error)) << error;
  const std::string grey = RunOutsideReader("tiffinfo", {tif});
  EXPECT_NE(grey.find("Resolution: 300, 300 pixels/inch"), std::string::npos) << grey;
  EXPECT_NE(grey.find("Compression Scheme: LZW"), std::string::npos) << grey;
  EXPECT_NE(grey.find("Photometric Interpretation: min-is-black"), std::string::npos) << grey;
}

// The job's options reach the host's raster export in its dictionary: the colour model, the alpha
// of a transparent background and LZW compression, each read back from the file.
TEST_F(RasterWritersTest, PsdAndTiffHoldTheColourModelAndCompressionTheJobAsks) {
  Open(kHalves);
  struct Case {
    const char* format;
    json job;
    std::vector<std::string> expected;  // in exiftool's colour mode and channels, or in tiffinfo's report
  };
  const Case cases[] = {
      {"psd", {{"colorSpace", "CMYK"}, {"transparentBackground", true}}, {"CMYK\n5\n"}},
      {"psd", {{"colorSpace", "Grayscale"}}, {"Grayscale\n1\n"}},
      {"psd", {{"colorSpace", "RGB"}, {"transparentBackground", true}}, {"RGB\n4\n"}},
      {"tif",
       {{"colorSpace", "CMYK"}, {"transparentBackground", true}, {"lzwCompression", true}},
       {"Photometric Interpretation: separated", "Extra Samples: 1<unassoc-alpha>", "Compression Scheme: LZW"}},
      {"tif", {{"colorSpace", "RGB"}, {"lzwCompression", false}}, {"RGB color", "Compression Scheme: None"}},
      {"tif", {{"colorSpace", "Grayscale"}, {"transparentBackground", true}}, {"min-is-black", "1<unassoc-alpha>"}},
  };
  for (const Case& c : cases) {
    json job = c.job;
    job["fileResolution"] = 72;
    const std::string path = PathOf(std::string("options.") + c.format);
    std::string error;
    ASSERT_TRUE(Write(c.format, job, path, error)) << job << " " << error;
    const std::string read = std::string(c.format) == "psd"
                                 ? RunOutsideReader("exiftool", {"-s3", "-ColorMode", "-NumChannels", path})
                                 : RunOutsideReader("tiffinfo", {path});
    for (const std::string& expected : c.expected) EXPECT_NE(read.find(expected), std::string::npos) << job << read;
  }
}

TEST_F(RasterWritersTest, FailuresAreNamedAndWriteNoFile) {
  Open(kHalves);
  const json good = {{"fileResolution", 72}};
  struct Case {
    const char* what;
    std::vector<const char*> formats;
    json job;
    AIDoubleRect bounds;
    const char* error;
  };
  const Case cases[] = {
      {"unknown colour space",
       {"png", "jpg", "psd", "tif"},
       {{"fileResolution", 72}, {"colorSpace", "rgb"}},
       kBounds,
       "Can't read export options"},
      // The margins leave no pixel, refused before anything is rasterized.
      {"six pixels to trim", {"png", "jpg", "psd", "tif"}, good, {0, 6, 6, 0}, "Image size is too small"},
      {"no file resolution", {"png", "jpg"}, json::object(), kBounds, ""},
      {"file resolution as text", {"png", "jpg"}, {{"fileResolution", "72"}}, kBounds, ""},
      {"JPEG side past its limit",
       {"jpg"},
       {{"fileResolution", 72}, {"resolution", 4000}},
       {0, 1, 1200, 0},
       "Image size is too large"},
      {"samples past the budget",
       {"png", "jpg", "psd", "tif"},
       {{"fileResolution", 72}, {"resolution", 1e6}},
       kBounds,
       "Image size is too large"},
      {"resolution 0", {"png", "jpg", "psd", "tif"}, {{"fileResolution", 72}, {"resolution", 0}}, kBounds, ""},
      {"no area", {"png", "jpg", "psd", "tif"}, good, {0, 0, 0, 0}, "Image size is too small"},
  };
  for (const Case& c : cases) {
    for (const char* format : c.formats) {
      const std::string path = PathOf(std::string("failed.") + format);
      std::string error;
      EXPECT_FALSE(Write(format, c.job, path, error, c.bounds)) << c.what << " " << format;
      EXPECT_EQ(error, c.error) << c.what << " " << format;
      EXPECT_FALSE(fs::exists(path)) << c.what << " " << format;
    }
  }
  std::string error;
  EXPECT_FALSE(ExportPsdTiff(good, FileOf(PathOf("x.bmp")), "bmp", kBounds, error));
  EXPECT_EQ(error, "File type isn't PSD or TIFF");
  EXPECT_FALSE(ExportPsdTiff(good, FileOf(PathOf("x.tif")), "TIF", kBounds, error));
}

// Each format's limits hold before anything is rasterized (the rasterizer fails here, so that an
// image within them fails without a sentence): PNG and JPEG, made in bands, may have 2 GiB of
// samples; PSD and TIFF, which the host holds whole, its 1.35 GB; a PSD side at most 30000 pixels.
TEST_F(RasterWritersTest, EachFormatsSizeLimitHoldsBeforeAnythingIsRasterized) {
  Open(kHalves);
  struct Case {
    const char* what;
    std::vector<const char*> formats;
    AIDoubleRect bounds;  // at 72 pixels per inch, three of them the margin on every side
    const char* error;
  };
  const Case cases[] = {
      {"1.36 GB of RGB samples", {"png", "jpg"}, {0, 21304, 21304, 0}, ""},
      {"1.36 GB of RGB samples", {"psd", "tif"}, {0, 21304, 21304, 0}, "Image size is too large"},
      {"more than 2 GiB of samples", {"png", "jpg"}, {0, 26800, 26800, 0}, "Image size is too large"},
      {"30001 pixels wide", {"psd"}, {0, 7, 30007, 0}, "Image size is too large"},
      {"30001 pixels high", {"psd"}, {0, 30007, 7, 0}, "Image size is too large"},
      {"30001 pixels wide", {"tif", "png", "jpg"}, {0, 7, 30007, 0}, ""},
      {"30000 pixels wide", {"psd"}, {0, 7, 30006, 0}, ""},
  };
  Fail("AI Rasterize Suite", "Rasterize");
  for (const Case& c : cases) {
    for (const char* format : c.formats) {
      std::string error;
      EXPECT_FALSE(Write(format, {{"fileResolution", 72}}, PathOf(std::string("limit.") + format), error, c.bounds))
          << c.what << " " << format;
      EXPECT_EQ(error, c.error) << c.what << " " << format;
    }
  }
}

TEST_F(RasterWritersTest, HostFailuresAndUnwritableFilesLeaveOldFilesAsTheyWere) {
  Open(kHalves);
  const json job = {{"fileResolution", 72}};
  for (const char* format : {"png", "jpg", "psd", "tif"}) {
    const std::string path = PathOf(std::string("kept.") + format);
    { std::ofstream(path) << "old"; }
    std::string error;
    Fail("AI Rasterize Suite", "Rasterize");
    EXPECT_FALSE(Write(format, job, path, error)) << format;
    host::App().faults.Clear();
    EXPECT_EQ(Read(path), "old") << format;
    EXPECT_FALSE(Write(format, job, PathOf("missing/image.") + format, error)) << format;
    EXPECT_FALSE(fs::exists(PathOf("missing"))) << format;
  }
  // PSD and TIFF are the host's raster export's work: its failure is the writer's.
  for (const char* format : {"psd", "tif"}) {
    const std::string path = PathOf(std::string("kept.") + format);
    std::string error;
    Fail("AI Raster Export Suite", "ExportRaster");
    EXPECT_FALSE(Write(format, job, path, error)) << format;
    host::App().faults.Clear();
    EXPECT_EQ(Read(path), "old") << format;
  }
  // A PSD or TIFF without a file resolution is written, unpatched, and still fails.
  std::string error;
  EXPECT_FALSE(Write("psd", {{"resolution", 96}}, PathOf("unpatched.psd"), error));
  EXPECT_EQ(RunOutsideReader("exiftool", {"-s3", "-XResolution", PathOf("unpatched.psd")}), "96\n");
}

using RasterBufferTest = PluginDocumentTest;

RasterBuffer Samples(std::uint64_t width, std::uint64_t height, std::uint64_t channels) {
  RasterBuffer buffer;
  buffer.width = width;
  buffer.height = height;
  buffer.channels = channels;
  for (std::uint64_t i = 0; i < width * height * channels; ++i) buffer.data.push_back(static_cast<std::uint8_t>(i));
  return buffer;
}

TEST(RasterBufferOperationsTest, TrimAndAlphaMoveCheckTheBufferFirst) {
  RasterBuffer out;
  ASSERT_TRUE(Samples(7, 8, 1).Trim(3, 3, out));
  EXPECT_EQ(out.width, 1u);
  EXPECT_EQ(out.height, 2u);
  EXPECT_EQ(out.data, (std::vector<std::uint8_t>{24, 31}));
  ASSERT_TRUE(Samples(2, 1, 2).Trim(0, 0, out));
  EXPECT_EQ(out.data, (std::vector<std::uint8_t>{0, 1, 2, 3}));
  ASSERT_TRUE(Samples(4, 3, 2).Trim(1, 1, out));
  EXPECT_EQ(out.data, (std::vector<std::uint8_t>{10, 11, 12, 13}));
  EXPECT_FALSE(Samples(6, 7, 1).Trim(3, 3, out));
  EXPECT_FALSE(Samples(7, 6, 1).Trim(3, 3, out));
  EXPECT_FALSE(Samples(7, 7, 1).Trim(UINT64_MAX, 3, out));
  RasterBuffer broken = Samples(7, 7, 1);
  broken.data.pop_back();
  EXPECT_FALSE(broken.Trim(0, 0, out));
  EXPECT_FALSE(broken.MoveAlphaFromBeginToEnd(out));
  broken = Samples(2, 2, 1);
  broken.width = UINT64_MAX;
  EXPECT_FALSE(broken.Trim(0, 0, out));

  ASSERT_TRUE(Samples(2, 1, 4).MoveAlphaFromBeginToEnd(out));
  EXPECT_EQ(out.data, (std::vector<std::uint8_t>{1, 2, 3, 0, 5, 6, 7, 4}));
  ASSERT_TRUE(Samples(1, 2, 2).MoveAlphaFromBeginToEnd(out));
  EXPECT_EQ(out.data, (std::vector<std::uint8_t>{1, 0, 3, 2}));
  EXPECT_FALSE(Samples(2, 2, 1).MoveAlphaFromBeginToEnd(out));
}

TEST_F(RasterBufferTest, RasterArtRoundTripsAndSpacesMustFitTheChannels) {
  Open(R"([{"art": [{"type": "path", "name": "p", "rect": [0, 1, 1, 0]}]}])");
  const RasterBuffer cmyk = Samples(3, 2, 5);
  const AIArtHandle art = NewRasterArt(kRasterSpaceAlphaCMYK, 3, 2, kPlaceAbove, Named("p"));
  ASSERT_NE(art, nullptr);
  ASSERT_TRUE(cmyk.WriteRows(art, 0));
  bool ok = false;
  const RasterBuffer read(art, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(read.data, cmyk.data);
  EXPECT_EQ(read.width, 3u);
  EXPECT_EQ(read.channels, 5u);
  RasterBuffer row;
  ASSERT_TRUE(row.ReadBlock(art, {1, 1, 2, 1}, 5));
  EXPECT_EQ(row.data, std::vector<std::uint8_t>(cmyk.data.begin() + 20, cmyk.data.end()));
  EXPECT_FALSE(row.ReadBlock(art, {2, 1, 2, 1}, 5));
  EXPECT_TRUE(row.data.empty());
  EXPECT_FALSE(row.ReadBlock(art, {0, 0, 3, 2}, 6));
  // Rows of another width or number of channels, or past the art's bottom, are refused.
  for (const int16_t space : {int16_t{kRasterSpaceRGB}, int16_t{kRasterSpaceAlphaRGB}}) {
    const AIArtHandle other = NewRasterArt(space, 3, 2, kPlaceAbove, Named("p"));
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(cmyk.WriteRows(other, 0)) << space;
  }
  EXPECT_FALSE(Samples(2, 2, 5).WriteRows(art, 0));
  EXPECT_FALSE(Samples(3, 1, 5).WriteRows(art, 2));
  EXPECT_TRUE(Samples(3, 1, 5).WriteRows(art, 1));
  EXPECT_EQ(NewRasterArt(3, 3, 2, kPlaceAbove, Named("p")), nullptr);
  EXPECT_EQ(NewRasterArt(kRasterSpaceRGB, 0, 2, kPlaceAbove, Named("p")), nullptr);
  RasterBuffer(Named("p"), ok);
  EXPECT_FALSE(ok);
  RasterBuffer(nullptr, ok);
  EXPECT_FALSE(ok);
}

// Raster art of the current document, top to bottom.
std::vector<AIArtHandle> Rasters() {
  std::vector<AIArtHandle> rasters;
  ArtObject& root = host::App().documents.Current()->Root();
  for (ArtObject* art = &root; art != nullptr; art = host::NextInPreOrder(art, &root))
    if (art->kind == host::ArtKind::Raster) rasters.push_back(host::HandleOf<AIArtOpaque>(art));
  return rasters;
}

// The image without its margin moves into new raster art band by band: bands of one row, of two
// and of the whole image give the very samples a trim of the whole raster gives, in the raster's
// space, just above it. A failing step names itself and leaves no new art behind.
TEST_F(RasterBufferTest, TrimmedArtHoldsTheTrimmedPixelsWhateverTheBands) {
  Open(R"([{"art": [{"type": "path", "name": "p", "rect": [0, 1, 1, 0]}]}])");
  const RasterBuffer whole = Samples(9, 10, 5);
  const AIArtHandle raster = NewRasterArt(kRasterSpaceAlphaCMYK, 9, 10, kPlaceAbove, Named("p"));
  ASSERT_TRUE(whole.WriteRows(raster, 0));
  RasterBuffer expected;
  ASSERT_TRUE(whole.Trim(kRasterMargin, kRasterMargin, expected));
  for (const std::uint64_t budget : {std::uint64_t{1}, std::uint64_t{30}, std::uint64_t{1000}}) {
    std::string error;
    const AIArtHandle trimmed = TrimmedRasterArt(raster, error, budget);
    ASSERT_NE(trimmed, nullptr) << budget << " " << error;
    EXPECT_EQ(Rasters().front(), trimmed) << budget;
    bool ok = false;
    const RasterBuffer read(trimmed, ok);
    ASSERT_TRUE(ok) << budget;
    EXPECT_EQ(read.width, 3u);
    EXPECT_EQ(read.height, 4u);
    EXPECT_EQ(read.data, expected.data) << budget;
    sAIArt->DisposeArt(trimmed);
  }

  const AIArtHandle narrow = NewRasterArt(kRasterSpaceGray, 6, 9, kPlaceAbove, Named("p"));
  struct Case {
    const char* what;
    AIArtHandle art;
    const char* function;  // of the raster suite, made to fail
    const char* error;
  };
  const Case cases[] = {
      {"not raster art", Named("p"), nullptr, "Can't get a raster record"},
      {"no record", raster, "GetRasterInfo", "Can't get a raster record"},
      {"six pixels wide", narrow, nullptr, "Can't trim a raster buffer"},
      {"no new pixels", raster, "SetRasterInfo", "Can't create a trimmed art"},
      {"no band read", raster, "GetRasterTile", "Can't create a raster buffer"},
      {"no band written", raster, "SetRasterTile", "Can't create a trimmed art"},
  };
  const std::vector<AIArtHandle> before = Rasters();
  for (const Case& c : cases) {
    if (c.function != nullptr) Fail(kAIRasterSuite.name, c.function);
    std::string error;
    EXPECT_EQ(TrimmedRasterArt(c.art, error, 30), nullptr) << c.what;
    host::App().faults.Clear();
    EXPECT_EQ(error, c.error) << c.what;
    EXPECT_EQ(Rasters(), before) << c.what;
  }
}

}  // namespace
