// The host's raster suite as a plug-in sees it: the record, tiles read and written by slices with
// strides and plane offsets, the checks before any sample moves, and undo.
#include <numeric>
#include <vector>

#include "AIArt.h"
#include "AIRaster.h"
#include "io/Base64.h"
#include "model/Art.h"
#include "plugin_document_fixture.h"

namespace {

// A raster of 3 x 2 RGB pixels whose samples count up from 0, and a path.
std::string RasterLayers() {
  // With 3 channels and 9 samples per row, the sample at row r, column c, channel k holds 9r + 3c
  // + k, so an expected value also tells where it came from: 17 is row 1, column 2, channel 2.
  std::vector<uint8_t> samples(18);
  std::iota(samples.begin(), samples.end(), uint8_t{0});
  // The rect gives the raster one point per pixel. The path is there as art of the wrong kind for
  // the raster suite's calls.
  return R"([{"art": [{"type": "raster", "name": "r", "rect": [0, 2, 3, 0], "pixels": {"colorSpace": 1,
             "width": 3, "height": 2, "samples": ")" +
         host::io::EncodeBase64(samples) + R"("}}, {"type": "path", "name": "p", "rect": [0, 1, 1, 0]}]}])";
}

// A tile of one interleaved block at the start of `memory`.
AIRasterTile TileOver(std::vector<uint8_t>& memory, int32_t columns, int32_t channels) {
  // The tile only points into `memory`, so the vector must outlive it and must not be resized
  // while the tile is in use. The plane offsets stay as AIRasterTile sets them; tests that need
  // others fill them in afterwards.
  AIRasterTile tile;
  tile.data = memory.data();
  tile.dataSize = memory.size();
  // Widened before multiplying, so the product is formed in 64 bits. Three columns of three
  // channels give a row stride of 9 and a column stride of 3.
  tile.rowBytes = int64_t{columns} * channels;
  tile.columnBytes = channels;
  return tile;
}

// The block of samples the raster art holds.
const std::vector<uint8_t>* BlockOf(AIArtHandle raster) {
  // The bare address serves to tell whether two reads see the same block; it does not keep the
  // block alive.
  return host::ObjectOf(raster)->As<host::RasterContent>().pixels.samples.get();
}

// Writes one row of three RGB pixels into the raster.
AIErr WriteRow(AIArtHandle raster, int32_t row, std::vector<uint8_t> samples) {
  // `samples` is taken by value because the tile needs a pointer to memory it may write, even
  // though this call only reads from it.
  const AIRasterTile tile = TileOver(samples, 3, 3);
  // A slice lists first row, first column, end row, end column, first channel, end channel, with
  // the ends exclusive. The work slice starts at row 0 whatever `row` is, since the tile holds
  // just that one row.
  const AIRasterSlice art{row, 0, row + 1, 3, 0, 3};
  const AIRasterSlice work{0, 0, 1, 3, 0, 3};
  return sAIRaster->SetRasterTile(raster, &art, &tile, &work);
}

// All samples of a 3 x 2 RGB raster.
std::vector<uint8_t> ReadAll(AIArtHandle raster) {
  std::vector<uint8_t> read(18);
  const AIRasterTile tile = TileOver(read, 3, 3);
  const AIRasterSlice all{0, 0, 2, 3, 0, 3};
  // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that returns
  // a value.
  EXPECT_EQ(sAIRaster->GetRasterTile(raster, &all, &tile, &all), kNoErr);
  return read;
}

using RasterTilesTest = PluginDocumentTest;

TEST_F(RasterTilesTest, RecordGivesTheSpaceAndThePixelSize) {
  Open(RasterLayers());
  AIRasterRecord record;
  ASSERT_EQ(sAIRaster->GetRasterInfo(Named("r"), &record), kNoErr);
  EXPECT_EQ(record.colorSpace, kRasterSpaceRGB);
  EXPECT_EQ(record.bounds.right, 3);
  EXPECT_EQ(record.bounds.bottom, 2);
  EXPECT_EQ(sAIRaster->GetRasterInfo(Named("p"), &record), kBadParameterErr);
}

