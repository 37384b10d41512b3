/*
 * Places fixture files through SwapPlaced, either as new art (a null container) or in place of
 * named art, and checks the result by its type, its bounds and the text of the saved document. The
 * tests start from one document with a layer of placed, raster, group, path and text art, and
 * those that loop over successful swaps open it afresh for each round. Failed swaps have to return
 * false and leave the caller's handle as it was. FileType is tested separately, on paths alone.
 */
#include <optional>
#include <string>

#include "AIArt.h"
#include "AIPlaced.h"
#include "art/ArtBounds.h"
#include "document/FileType.h"
#include "document/SwapPlaced.h"
#include "near_geometry.h"
#include "plugin_file_path_fixture.h"

namespace {

// The artboard's centre is (150, 100); "photo" has a 60 x 60 frame about (500, 500).
const char* kPlacingLayers = R"([{"art": [
  {"type": "placed", "name": "photo", "file": "old.png", "rect": [470, 530, 530, 470]},
  {"type": "raster", "name": "raster", "rect": [0, 60, 60, 0]},
  {"type": "placed", "name": "locked", "file": "old.png", "rect": [0, 10, 10, 0], "locked": true},
  {"type": "placed", "name": "hidden", "file": "old.png", "rect": [0, 10, 10, 0], "hidden": true},
  {"type": "group", "name": "group", "children": [{"type": "path", "rect": [0, 10, 10, 0]}]},
  {"type": "path", "name": "path", "rect": [0, 10, 10, 0]},
  {"type": "text", "name": "text", "text": "t", "frame": [0, 0]}
]}])";
// Begins with a comma because it continues the document's keys after the list of layers.
const char* kPlacingDocument = R"(, "artboards": [{"name": "A", "rect": [0, 200, 300, 0]}])";

class PlacingFilesTest : public PluginFilePathTest {
 protected:
  void SetUp() override {
    PluginFilePathTest::SetUp();
    Open(kPlacingLayers, kPlacingDocument);
  }

  static ai::FilePath Fixture(const std::string& name) {
    return ai::FilePath(ai::UnicodeString(std::string(TOLV_SOURCE_DIR) + "/tests/files/placed/" + name), true, false);
  }
  // The default method 2 fits the file inside the container's frame. The return value tells
  // success, and the new art comes back through placed.
  static bool Swap(AIArtHandle container, const std::string& file, bool embed, AIArtHandle& placed, int method = 2,
                   int alignment = 4, bool clip = false) {
    return SwapPlaced(container, Fixture(file), embed, ai::PlaceMethod(method), ai::PlaceAlignment(alignment), placed,
                      clip);
  }
  static int16_t TypeOf(AIArtHandle art) {
    // If the call fails without writing a type, kUnknownArt remains and the comparison in the test
    // fails.
    int16_t type = kUnknownArt;
    sAIArt->GetArtType(art, &type);
    return type;
  }
};

