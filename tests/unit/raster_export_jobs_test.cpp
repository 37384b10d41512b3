// "exportFile" raster jobs end to end on a saved document: PNG, JPEG, PSD and TIFF files written
// from artboards, tag searches and the selection, read back by outside readers and PNG pixels
// decoded, the failures each job reports, and the document left exactly as it was by every job.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "art/ArtEnumeration.h"
#include "art/ArtKeys.h"
#include "art/TagEntries.h"
#include "outside_reader.h"
#include "plugin_raster_fixture.h"
#include "runtime/Application.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Two boards of 60 x 40 points: red art on the first, blue (selected) on the second, and a hidden
// layer whose green would cover the first board.
constexpr const char* kCard = R"({"format": "tolv-document", "version": 1,
  "artboards": [{"name": "Front", "rect": [0, 40, 60, 0]}, {"name": "Back", "rect": [100, 40, 160, 0]}],
  "layers": [
    {"name": "Art", "art": [
      {"type": "path", "uuid": "red", "rect": [10, 30, 30, 10], "fill": {"rgb": [1, 0, 0]}},
      {"type": "path", "uuid": "blue", "rect": [120, 30, 140, 10], "fill": {"rgb": [0, 0, 1]}, "selected": true}]},
    {"name": "Hidden", "visible": false, "art": [
      {"type": "path", "uuid": "green", "rect": [0, 40, 60, 0], "fill": {"rgb": [0, 1, 0]}}]}]})";

using Rgba = std::vector<int>;
const Rgba kRed{255, 0, 0, 255};
const Rgba kBlue{0, 0, 255, 255};
const Rgba kGreen{0, 255, 0, 255};
const Rgba kWhite{255, 255, 255, 255};
const Rgba kClear{0, 0, 0, 0};

const json kGreenRecord = {{"colorSpace", "RGB"}, {"channel_1", 0}, {"channel_2", 255}, {"channel_3", 0}};

class RasterExportJobsTest : public PluginRasterTest {
 protected:
  void SetUp() override {
    PluginRasterTest::SetUp();
    const std::string card = PathOf("card.ai");
    std::ofstream(card) << kCard;
    host::OpenDocument(card);
    for (AIArtHandle art : GetAllObjects(false))
      if (ArtUUID(art) == "red") WriteTags(art, {"logo"});
    before_ = Saved();
  }

  // Runs the request (formats and the name added) as the host runs one, and checks that the
  // document is as it was before.
  json Export(const std::vector<std::string>& formats, json request) {
    request["formats"] = formats;
    request["folderPath"] = PathOf("out");
    request["fileName"] = "image";
    request["appendArtboardNumbers"] = "no";
    host::App().documents.BeginRequest();
    const json reply = json::parse(plugin_.ExportFile(request.dump()).text);
    host::App().documents.EndRequest();
    EXPECT_EQ(Saved(), before_) << request.dump();
    return reply;
  }

  // The one file a request of one format wrote; empty when the job failed.
  std::string ExportOne(const std::string& format, const json& request) {
    const json reply = Export({format}, request);
    EXPECT_EQ(reply["Results"].size(), 1u) << reply.dump();
    const json& result = reply["Results"][0];
    EXPECT_TRUE(result["exportSuccessful"].get<bool>()) << request.dump() << reply.dump();
    return result["exportSuccessful"].get<bool>() ? PathOf("out/image." + format) : "";
  }

  std::string before_;
};

TEST_F(RasterExportJobsTest, PngShowsTheJobsArtAtItsSizeWithPaddingBackgroundAndScale) {
  struct Case {
    json request;
    unsigned width, height;
    std::vector<std::pair<std::pair<unsigned, unsigned>, Rgba>> pixels;
    const char* pixelsPerMetre = "2835";
  };
  const Case cases[] = {
      // The first board: its art, no hidden layer, white where there is no art.
      {{{"artboardRange", "1"}}, 60, 40, {{{20, 20}, kRed}, {{2, 2}, kWhite}, {{50, 35}, kWhite}}},
      {{{"artboardRange", "2"}, {"resolution", 144}}, 120, 80, {{{60, 40}, kBlue}, {{10, 10}, kWhite}}, "5669"},
      // Tag search, with strips of green padding over the art's surroundings.
      {{{"tagSearch", "logo"}, {"padding", 5}, {"background", kGreenRecord}},
       30,
       30,
       {{{2, 2}, kGreen}, {{15, 15}, kRed}, {{27, 15}, kGreen}}},
      {{{"tagSearch", "logo"}, {"padding", 2}, {"transparentBackground", true}},
       24,
       24,
       {{{0, 0}, kClear}, {{12, 12}, kRed}}},
      {{{"exportSelected", true}}, 20, 20, {{{0, 0}, kBlue}, {{19, 19}, kBlue}}},
      // A scale doubles the pixels while the file keeps declaring 72 ppi.
      {{{"tagSearch", "logo"}, {"scale", 2}}, 40, 40, {{{0, 0}, kRed}, {{39, 39}, kRed}}},
      {{{"tagSearch", "logo"}, {"width", 10}}, 10, 10, {{{5, 5}, kRed}}},
  };
  for (const Case& c : cases) {
    const std::string path = ExportOne("png", c.request);
    ASSERT_FALSE(path.empty());
    EXPECT_NE(RunOutsideReader("file", {"-b", path}).find("PNG image data"), std::string::npos);
    const DecodedPng png = DecodePng(path);
    ASSERT_EQ(png.width, c.width) << c.request.dump();
    ASSERT_EQ(png.height, c.height) << c.request.dump();
    for (const auto& [at, colour] : c.pixels)
      EXPECT_EQ(png.At(at.first, at.second), colour) << c.request.dump() << " at " << at.first << "," << at.second;
    EXPECT_EQ(RunOutsideReader("exiftool", {"-s3", "-PixelsPerUnitX", path}), std::string(c.pixelsPerMetre) + "\n")
        << c.request.dump();
  }
}