TEST_F(RasterTilesTest, WholeRasterAndSlicesLandWhereStridesAndPlaneOffsetsSay) {
  Open(RasterLayers());
  // A sample lands at planeOffsets[channel] + row * rowBytes + column * columnBytes, all counted
  // in the work slice. In the planar case, channel 1 of row 1, column 2 goes to 6 + 3 + 2 = 11,
  // where 9 + 6 + 1 = 16 is expected.
  struct Case {
    const char* what;
    AIRasterSlice art;
    AIRasterSlice work;
    int64_t rowBytes;
    int64_t columnBytes;
    std::vector<int32_t> planes;
    std::vector<uint8_t> expected;  // the tile's memory afterwards (0xFF: untouched)
  };
  const Case cases[] = {
      {"whole raster, interleaved",
       {0, 0, 2, 3, 0, 3},
       {0, 0, 2, 3, 0, 3},
       9,
       3,
       {0, 1, 2},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
      {"second row, last two columns",
       {1, 1, 2, 3, 0, 3},
       {0, 0, 1, 2, 0, 3},
       6,
       3,
       {0, 1, 2},
       {12, 13, 14, 15, 16, 17}},
      {"green only", {0, 0, 2, 3, 1, 2}, {0, 0, 2, 3, 0, 1}, 3, 1, {0}, {1, 4, 7, 10, 13, 16}},
      {"planar: each channel a plane of six",
       {0, 0, 2, 3, 0, 3},
       {0, 0, 2, 3, 0, 3},
       3,
       1,
       {0, 6, 12},
       {0, 3, 6, 9, 12, 15, 1, 4, 7, 10, 13, 16, 2, 5, 8, 11, 14, 17}},
      {"reversed channels, into the work slice's second row",
       {0, 0, 1, 1, 0, 3},
       {1, 0, 2, 1, 0, 3},
       3,
       3,
       {2, 1, 0},
       {0xFF, 0xFF, 0xFF, 2, 1, 0}},
  };
  for (const Case& c : cases) {
    // The memory is exactly as long as the expected bytes, so the last sample must be accepted
    // right at the end of the tile.
    std::vector<uint8_t> memory(c.expected.size(), 0xFF);
    // The zero strides are placeholders, replaced by the case's own on the next lines.
    AIRasterTile tile = TileOver(memory, 0, 0);
    tile.rowBytes = c.rowBytes;
    tile.columnBytes = c.columnBytes;
    std::copy(c.planes.begin(), c.planes.end(), tile.planeOffsets);
    EXPECT_EQ(sAIRaster->GetRasterTile(Named("r"), &c.art, &tile, &c.work), kNoErr) << c.what;
    EXPECT_EQ(memory, c.expected) << c.what;
  }
}

TEST_F(RasterTilesTest, BadSlicesAndTilesAreRefusedBeforeAnySampleMoves) {
  Open(RasterLayers());
  const AIRasterSlice whole{0, 0, 2, 3, 0, 3};
  struct Case {
    const char* what;
    AIRasterSlice art;
    AIRasterSlice work;
    size_t memory;
    int64_t rowBytes;
    int32_t plane;
  };
  // Each case breaks one rule and keeps the rest valid: 64 bytes are ample, and the negative start
  // still spans two rows like its work slice. In the 17-byte case the last sample stands at 9 + 6
  // + 2 = 17, which needs 18 bytes. With a stride of INT64_MAX, row 1 alone reaches the largest
  // value, and adding the column and channel overflows.
  const Case cases[] = {
      {"art slice past the last row", {0, 0, 3, 3, 0, 3}, {0, 0, 3, 3, 0, 3}, 64, 9, 0},
      {"art slice past the channels", {0, 0, 2, 3, 0, 4}, {0, 0, 2, 3, 0, 4}, 64, 9, 0},
      {"negative start", {-1, 0, 1, 3, 0, 3}, {0, 0, 2, 3, 0, 3}, 64, 9, 0},
      {"empty slice", {0, 0, 0, 3, 0, 3}, {0, 0, 0, 3, 0, 3}, 64, 9, 0},
      {"work slice of another size", whole, {0, 0, 2, 2, 0, 3}, 64, 9, 0},
      {"work slice past the plane offsets", whole, {0, 0, 2, 3, 3, 6}, 64, 9, 0},
      {"last sample one byte past the memory", whole, whole, 17, 9, 0},
      {"negative row stride", whole, whole, 64, -9, 0},
      {"negative plane offset", whole, whole, 64, 9, -1},
      {"stride overflowing 64 bits", whole, whole, 64, INT64_MAX, 0},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> memory(c.memory, 0xFF);
    AIRasterTile tile = TileOver(memory, 3, 3);
    tile.rowBytes = c.rowBytes;
    tile.planeOffsets[0] = c.plane;
    EXPECT_EQ(sAIRaster->GetRasterTile(Named("r"), &c.art, &tile, &c.work), kBadParameterErr) << c.what;
    // An intact 0xFF fill shows that the refusal came before the copy, not partway through it.
    EXPECT_EQ(memory, std::vector<uint8_t>(c.memory, 0xFF)) << c.what;
    // The write direction must refuse the same input; comparing the saved document before and
    // after would reveal even a partly written tile.
    const std::string before = Saved();
    EXPECT_EQ(sAIRaster->SetRasterTile(Named("r"), &c.art, &tile, &c.work), kBadParameterErr) << c.what;
    EXPECT_EQ(Saved(), before) << c.what;
  }
  // Here slices and tile are valid and only the art is wrong. Art of another kind and a null
  // handle give different errors.
  std::vector<uint8_t> memory(18);
  const AIRasterTile tile = TileOver(memory, 3, 3);
  EXPECT_EQ(sAIRaster->GetRasterTile(Named("p"), &whole, &tile, &whole), kBadParameterErr);
  EXPECT_EQ(sAIRaster->GetRasterTile(nullptr, &whole, &tile, &whole), kInvalidHandleErr);
}

// A tile written into the raster changes only the samples its slice names, as one undoable step;
// the whole raster is read back after the redo.
TEST_F(RasterTilesTest, WrittenTilesChangeOnlyTheirSlicesAndUndo) {
  struct Case {
    const char* what;
    std::vector<uint8_t> written;
    int32_t columns, channels;
    AIRasterSlice slice, work;
    std::vector<uint8_t> expected;
  };
  // In the first case channel 2 of row 1, columns 0 and 1, is sample 9 + 2 = 11 and 9 + 3 + 2 =
  // 14, so just those two change.
  const Case cases[] = {
      {"one plane of two pixels",
       {200, 201},
       2,
       1,
       {1, 0, 2, 2, 2, 3},
       {0, 0, 1, 2, 0, 1},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 200, 12, 13, 201, 15, 16, 17}},
      {"interleaved rows written whole",
       {90, 91, 92, 93, 94, 95},
       2,
       3,
       {1, 1, 2, 3, 0, 3},
       {0, 0, 1, 2, 0, 3},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 90, 91, 92, 93, 94, 95}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Opened afresh for each case, so that one case's samples don't show up in the next one's
    // expected values.
    Open(RasterLayers());
    std::vector<uint8_t> written = c.written;
    const AIRasterTile tile = TileOver(written, c.columns, c.channels);
    ExpectUndoAndRedo([&] { ASSERT_EQ(sAIRaster->SetRasterTile(Named("r"), &c.slice, &tile, &c.work), kNoErr); });
    std::vector<uint8_t> read(18);
    const AIRasterTile whole = TileOver(read, 3, 3);
    const AIRasterSlice all{0, 0, 2, 3, 0, 3};
    ASSERT_EQ(sAIRaster->GetRasterTile(Named("r"), &all, &whole, &all), kNoErr);
    EXPECT_EQ(read, c.expected);
  }
}

