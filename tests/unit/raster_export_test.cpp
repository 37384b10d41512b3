// The host's raster export suite: PSD and TIFF files of raster art read back by outside readers,
// the options it refuses, a failed write that leaves the old file, and the resolution patchers
// on the files it wrote.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <variant>
#include <vector>

#include "AIDictionary.h"
#include "AIRasterExport.h"
#include "export/ResolutionPatching.h"
#include "io/Base64.h"
#include "outside_reader.h"
#include "plugin_file_path_fixture.h"

namespace {

namespace fs = std::filesystem;

// A raster of 3 x 2 pixels in the space, on 4.5 x 3 points (48 pixels per inch), whose samples
// count up from 10.
std::string RasterLayers(int colorSpace, int channels) {
  // Six is the 3 x 2 pixels, with one sample for each channel. Even five channels end at 10 + 29 =
  // 39, so the count never wraps a byte and every sample in the raster is different, which lets a
  // swapped channel or pixel show up.
  std::vector<uint8_t> samples(static_cast<size_t>(6 * channels));
  std::iota(samples.begin(), samples.end(), uint8_t{10});
  return R"([{"art": [{"type": "raster", "name": "r", "rect": [0, 3, 4.5, 0], "pixels": {"colorSpace": )" +
         std::to_string(colorSpace) + R"(, "width": 3, "height": 2, "samples": ")" + host::io::EncodeBase64(samples) +
         R"("}}, {"type": "path", "name": "p", "rect": [0, 1, 1, 0]}]}])";
}

// The dictionaries of options a test made, released when it ends.
std::vector<AIDictionaryRef>& MadeOptions() {
  // The list is static, so it outlives a single test. TearDown has to empty it.
  static std::vector<AIDictionaryRef> made;
  return made;
}

class RasterExportTest : public PluginFolderTest {
 protected:
  void TearDown() override {
    // The releases come before the base class tears down, while the dictionary suite is still in
    // use by this fixture.
    for (AIDictionaryRef options : MadeOptions()) EXPECT_EQ(sAIDictionary->Release(options), kNoErr);
    // Without this, the next test's TearDown would release the same references a second time.
    MadeOptions().clear();
    PluginFolderTest::TearDown();
  }
  // The suite's error code is returned unchecked, so that tests can compare refusals as well as
  // successes. With no options the file takes its resolution from the raster's own size on the
  // page, 48 pixels per inch here.
  static AIErr Export(AIArtHandle art, const std::string& path, int32_t format, AIDictionaryRef options = nullptr) {
    const ai::FilePath file(ai::UnicodeString(path), true, false);
    return sAIRasterExport->ExportRaster(art, &file, format, options);
  }
};

// A dictionary of options, released when the test ends.
AIDictionaryRef Options(const std::vector<std::pair<const char*, std::variant<int32_t, bool, double>>>& entries) {
  AIDictionaryRef options = nullptr;
  EXPECT_EQ(sAIDictionary->CreateDictionary(&options), kNoErr);
  for (const auto& [name, value] : entries) {
    AIDictKey key = nullptr;
    EXPECT_EQ(sAIDictionary->Key(name, &key), kNoErr);
    // The C++ type of the literal chooses the kind of entry: 300 is stored as an integer, 300.0 as
    // a real and true as a boolean. The refusal cases below rely on this, so a literal can't be
    // tidied from one form to the other.
    if (const auto* integer = std::get_if<int32_t>(&value)) sAIDictionary->SetIntegerEntry(options, key, *integer);
    if (const auto* boolean = std::get_if<bool>(&value)) sAIDictionary->SetBooleanEntry(options, key, *boolean);
    if (const auto* real = std::get_if<double>(&value)) sAIDictionary->SetRealEntry(options, key, *real);
  }
  // The list takes over the reference CreateDictionary gave, so callers must not release what they
  // get.
  MadeOptions().push_back(options);
  return options;
}

