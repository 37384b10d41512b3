/*
 * Feeds fixture files and hand-made byte strings to the readers for placed files and checks the
 * size, pixels or text that comes back. The size and pixel readers take the whole file as bytes
 * and go by its content, while ReadPlacedFile takes a path and chooses the kind by extension.
 * Input that can't be read in full has to end in std::runtime_error, so much of the code here is
 * tables of damaged files. The tests need no host document and share no state.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "io/PlacedFilePixels.h"
#include "io/PlacedFileSizes.h"
#include "suites/PlacedFiles.h"

namespace {

using host::io::PlacedSize;

std::string PlacedFixture(const std::string& name) {
  return std::string(TOLV_SOURCE_DIR) + "/tests/files/placed/" + name;
}

// Binary mode keeps the bytes as they are on disk. A file that doesn't open gives an empty string
// instead of an error, so a misspelt name shows up only as a read that fails.
std::string FixtureBytes(const std::string& name) {
  std::ifstream file(PlacedFixture(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(PlacedFileSizes, FilesLandAtTheirSizeAndResolution) {
  struct Case {
    const char* file;
    PlacedSize (*read)(std::string_view);
    double width, height;
  };
  // Sizes are in points, 72 to the inch, so pixels are scaled by 72 / ppi: 30 pixels at 300 dpi
  // come to 30 * 72 / 300 = 7.2.
  const Case cases[] = {
      {"plain.png", host::io::ReadPngSize, 30, 20},     // no pHYs: 72 ppi
      {"dense.png", host::io::ReadPngSize, 15, 10},     // 5669 per metre, about 144 ppi
      {"plain.jpg", host::io::ReadJpegSize, 30, 20},    // density without a unit
      {"dense.jpg", host::io::ReadJpegSize, 7.2, 4.8},  // 300 dpi
      {"dense.tif", host::io::ReadTiffSize, 15, 10},    // 144 ppi
      {"plain.gif", host::io::ReadGifSize, 30, 20},
      {"sized.svg", host::io::ReadSvgSize, 144, 72},  // 2 x 1 inch
      {"sized.svgz", host::io::ReadSvgSize, 144, 72},
      {"viewbox.svg", host::io::ReadSvgSize, 40, 30},  // no size: the view box
      {"page.pdf", host::io::ReadPdfSize, 144, 72},
      {"box.eps", host::io::ReadEpsSize, 100, 50},
      {"drawing.ai", host::io::ReadNativeDocumentSize, 300, 200},  // the first artboard
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The reader gets a view of a temporary string, which lives until the end of this statement;
    // the returned size holds plain numbers and can outlast it.
    const PlacedSize size = c.read(FixtureBytes(c.file));
    // The tolerance is needed for dense.png: 5669 pixels per metre are 143.99 ppi, so 30 pixels
    // give 15.0008 rather than 15.
    EXPECT_NEAR(size.width, c.width, 0.01);
    EXPECT_NEAR(size.height, c.height, 0.01);
  }
}

TEST(PlacedFileSizes, FilesThatDoNotReadWholeAreRefused) {
  struct Case {
    // Owns the bytes, because the readers take only a view and the temporaries that fill the table
    // are gone by the time the loop runs.
    std::string bytes;
    PlacedSize (*read)(std::string_view);
  };
  const std::string png = FixtureBytes("plain.png");
  std::string badChecksum = png;
  // Byte 20 is the first byte of the height in the PNG header chunk. Flipping one bit leaves the
  // chunk's stored checksum wrong while the file keeps its length and layout.
  badChecksum[20] = static_cast<char>(badChecksum[20] ^ 1);
  // The EPS rows fail for different reasons: a bounding box put off to a trailer that doesn't
  // come, a first line without EPSF, and a box whose width is 0.
  const Case cases[] = {
      {FixtureBytes("truncated.png"), host::io::ReadPngSize},
      {badChecksum, host::io::ReadPngSize},
      {FixtureBytes("truncated.jpg"), host::io::ReadJpegSize},
      {png, host::io::ReadJpegSize},  // misnamed
      {FixtureBytes("dense.tif").substr(0, 200), host::io::ReadTiffSize},
      {FixtureBytes("plain.gif").substr(0, 30), host::io::ReadGifSize},
      {"<svg", host::io::ReadSvgSize},
      {R"(<svg xmlns="http://www.w3.org/2000/svg"/>)", host::io::ReadSvgSize},  // no size at all
      {FixtureBytes("broken.pdf"), host::io::ReadPdfSize},
      {"%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: (atend)\n%%EndComments\n", host::io::ReadEpsSize},
      {"%!PS-Adobe-3.0\n%%BoundingBox: 0 0 10 10\n", host::io::ReadEpsSize},  // PostScript, not EPS
      {"%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 0 10\n", host::io::ReadEpsSize},
      {R"({"format": "tolv-document", "version": 1})", host::io::ReadNativeDocumentSize},  // no artboard
      {"{", host::io::ReadNativeDocumentSize},
      {"", host::io::ReadPngSize},
      {FixtureBytes("not-zlib.png"), host::io::ReadPngSize},      // image data that is no zlib stream
      {FixtureBytes("no-data.png"), host::io::ReadPngSize},       // no image data at all
      {FixtureBytes("garbage-lzw.tif"), host::io::ReadTiffSize},  // a strip that does not decode
  };
  for (size_t index = 0; index < std::size(cases); ++index) {
    // The rows hold raw bytes and have no printable name, so a failure is traced by its position
    // in the table.
    SCOPED_TRACE(index);
    EXPECT_THROW(cases[index].read(cases[index].bytes), std::runtime_error);
  }
  // The pixel readers, which decode each file once without the size readers, refuse the same
  // raster files, and a GIF that breaks off at its end.
  const std::string gif = FixtureBytes("plain.gif");
  const struct {
    std::string bytes;
    host::io::PlacedPixels (*read)(std::string_view);
  } pixelCases[] = {
      {FixtureBytes("truncated.png"), host::io::ReadPngPixels},
      {badChecksum, host::io::ReadPngPixels},
      {"", host::io::ReadPngPixels},
      {FixtureBytes("not-zlib.png"), host::io::ReadPngPixels},
      {FixtureBytes("no-data.png"), host::io::ReadPngPixels},
      {FixtureBytes("dense.tif").substr(0, 200), host::io::ReadTiffPixels},
      {FixtureBytes("garbage-lzw.tif"), host::io::ReadTiffPixels},
      {gif.substr(0, 30), host::io::ReadGifPixels},
      {gif.substr(0, gif.size() - 3), host::io::ReadGifPixels},
  };
  for (size_t index = 0; index < std::size(pixelCases); ++index) {
    SCOPED_TRACE(index);
    EXPECT_THROW(pixelCases[index].read(pixelCases[index].bytes), std::runtime_error);
  }
  // The whole GIF has to read, which shows that the refusals of the shortened one come from the
  // cut.
  EXPECT_NO_THROW(host::io::ReadGifPixels(gif));
  // A GIF states its size in its header, yet the size reader also refuses a file whose last three
  // bytes are gone.
  EXPECT_THROW(host::io::ReadGifSize(gif.substr(0, gif.size() - 3)), std::runtime_error);
}

// A small file whose header asks for more than is worth reading is refused before its data is
// decoded: a progressive JPEG of 16384 x 16384 pixels would keep 1.5 GB of coefficients, and SVGZ
// of 36 KB expands to 36 MiB of elements.
TEST(PlacedFileSizes, HeadersThatAskForTooMuchAreRefusedEarly) {
  const struct {
    const char* file;
    PlacedSize (*read)(std::string_view);
    const char* fault;
  } cases[] = {
      {"bomb.jpg", host::io::ReadJpegSize, "not a readable JPEG file: Backing store not supported"},
      {"bomb.svgz", host::io::ReadSvgSize, "not a readable SVG file: it expands to more than 32 MiB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // The message is compared as well as the exception type, since a damaged file would throw the
    // same type; the text shows that the limit was what stopped the read. The words after the
    // colon for the JPEG are libjpeg's own.
    try {
      c.read(FixtureBytes(c.file));
      ADD_FAILURE() << "read";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), c.fault);
    }
  }
}

TEST(PlacedFileSizes, TextIsUtf8OrUtf16WithAMark) {
  EXPECT_EQ(host::io::ReadPlacedText("\xEF\xBB\xBFgr\xC3\xBC\xC3\x9F"), u"grüß");
  EXPECT_EQ(host::io::ReadPlacedText(FixtureBytes("utf16.txt")), u"Hi\n\U0001F600");
  // The length 4 is passed because the text contains a null byte, at which a plain C string would
  // end. FE FF marks big-endian order, so 00 48 is "H".
  EXPECT_EQ(host::io::ReadPlacedText(std::string("\xFE\xFF\x00H", 4)), u"H");
  // A lone C3 starts a two-byte UTF-8 sequence that never finishes. The last text is little-endian
  // D800, a high surrogate without its partner.
  for (const std::string& bad : {std::string("\xC3"), FixtureBytes("odd16.txt"), std::string("\xFF\xFE\x00\xD8", 4)})
    EXPECT_THROW(host::io::ReadPlacedText(bad), std::runtime_error);
}

// Text is bounded by what laying it out costs: 2097152 UTF-16 units, counted before decoding.
TEST(PlacedFileSizes, TextLongerThanCanBeLaidOutIsRefused) {
  const size_t most = size_t{1} << 21;
  const std::string emoji = "\xF0\x9F\x98\x80";  // two units
  EXPECT_EQ(host::io::ReadPlacedText(std::string(most, 'a')).size(), most);
  // The emoji takes four bytes but two units, so this text has most + 2 bytes and is still
  // accepted: the limit counts units, not bytes.
  EXPECT_EQ(host::io::ReadPlacedText(std::string(most - 2, 'a') + emoji).size(), most);
  // Each of these is one unit too long. The second has most - 1 + 2 units; the third has 2 * most
  // + 2 bytes after its mark, which make most + 1 units.
  for (const std::string& longer :
       {std::string(most + 1, 'a'), std::string(most - 1, 'a') + emoji, "\xFF\xFE" + std::string(2 * most + 2, 'a')})
    EXPECT_THROW(host::io::ReadPlacedText(longer), std::runtime_error);
}

TEST(PlacedFiles, KindsComeFromTheExtensionAndTextKeepsCarriageReturns) {
  EXPECT_EQ(host::ReadPlacedFile(PlacedFixture("page.pdf")).kind, host::PlacedFile::Kind::Page);
  EXPECT_EQ(host::ReadPlacedFile(PlacedFixture("drawing.ai")).kind, host::PlacedFile::Kind::Page);
  EXPECT_EQ(host::ReadPlacedFile(PlacedFixture("dense.tif")).kind, host::PlacedFile::Kind::Image);
  const host::PlacedFile text = host::ReadPlacedFile(PlacedFixture("utf8.txt"));
  EXPECT_EQ(text.kind, host::PlacedFile::Kind::Text);
  EXPECT_EQ(text.text, u"First line\rsecond\rthird\rend");
  // The extension picks the reader and the content must then agree with it, so misnamed.jpg is
  // refused here too. A name without an extension, like "box", gives no kind to read.
  for (const char* refused : {"misnamed.jpg", "truncated.png", "missing.png", "drawing.dwg", "box"})
    EXPECT_THROW(host::ReadPlacedFile(PlacedFixture(refused)), std::runtime_error) << refused;
}

}  // namespace