TEST_F(PlacingFilesTest, FileTypesComeFromTheExtensionAlone) {
  struct Case {
    const char* path;
    const char* type;
  };
  // These paths need not exist. Letter case is ignored, and a name that ends in a dot or consists
  // of a dot and "txt" counts as having no extension.
  const Case cases[] = {
      {"/p/Photo.JPG", "raster"},
      {"/p/drawing.SVGZ", "vector"},
      {"/p/notes.Docx", "text"},
      {"/p/a.tiff", "raster"},
      {"/p/a.ai", "vector"},
      {"/p/archive.zip", ""},
      {"/p/noextension", ""},
      {"/p/ends.", ""},
      {"/p/.txt", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FileType(ai::FilePath(ai::UnicodeString(c.path), true, false)), c.type) << c.path;
}

TEST_F(PlacingFilesTest, ANewPlacementLandsAtItsSizeOnTheArtboardsCentre) {
  AIArtHandle placed = nullptr;
  // Method 3, alignment 0 and clipping are passed on purpose, to show below that a new placement
  // ignores them.
  ASSERT_TRUE(Swap(nullptr, "plain.png", false, placed, 3, 0, true));
  EXPECT_EQ(TypeOf(placed), kPlacedArt);
  // The rectangle is left, top, right, bottom with y pointing up. A 30 x 20 file about (150, 100)
  // spans 150 - 15 to 150 + 15 and 100 + 10 to 100 - 10.
  ExpectNearRect(ReadArtBounds(placed, false), {135, 110, 165, 90});
  ai::PlaceMethod method{};
  ai::PlaceAlignment alignment{};
  bool clip = true;
  ASSERT_EQ(sAIPlaced->GetPlaceOptions(placed, &method, &alignment, &clip), kNoErr);
  EXPECT_EQ(method, 0) << "a new placement takes no place options";
  EXPECT_FALSE(clip);
}

TEST_F(PlacingFilesTest, SvgAndTextFilesAreAlwaysEmbedded) {
  struct Case {
    const char* file;
    bool embed;
    bool embedded;
  };
  // A request to link is overruled for .svg but kept for .svgz. The embedded value of the text row
  // isn't compared, since that file becomes a text frame and is checked by type.
  const Case cases[] = {{"plain.png", false, false},
                        {"plain.png", true, true},
                        {"sized.svg", false, true},
                        {"sized.svgz", false, false},
                        {"utf8.txt", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The check below searches the whole saved text, so an embedded file left from the previous
    // row would be found again without a fresh document.
    Open(kPlacingLayers, kPlacingDocument);
    AIArtHandle placed = nullptr;
    ASSERT_TRUE(Swap(nullptr, c.file, c.embed, placed));
    if (std::string(c.file).ends_with(".txt")) {
      EXPECT_EQ(TypeOf(placed), kTextFrameArt);
      continue;
    }
    EXPECT_EQ(Saved().find("\"embedded\"") != std::string::npos, c.embedded);
  }
}

TEST_F(PlacingFilesTest, AReplacedImageGivesItsFrameToTheFile) {
  AIArtHandle photo = Named("photo");
  AIArtHandle placed = nullptr;
  ASSERT_TRUE(Swap(photo, "plain.png", false, placed, 2, 0, true));  // fit inside, top left
  // The 60 x 60 frame and the 30 x 20 file give a scale of 2, the smaller of 60 / 30 and 60 / 20.
  // The result is 60 x 40 and hangs from the top edge: 530 - 40 = 490.
  ExpectNearRect(ReadArtBounds(placed, false), {470, 530, 530, 490});
  bool valid = true;
  sAIArt->ValidArt(photo, true, &valid);
  EXPECT_FALSE(valid) << "the container is replaced";
  const std::string saved = Saved();
  EXPECT_NE(saved.find(R"("placeMethod": 2)"), std::string::npos);
  EXPECT_NE(saved.find(R"("placeAlignment": 0)"), std::string::npos);
  EXPECT_NE(saved.find(R"("placeClip": true)"), std::string::npos);

  AIArtHandle raster = Named("raster");
  // Method 3 fills the frame without keeping proportions: the 100 x 50 EPS is scaled by 0.6 across
  // and 1.2 down to 60 x 60. It also shows that raster art can be a container.
  ASSERT_TRUE(Swap(raster, "box.eps", true, placed, 3));
  ExpectNearRect(ReadArtBounds(placed, false), {0, 60, 60, 0});
}

TEST_F(PlacingFilesTest, PagesComeOutOfTheHostsClipGroups) {
  for (const char* file : {"page.pdf", "drawing.ai"}) {
    SCOPED_TRACE(file);
    // The first swap replaces "photo", so the second file needs the document reopened to find it.
    Open(kPlacingLayers, kPlacingDocument);
    AIArtHandle placed = nullptr;
    ASSERT_TRUE(Swap(Named("photo"), file, false, placed));
    EXPECT_EQ(TypeOf(placed), kPlacedArt);
    ASSERT_TRUE(Swap(nullptr, file, false, placed));
    EXPECT_EQ(TypeOf(placed), kPlacedArt);
  }
}

TEST_F(PlacingFilesTest, RefusedContainersAndFilesChangeNothing) {
  const std::string before = Saved();
  // Starts on unrelated art, so that a handle overwritten by a failed swap, even with null, would
  // be noticed.
  AIArtHandle placed = Named("path");
  for (const char* container : {"locked", "hidden", "group", "path", "text"})
    EXPECT_FALSE(Swap(Named(container), "plain.png", false, placed)) << container;
  // Compared before the bad files are tried, because those swaps leave place options on "photo"
  // and the saved text then differs.
  EXPECT_EQ(Saved(), before);
  for (const char* file : {"truncated.png", "misnamed.jpg", "missing.png", "broken.pdf", "odd16.txt"}) {
    EXPECT_FALSE(Swap(Named("photo"), file, false, placed)) << file;
    EXPECT_FALSE(Swap(nullptr, file, false, placed)) << file;
  }
  EXPECT_EQ(placed, Named("path"));
  EXPECT_NE(Named("photo"), nullptr);
  EXPECT_NE(Saved().find(R"("placeMethod": 2)"), std::string::npos) << "options set before the request stay";
}

TEST_F(PlacingFilesTest, AClipGroupRemovalThatLosesThePageHandsBackNothing) {
  AIArtHandle placed = Named("path");
  // The wrapper goes, then disposing of the page's mask fails: the placed page is gone with it.
  host::App().faults.Add({"AI Art Suite", "DisposeArt", kCantHappenErr, 1});
  EXPECT_FALSE(Swap(nullptr, "page.pdf", false, placed));
  // The caller keeps its earlier handle rather than getting one to art that has been disposed of.
  EXPECT_EQ(placed, Named("path"));
}

}  // namespace