TEST_F(RasterExportTest, EveryColourSpaceIsWrittenAndReadBackByOutsideReaders) {
  struct Case {
    int space;
    int channels;
    const char* psdMode;
    const char* photometric;
    const char* plainPixels;  // tifftopnm -plain, for the spaces it reads
  };
  // Spaces 16, 17 and 18 are 0, 1 and 2 with bit 16 set, which adds one alpha channel: 17 is RGB
  // in four samples. The PSD mode and TIFF photometric stay those of the space without alpha.
  const Case cases[] = {
      {0, 1, "Grayscale", "min-is-black", "P2\n3 2\n255\n10 11 12\n13 14 15\n"},
      {1, 3, "RGB", "RGB color", "P3\n3 2\n255\n10 11 12  13 14 15  16 17 18\n19 20 21  22 23 24  25 26 27\n"},
      {2, 4, "CMYK", "separated", nullptr},
      {16, 2, "Grayscale", "min-is-black", nullptr},
      {17, 4, "RGB", "RGB color", nullptr},
      {18, 5, "CMYK", "separated", nullptr},
  };
  for (const Case& c : cases) {
    Open(RasterLayers(c.space, c.channels));
    const std::string psd = PathOf("image.psd");
    const std::string tif = PathOf("image.tif");
    ASSERT_EQ(Export(Named("r"), psd, kRasterExportPSD), kNoErr) << c.space;
    ASSERT_EQ(Export(Named("r"), tif, kRasterExportTIFF, Options({{"TIFFLZWCompression", true}})), kNoErr) << c.space;

    EXPECT_NE(RunOutsideReader("file", {"-b", psd}).find("Adobe Photoshop Image, 3 x 2"), std::string::npos);
    // With -s3 exiftool prints bare values, one to a line in the order asked, so one string checks
    // all three.
    EXPECT_EQ(RunOutsideReader("exiftool", {"-s3", "-ColorMode", "-NumChannels", "-XResolution", psd}),
              std::string(c.psdMode) + "\n" + std::to_string(c.channels) + "\n48\n")
        << c.space;
    EXPECT_NE(RunOutsideReader("file", {"-b", tif}).find("TIFF image data"), std::string::npos);
    const std::string info = RunOutsideReader("tiffinfo", {tif});
    EXPECT_NE(info.find(std::string("Photometric Interpretation: ") + c.photometric), std::string::npos) << info;
    EXPECT_NE(info.find("Samples/Pixel: " + std::to_string(c.channels)), std::string::npos) << info;
    EXPECT_NE(info.find("Resolution: 48, 48 pixels/inch"), std::string::npos) << info;
    EXPECT_NE(info.find("Compression Scheme: LZW"), std::string::npos) << info;
    // Both sides are booleans, so the alpha entry must be there when bit 16 is set and absent
    // otherwise: 18 & 16 is 16, 2 & 16 is 0.
    EXPECT_EQ((c.space & 16) != 0, info.find("Extra Samples: 1<unassoc-alpha>") != std::string::npos) << info;
    if (c.plainPixels != nullptr) {
      EXPECT_EQ(RunOutsideReader("tifftopnm", {"-plain", tif}), c.plainPixels) << c.space;
    }
  }
}

TEST_F(RasterExportTest, PsdImageDataIsPlanarWithCmykInvertedAndAlphaLast) {
  Open(RasterLayers(18, 5));
  const std::string path = PathOf("image.psd");
  ASSERT_EQ(Export(Named("r"), path, kRasterExportPSD, Options({{"PSDResolution", 300.0}})), kNoErr);
  const std::string bytes = Read(path);
  // Samples 10, 11, ... as A, C, M, Y, K: the planes C, M, Y, K inverted, then A.
  std::string expected;
  // The raster interleaves its samples with alpha first, so channel 0 goes last here. The first
  // expected byte is pixel 0 of C, 255 - 11 = 244; the last is pixel 5 of A, 10 + 25 = 35, not
  // inverted.
  for (int channel : {1, 2, 3, 4, 0})
    for (int pixel = 0; pixel < 6; ++pixel) {
      const int sample = 10 + pixel * 5 + channel;
      expected.push_back(static_cast<char>(channel == 0 ? sample : 255 - sample));
    }
  // A shorter file would make the subtraction below wrap around and substr throw.
  ASSERT_GE(bytes.size(), expected.size());
  // Image data is the last section of a PSD, so comparing the file's tail needs no parsing of what
  // precedes it. The match also requires the planes to be stored uncompressed.
  EXPECT_EQ(bytes.substr(bytes.size() - expected.size()), expected);
  // The option wins over the 48 pixels per inch that the raster's size would give.
  EXPECT_EQ(RunOutsideReader("exiftool", {"-s3", "-XResolution", "-YResolution", path}), "300\n300\n");
}

TEST_F(RasterExportTest, BadArtFormatsAndOptionsAreRefusedWithoutAFile) {
  Open(RasterLayers(1, 3));
  const std::string path = PathOf("refused");
  struct Case {
    const char* what;
    AIArtHandle art;
    int32_t format;
    AIDictionaryRef options;
    AIErr code;
  };
  // The table is built after Open because it holds handles to art of the open document.
  const Case cases[] = {
      {"path art", Named("p"), kRasterExportPSD, nullptr, kBadParameterErr},
      {"no art", nullptr, kRasterExportPSD, nullptr, kInvalidHandleErr},
      {"unknown format", Named("r"), 3, nullptr, kBadParameterErr},
      {"PSD colour model of another space", Named("r"), kRasterExportPSD, Options({{"PSDColorModel", 2}}),
       kBadParameterErr},
      {"TIFF greyscale for RGB pixels", Named("r"), kRasterExportTIFF, Options({{"TIFFColorModel", 0}}),
       kBadParameterErr},
      {"resolution as an integer", Named("r"), kRasterExportPSD, Options({{"PSDResolution", 300}}), kBadParameterErr},
      {"resolution of 0", Named("r"), kRasterExportPSD, Options({{"PSDResolution", 0.0}}), kBadParameterErr},
      {"LZW as an integer", Named("r"), kRasterExportTIFF, Options({{"TIFFLZWCompression", 1}}), kBadParameterErr},
      {"layers as an integer", Named("r"), kRasterExportPSD, Options({{"PSDWriteLayers", 0}}), kBadParameterErr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Export(c.art, path, c.format, c.options), c.code) << c.what;
    EXPECT_FALSE(fs::exists(path)) << c.what;
  }
  // The same raster and path succeed once the colour model is that of its space, so the refusals
  // above come from the arguments.
  EXPECT_EQ(Export(Named("r"), path, kRasterExportPSD, Options({{"PSDColorModel", 1}, {"PSDAntiAlias", 2}})), kNoErr);

  AIArtHandle empty = nullptr;
  // This raster art is new and has been given no pixels.
  ASSERT_EQ(sAIArt->NewArt(kRasterArt, kPlaceAboveAll, nullptr, &empty), kNoErr);
  EXPECT_EQ(Export(empty, PathOf("empty.tif"), kRasterExportTIFF), kBadParameterErr);
}

