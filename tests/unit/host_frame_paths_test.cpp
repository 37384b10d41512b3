// Frame paths of area text and text on a path: kept outside the tree, copied with their frames,
// moved with them, and handed to plug-ins only to be copied.
#include "AITextFrame.h"
#include "host_fixture.h"
#include "model/Transform.h"

namespace {

// Holds one frame of each kind, area text, text on a path and point text, and an ordinary path to
// compare them with.
class FramePathTest : public HostDocumentTest {
 protected:
  void SetUp() override {
    // The base class resets the host, so it has to run before the document is opened.
    HostDocumentTest::SetUp();
    Open(R"([{"art": [
      {"type": "text", "name": "old", "text": "Area", "frame": [0, 50, 40, 0], "matrix": [1, 0, 0, 1, 100, 0]},
      {"type": "text", "name": "along", "text": "On", "path": {"type": "path", "points": [[0, 0], [30, 10]]}},
      {"type": "text", "name": "point", "text": "Hi", "frame": [5, 5]},
      {"type": "path", "name": "shape", "points": [[0, 0], [20, 50], [40, 0]], "closed": true,
       "fill": {"gray": 0.5}}]}])");
  }

  // Success is expected for every text frame: point text answers with a null path and no error,
  // and only art that is not text gives an error.
  AIArtHandle PathOf(AIArtHandle frame) {
    AIArtHandle path = nullptr;
    EXPECT_EQ(frames_->GetPathObject(frame, &path), kNoErr);
    return path;
  }

  // Goes straight to the model, since the art suite refuses the handle of a frame path. The result
  // is a copy, not a view of the path.
  static std::vector<host::Segment> Segments(AIArtHandle path) {
    return host::ObjectOf(path)->As<host::PathContent>().segments;
  }

  static AIRealPoint Corner(AIArtHandle path, size_t index) { return Segments(path).at(index).anchor; }

  const AITextFrameSuite* frames_ = Acquire<AITextFrameSuite>(kAITextFrameSuite);
};

TEST_F(FramePathTest, AreaTextAndTextOnAPathHaveFramePathsPointTextNone) {
  const AIArtHandle old = PathOf(Named("old"));
  ASSERT_NE(old, nullptr);
  EXPECT_TRUE(host::ObjectOf(old)->As<host::PathContent>().closed);
  // The frame's left top corner is (0, 50), and the matrix moves it 100 to the right.
  EXPECT_TRUE(Corner(old, 0) == (AIRealPoint{100, 50})) << "a rectangle of the frame, placed by the matrix";
  ASSERT_NE(PathOf(Named("along")), nullptr);
  EXPECT_EQ(Segments(PathOf(Named("along"))).size(), 2u);
  EXPECT_EQ(PathOf(Named("point")), nullptr);
  AIArtHandle none = nullptr;
  EXPECT_EQ(frames_->GetPathObject(Named("shape"), &none), kBadParameterErr);
  EXPECT_EQ(Names(Match({-1, 0, 0})), (std::vector<std::string>{"Layer 1", "old", "along", "point", "shape"}))
      << "frame paths are outside every query";
}

TEST_F(FramePathTest, AFramePathIsOnlyASourceOfCopies) {
  const AIArtHandle frame = Named("along");
  const AIArtHandle path = PathOf(frame);
  AIArtHandle copy = nullptr;
  // Duplicating is the one art suite call that takes a frame path, and only as the source. The
  // copy is ordinary art in the tree, directly above the frame.
  ASSERT_EQ(art_->DuplicateArt(path, kPlaceAbove, frame, &copy), kNoErr);
  int16_t type = kUnknownArt;
  ASSERT_EQ(art_->GetArtType(copy, &type), kNoErr);
  EXPECT_EQ(type, kPathArt);
  AIArtHandle above = nullptr;
  ASSERT_EQ(art_->GetArtSibling(copy, &above), kNoErr);
  EXPECT_EQ(above, frame);
  EXPECT_EQ(Segments(copy), Segments(path));
  EXPECT_EQ(PathOf(frame), path) << "the frame keeps its own path";

  // From here on every use is refused, also naming the path as the place to put other art beside.
  EXPECT_EQ(art_->GetArtType(path, &type), kInvalidHandleErr);
  EXPECT_EQ(art_->ReorderArt(path, kPlaceAboveAll, nullptr), kInvalidHandleErr);
  EXPECT_EQ(art_->ReorderArt(copy, kPlaceAbove, path), kInvalidHandleErr);
  EXPECT_EQ(art_->DuplicateArt(copy, kPlaceBelow, path, &copy), kInvalidHandleErr);
  EXPECT_EQ(art_->DisposeArt(path), kInvalidHandleErr);
  ASSERT_EQ(art_->DisposeArt(frame), kNoErr);
  EXPECT_EQ(art_->DuplicateArt(path, kPlaceAboveAll, nullptr, &copy), kInvalidHandleErr)
      << "the path of a disposed frame is gone with it";
}

TEST_F(FramePathTest, CopiesOfFramesGetFramePathsOfTheirOwn) {
  const AIArtHandle source = Named("old");
  AIArtHandle copy = nullptr;
  ASSERT_EQ(art_->DuplicateArt(source, kPlaceAboveAll, nullptr, &copy), kNoErr);
  ASSERT_NE(PathOf(copy), nullptr);
  EXPECT_NE(PathOf(copy), PathOf(source));
  EXPECT_EQ(Segments(PathOf(copy)), Segments(PathOf(source)));
  // Moves only the copy, 10 up. Its corner goes from 50 to 60 while the source stays at 50, which
  // would fail if both frames shared one path.
  ASSERT_EQ(host::TransformArt(*host::ObjectOf(copy), AIRealMatrix{1, 0, 0, 1, 0, 10}, 1, kTransformObjects), kNoErr);
  EXPECT_TRUE(Corner(PathOf(copy), 0) == (AIRealPoint{100, 60})) << "a frame path moves with its frame";
  EXPECT_TRUE(Corner(PathOf(source), 0) == (AIRealPoint{100, 50}));
}

TEST_F(FramePathTest, AreaTextKeepsACopyOfItsPathThroughUndo) {
  AIArtHandle frame = nullptr;
  Request([&] {
    // The shape is both the place to insert at and the source of the path; it stays in the
    // document as art of its own. A failing ASSERT leaves only this lambda, not the test.
    ASSERT_EQ(frames_->NewInPathText(kPlaceAbove, Named("shape"), 0, Named("shape"), nullptr, true, &frame), kNoErr);
  });
  const AIArtHandle path = PathOf(frame);
  ASSERT_NE(path, nullptr);
  EXPECT_NE(path, Named("shape"));
  EXPECT_EQ(Segments(path), Segments(Named("shape")));
  EXPECT_TRUE(host::ObjectOf(path)->As<host::PathContent>().style ==
              host::ObjectOf(Named("shape"))->As<host::PathContent>().style);
  ASSERT_EQ(document_->Undo(), kNoErr);
  ASSERT_EQ(document_->Redo(), kNoErr);
  // The same handle is expected, so undo and redo must bring back the very same path and not build
  // a new one.
  EXPECT_EQ(PathOf(frame), path);
}

}  // namespace