TEST_F(RasterTilesTest, NewRasterGetsZeroedPixelsOfTheRecordOnePointEach) {
  Open(RasterLayers());
  AIArtHandle made = nullptr;
  ASSERT_EQ(sAIArt->NewArt(kRasterArt, kPlaceAboveAll, nullptr, &made), kNoErr);
  AIRasterRecord record;
  ASSERT_EQ(sAIRaster->GetRasterInfo(made, &record), kNoErr);
  // New raster art has no pixels until SetRasterInfo gives it a size.
  EXPECT_EQ(record.bounds.right, 0);
  // Bounds run left, top, right, bottom, unlike a slice, which names rows before columns: 4 wide
  // and 2 high here is {0, 0, 2, 4, ...} below. Alpha and CMYK make five channels, so 4 * 2 * 5 =
  // 40 samples.
  record = {kRasterSpaceAlphaCMYK, {0, 0, 4, 2}};
  ASSERT_EQ(sAIRaster->SetRasterInfo(made, &record), kNoErr);
  // Filled with 0xFF so that the zeros found afterwards must have come from the raster.
  std::vector<uint8_t> read(40, 0xFF);
  const AIRasterTile tile = TileOver(read, 4, 5);
  const AIRasterSlice all{0, 0, 2, 4, 0, 5};
  ASSERT_EQ(sAIRaster->GetRasterTile(made, &all, &tile, &all), kNoErr);
  EXPECT_EQ(read, std::vector<uint8_t>(40, 0));
  AIRealRect bounds;
  ASSERT_EQ(sAIArt->GetArtTransformBounds(made, nullptr, kVisibleBounds, &bounds), kNoErr);
  EXPECT_DOUBLE_EQ(bounds.right - bounds.left, 4);
  EXPECT_DOUBLE_EQ(bounds.top - bounds.bottom, 2);

  // In turn: an unknown colour space, no width, a left edge that isn't 0, and a negative width.
  const AIRasterRecord refused[] = {{3, {0, 0, 4, 2}},
                                    {kRasterSpaceRGB, {0, 0, 0, 2}},
                                    {kRasterSpaceRGB, {1, 0, 4, 2}},
                                    {kRasterSpaceRGB, {0, 0, -4, 2}}};
  for (const AIRasterRecord& bad : refused) EXPECT_EQ(sAIRaster->SetRasterInfo(made, &bad), kBadParameterErr);
  // Past the budget of 1.35 GB: the first square above it and one far above.
  for (const int32_t side : {16432, 30000}) {
    // At five bytes a pixel, side 16432 needs 1,350,053,120 bytes, while 16431 would need
    // 1,349,888,805. Side 30000 needs 4.5 billion, which in 32 bits would wrap to about 205
    // million and seem to fit.
    const AIRasterRecord huge{kRasterSpaceAlphaCMYK, {0, 0, side, side}};
    EXPECT_EQ(sAIRaster->SetRasterInfo(made, &huge), kOutOfMemoryErr) << side;
  }
}