TEST_F(RasterExportTest, FileThatCantBeWrittenIsReportedAndReplacesNothing) {
  Open(RasterLayers(1, 3));
  EXPECT_EQ(Export(Named("r"), PathOf("missing/image.tif"), kRasterExportTIFF), kCantWriteErr);
  // A folder in the file's place can't be replaced: it keeps what it holds, and no temporary
  // file stays beside it.
  const std::string taken = PathOf("image.psd");
  fs::create_directories(fs::path(taken) / "inside");
  EXPECT_EQ(Export(Named("r"), taken, kRasterExportPSD), kCantWriteErr);
  EXPECT_TRUE(fs::is_directory(fs::path(taken) / "inside"));
  // The iterator doesn't descend, so the one entry is the folder image.psd itself. A temporary
  // file left by either export would make it two.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

// ---- the resolution patchers on files the host wrote ----

TEST_F(RasterExportTest, PatchedPsdDeclaresTheNewResolution) {
  Open(RasterLayers(17, 4));
  const std::string path = PathOf("image.psd");
  ASSERT_EQ(Export(Named("r"), path, kRasterExportPSD), kNoErr);
  const std::string before = Read(path);
  std::string error;
  ASSERT_TRUE(PatchPsdResolution(path, 300, error)) << error;
  // The resolution is patched without the file growing or shrinking.
  EXPECT_EQ(Read(path).size(), before.size());
  EXPECT_EQ(RunOutsideReader("exiftool", {"-s3", "-XResolution", "-YResolution", "-DisplayedUnitsX", path}),
            "300\n300\ninches\n");
  EXPECT_NE(RunOutsideReader("file", {"-b", path}).find("Adobe Photoshop Image, 3 x 2, RGBA"), std::string::npos);
}

TEST_F(RasterExportTest, PatchedTiffDeclaresTheNewResolutionAndLosesItsMetadataEntries) {
  for (const bool lzw : {false, true}) {
    Open(RasterLayers(1, 3));
    const std::string path = PathOf("image.tif");
    ASSERT_EQ(Export(Named("r"), path, kRasterExportTIFF, Options({{"TIFFLZWCompression", lzw}})), kNoErr);
    const std::string before = RunOutsideReader("tiffinfo", {path});
    // The entries must be present first, or their absence after the removal would prove nothing.
    for (const char* entry : {"XMLPacket", "RichTIFFIPTC", "Photoshop Data", "EXIFIFDOffset"})
      EXPECT_NE(before.find(entry), std::string::npos) << entry << "\n" << before;

    std::string error;
    ASSERT_TRUE(PatchTiffResolution(path, 300, error)) << error;
    // The tags are the four entries checked above, in the same order: 700 is XMLPacket, 33723
    // RichTIFFIPTC, 34377 Photoshop Data and 34665 EXIFIFDOffset.
    ASSERT_TRUE(RemoveIfdTags(path, {700, 33723, 34377, 34665}, error)) << error;
    const std::string after = RunOutsideReader("tiffinfo", {path});
    EXPECT_NE(after.find("Resolution: 300, 300 pixels/inch"), std::string::npos) << after;
    for (const char* entry : {"XMLPacket", "RichTIFFIPTC", "Photoshop Data", "EXIFIFDOffset"})
      EXPECT_EQ(after.find(entry), std::string::npos) << entry << "\n" << after;
    // A second reader confirms the removal. -G1 puts the group in brackets before each tag, and
    // the names below leave the bracket open so that subgroups of XMP match too.
    const std::string tags = RunOutsideReader("exiftool", {"-a", "-G1", "-s", path});
    for (const char* group : {"[XMP", "[IPTC", "[Photoshop", "[ExifIFD"})
      EXPECT_EQ(tags.find(group), std::string::npos) << group << "\n" << tags;
    // The pixels are untouched.
    EXPECT_EQ(RunOutsideReader("tifftopnm", {"-plain", path}),
              "P3\n3 2\n255\n10 11 12  13 14 15  16 17 18\n19 20 21  22 23 24  25 26 27\n");
  }
}

}  // namespace