TEST_F(RasterExportJobsTest, JpegDeclaresTheFileResolutionAndTakesItsQuality) {
  const std::string best = ExportOne("jpg", {{"tagSearch", "logo"}, {"resolution", 144}});
  ASSERT_FALSE(best.empty());
  const std::string type = RunOutsideReader("file", {"-b", best});
  EXPECT_NE(type.find("JPEG image data, JFIF standard"), std::string::npos) << type;
  EXPECT_NE(type.find("baseline, precision 8, 40x40, components 3"), std::string::npos) << type;
  EXPECT_EQ(RunOutsideReader("exiftool", {"-s3", "-XResolution", "-ResolutionUnit", best}), "144\ninches\n");
  const auto bestSize = fs::file_size(best);

  const std::string low = ExportOne("jpg", {{"tagSearch", "logo"}, {"resolution", 144}, {"jpegQuality", "Low"}});
  ASSERT_FALSE(low.empty());
  EXPECT_LT(fs::file_size(low), bestSize);
}

TEST_F(RasterExportJobsTest, PsdAndTiffCarryTheImageTheirResolutionAndTheMetadata) {
  // Texts stand for lists of one.
  const json metadata = {{"author", {"Ann"}}, {"rating", 4}, {"description", "Logo"}, {"copyrightNotice", "(c) Ann"}};
  const std::string psd = ExportOne("psd", {{"tagSearch", "logo"}, {"resolution", 144}, {"metadata", metadata}});
  ASSERT_FALSE(psd.empty());
  EXPECT_NE(RunOutsideReader("file", {"-b", psd}).find("Adobe Photoshop Image, 40 x 40, RGB"), std::string::npos);
  EXPECT_EQ(
      RunOutsideReader("exiftool", {"-s3", "-XResolution", "-Creator", "-Rating", "-Description", "-Rights", psd}),
      "144\nAnn\n4\nLogo\n(c) Ann\n");

  const std::string tif = ExportOne("tif", {{"artboardRange", "1"}, {"scale", 2}, {"lzwCompression", false}});
  ASSERT_FALSE(tif.empty());
  const std::string info = RunOutsideReader("tiffinfo", {tif});
  EXPECT_NE(info.find("Image Width: 120 Image Length: 80"), std::string::npos) << info;
  EXPECT_NE(info.find("Resolution: 72, 72 pixels/inch"), std::string::npos) << info;
  EXPECT_NE(info.find("Compression Scheme: None"), std::string::npos) << info;
  for (const char* entry : {"XMLPacket", "RichTIFFIPTC", "Photoshop Data", "EXIFIFDOffset"})
    EXPECT_EQ(info.find(entry), std::string::npos) << entry << "\n" << info;
  // The top-left pixel is the board's white, the centre the red art.
  const std::string pixels = RunOutsideReader("tifftopnm", {"-plain", tif});
  EXPECT_EQ(pixels.substr(0, 24), "P3\n120 80\n255\n255 255 25") << pixels.substr(0, 40);
}

TEST_F(RasterExportJobsTest, FailedJobsNameTheirFailureLeaveNoFileAndTheRunGoesOn) {
  struct Case {
    json request;
    const char* error;
    std::vector<std::string> formats = {"png"};
  };
  const std::vector<std::string> everyFormat = {"png", "jpg", "psd", "tif"};
  const Case cases[] = {
      {{{"tagSearch", "nothing"}}, "Can't find an art to export"},
      {{{"tagSearch", "logo"}, {"resolution", 0}}, "Can't add a clipping"},
      {{{"tagSearch", "logo"}, {"scale", -1}}, "Can't get an export scale"},
      // 60000 pixels a side: the writer's own sentence stays.
      {{{"tagSearch", "logo"}, {"scale", 3000}}, "Image size is too large"},
      // 72 x 0.005 rounds to no pixel per inch.
      {{{"tagSearch", "logo"}, {"scale", 0.005}}, "Image size is too small", everyFormat},
      // At 1 pixel per inch the 20 points of the art, from 10 to 30, lie within pixel 0 and snap
      // to no pixel.
      {{{"tagSearch", "logo"}, {"resolution", 1}}, "Image size is too small", everyFormat},
  };
  for (const Case& c : cases) {
    for (const std::string& format : c.formats) {
      const json reply = Export({format}, c.request);
      ASSERT_EQ(reply["Results"].size(), 1u) << reply.dump();
      EXPECT_EQ(reply["Results"][0]["exportSuccessful"], false) << format << c.request.dump();
      EXPECT_EQ(reply["Results"][0].value("error", ""), c.error) << format << c.request.dump();
      EXPECT_FALSE(fs::exists(PathOf("out/image." + format))) << format << c.request.dump();
    }
  }
  // A JPEG job whose option has the wrong type fails alone; the PNG job after it is written.
  const json reply = Export({"jpg", "png"}, {{"tagSearch", "logo"}, {"jpegQuality", 95}});
  ASSERT_EQ(reply["Results"].size(), 2u) << reply.dump();
  EXPECT_EQ(reply["Results"][0]["exportSuccessful"], false);
  EXPECT_FALSE(reply["Results"][0].value("error", "").empty());
  EXPECT_EQ(reply["Results"][1]["exportSuccessful"], true) << reply.dump();
  EXPECT_TRUE(fs::exists(PathOf("out/image.png")));
}

}  // namespace