// New pixels filled a row at a time within one request are filled in place: the rows land in the
// block SetRasterInfo made, and undo and redo still bring back the document exactly. A tile after
// a point a context may go back to, or into a block a duplicate shares, goes into a copy: going
// back takes away just what came after, and the duplicate keeps its pixels.
TEST_F(RasterTilesTest, RowsRightAfterNewPixelsFillThemInPlaceAndUndoStaysExact) {
  Open(RasterLayers());
  const std::vector<uint8_t> top{1, 2, 3, 4, 5, 6, 7, 8, 9};
  const std::vector<uint8_t> bottom{10, 11, 12, 13, 14, 15, 16, 17, 18};
  std::vector<uint8_t> both = top;
  both.insert(both.end(), bottom.begin(), bottom.end());
  AIArtHandle made = nullptr;
  ExpectUndoAndRedo([&] {
    ASSERT_EQ(sAIArt->NewArt(kRasterArt, kPlaceAboveAll, nullptr, &made), kNoErr);
    const AIRasterRecord record{kRasterSpaceRGB, {0, 0, 3, 2}};
    ASSERT_EQ(sAIRaster->SetRasterInfo(made, &record), kNoErr);
    // Taken after SetRasterInfo and before the first row, so the comparison below covers both
    // writes.
    const std::vector<uint8_t>* block = BlockOf(made);
    ASSERT_EQ(WriteRow(made, 0, top), kNoErr);
    ASSERT_EQ(WriteRow(made, 1, bottom), kNoErr);
    EXPECT_EQ(BlockOf(made), block);
    EXPECT_EQ(ReadAll(made), both);
  });

  // The request is opened by hand so that a mark can be set between the two rows. Setting the same
  // record again starts from zeroed pixels, which is why the bottom row is expected to be zero
  // after the revert.
  host::App().documents.BeginRequest();
  const AIRasterRecord record{kRasterSpaceRGB, {0, 0, 3, 2}};
  ASSERT_EQ(sAIRaster->SetRasterInfo(made, &record), kNoErr);
  ASSERT_EQ(WriteRow(made, 0, top), kNoErr);
  const std::vector<uint8_t>* block = BlockOf(made);
  const uint64_t mark = host::App().documents.Undo().Mark();
  ASSERT_EQ(WriteRow(made, 1, bottom), kNoErr);
  // Had the second row gone into the marked block, the revert would have no untouched samples to
  // return to.
  EXPECT_NE(BlockOf(made), block);
  // Reverts while the request is still open; the art must then hold the very block it had at the
  // mark, not an equal copy.
  host::App().documents.Current()->history.RevertSince(mark);
  host::App().documents.EndRequest();
  EXPECT_EQ(BlockOf(made), block);
  std::vector<uint8_t> onlyTop = top;
  onlyTop.resize(18, 0);
  EXPECT_EQ(ReadAll(made), onlyTop);

  AIArtHandle copy = nullptr;
  host::App().documents.BeginRequest();
  ASSERT_EQ(sAIArt->DuplicateArt(made, kPlaceAboveAll, nullptr, &copy), kNoErr);
  host::App().documents.EndRequest();
  // Duplicating copies no samples: both arts hold one block until one of them is written.
  EXPECT_EQ(BlockOf(copy), block);
  host::App().documents.BeginRequest();
  // The first write has to part the copy from the shared block, and the second must build on that
  // result. Both rows get the same values, so the copy ends as `bottom` twice while the original
  // keeps its top row and zeros.
  ASSERT_EQ(WriteRow(copy, 1, bottom), kNoErr);
  ASSERT_EQ(WriteRow(copy, 0, bottom), kNoErr);
  host::App().documents.EndRequest();
  EXPECT_EQ(ReadAll(made), onlyTop);
  std::vector<uint8_t> twice = bottom;
  twice.insert(twice.end(), bottom.begin(), bottom.end());
  EXPECT_EQ(ReadAll(copy), twice);
}

}  // namespace
