/*
 * Checks the functions that patch the resolution of PSD and TIFF files in place and the one that
 * drops entries from a TIFF's first IFD. Each test builds a small file in memory, writes it to a
 * scratch folder, runs one or more patches on the path and reads the bytes back. Successes are
 * compared with the original bytes plus the expected edits, so a stray write shows as well as a
 * missing one. Failures must give an exact message and leave the bytes alone. Patched files are
 * also given to outside programs, which catches a misreading of the format shared by fixtures and
 * patcher.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "export/ResolutionPatching.h"
#include "outside_reader.h"
#include "raster_file_fixtures.h"

namespace {

namespace fs = std::filesystem;

// The TIFF fixture's first IFD has twelve entries and keeps ten once these are removed, so the set
// also names tags the file lacks, which must not count as an error.
const std::set<std::uint16_t> kMetadataTags{700, 33723, 34377, 34665};

class ResolutionPatchingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    folder_ = fs::temp_directory_path() / ("resolution_patching_" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Truncates what was there, so a loop that writes under the default name starts each case from
  // fresh bytes, whatever the case before did to the file.
  std::string Write(const Bytes& bytes, const std::string& name = "image") {
    const std::string path = (folder_ / name).string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  static Bytes Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Copies a range without checking it: offset + count must not exceed the size, which is why
  // tests assert the patched size before slicing.
  static Bytes At(const Bytes& bytes, std::uint64_t offset, std::size_t count) {
    return {bytes.begin() + static_cast<std::ptrdiff_t>(offset),
            bytes.begin() + static_cast<std::ptrdiff_t>(offset + count)};
  }

  fs::path folder_;
};

// ---- PSD ----

TEST_F(ResolutionPatchingTest, PsdResolutionIsWrittenAsTheIntegerHalfOfBothFixedPointFields) {
  // The expected bytes are one big-endian 16.16 number: 300 is 0x012C in the upper two bytes, and
  // the fraction in the lower two stays zero.
  struct Case {
    std::uint32_t resolution;
    Bytes expected;
  };
  // Above 65535 the largest storable value stands, not the resolution modulo 65536.
  for (const Case& c : {Case{300, {0x01, 0x2C, 0, 0}}, Case{65535, {0xFF, 0xFF, 0, 0}}, Case{70000, {0xFF, 0xFF, 0, 0}},
                        Case{0, {0, 0, 0, 0}}}) {
    // Blocks with odd and even name lengths and data sizes before ResolutionInfo, and colour data.
    const PsdFixture psd = MakePsd({{1000, "abc", {1, 2, 3}},
                                    {1001, "ab", {1, 2}},
                                    {1002, "", {9}},
                                    ResolutionInfoBlock(),
                                    {1060, "x", {7, 7, 7}}},
                                   5);
    const std::string path = Write(psd.bytes);
    std::string error;
    ASSERT_TRUE(PatchPsdResolution(path, c.resolution, error)) << c.resolution << ": " << error;
    // The vertical resolution lies 8 bytes after the horizontal one. Only these two 4-byte fields
    // are edited in the copy, so the units between them and all other blocks must come back
    // untouched.
    Bytes expected = psd.bytes;
    std::copy(c.expected.begin(), c.expected.end(), expected.begin() + static_cast<std::ptrdiff_t>(psd.resolutionData));
    std::copy(c.expected.begin(), c.expected.end(),
              expected.begin() + static_cast<std::ptrdiff_t>(psd.resolutionData + 8));
    EXPECT_EQ(Read(path), expected) << c.resolution;
    EXPECT_TRUE(error.empty());
  }
}

// Each case damages one thing in an otherwise well-formed file, so that the check it is meant for
// is the one that answers.
TEST_F(ResolutionPatchingTest, PsdFailuresLeaveTheFileUnchanged) {
  PsdFixture wrongSignature = MakePsd({ResolutionInfoBlock()});
  wrongSignature.bytes[1] = 'X';
  PsdFixture sectionTooLong = MakePsd({ResolutionInfoBlock()});
  // Without colour data the section's big-endian length takes bytes 30 to 33. Raising its lowest
  // byte makes the section claim more than the file holds.
  sectionTooLong.bytes[33] = 0xFF;
  PsdFixture hugeColorData = MakePsd({ResolutionInfoBlock()});
  // Bytes 26 to 29 hold the colour data's length. At its maximum it puts the resources section far
  // past the end, and adding to it in 32 bits would wrap round to a small offset.
  std::fill_n(hugeColorData.bytes.begin() + 26, 4, 0xFF);
  Bytes headerOnly = MakePsd({}).bytes;
  // 26 bytes of header and the 4 of the colour data's length: enough for the size check, but the
  // file ends where the resources section's length should begin.
  headerOnly.resize(30);
  // ResolutionInfo last in the file with too few data bytes to hold both resolutions.
  Bytes shortResolution = MakePsd({{0x03ED, "", {0, 72, 0, 0, 0, 1, 0, 2}}}).bytes;
  shortResolution.resize(shortResolution.size() - 7);
  // A section of just 8 bytes: signature, the ResolutionInfo id and an empty padded name. The id
  // matches, but the section ends before the block's data size, so the block must not count as
  // found.
  Bytes eightByteSection = MakePsd({}).bytes;
  eightByteSection[33] = 8;
  const Bytes blockStart{'8', 'B', 'I', 'M', 0x03, 0xED, 0, 0};
  eightByteSection.insert(eightByteSection.begin() + 34, blockStart.begin(), blockStart.end());

  struct Case {
    Bytes bytes;
    std::string message;
  };
  // The "MeSa" case has the right id and data under another signature, which must not be taken for
  // ResolutionInfo.
  const std::vector<Case> cases{
      {Bytes(29, '8'), "File size is less than 30 bytes"},
      {wrongSignature.bytes, "File signature doesn't match"},
      {headerOnly, "Image Resources Section offset is too large"},
      {hugeColorData.bytes, "Image Resources Section offset is too large"},
      {sectionTooLong.bytes, "Image Resources Section is too large"},
      {MakePsd({{0x03ED, "", ResolutionInfoData(), "MeSa"}}).bytes, "Can't find ResolutionInfo structure"},
      {eightByteSection, "Can't find ResolutionInfo structure"},
      {MakePsd({{1000, "", {}}, {1001, "", {}}}).bytes, "Can't find ResolutionInfo structure"},
      {shortResolution, "Can't write ResolutionInfo structure"},
  };
  for (const Case& c : cases) {
    const std::string path = Write(c.bytes);
    std::string error;
    EXPECT_FALSE(PatchPsdResolution(path, 300, error)) << c.message;
    EXPECT_EQ(error, c.message);
    EXPECT_EQ(Read(path), c.bytes) << c.message;
  }
  std::string error;
  EXPECT_FALSE(PatchPsdResolution((folder_ / "missing.psd").string(), 300, error));
  EXPECT_EQ(error, "Can't open a file");
}

// A write past the process's file-size limit fails (EFBIG): the patch reports it, not success.
TEST_F(ResolutionPatchingTest, AFailedWriteIsReported) {
  // The file must be written before the limit is lowered, as Write would be held to it too. Both
  // resolution fields lie well beyond byte 16.
  const PsdFixture psd = MakePsd({{1000, "", Bytes(64, 1)}, ResolutionInfoBlock()});
  const std::string path = Write(psd.bytes);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit limited = saved;
  // Only the soft limit is lowered: the hard one stays, so the process may raise it again
  // afterwards.
  limited.rlim_cur = 16;
  // By default SIGXFSZ ends the process. Ignored, it lets the write return an error that the patch
  // can report.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  std::string error;
  const bool patched = PatchPsdResolution(path, 300, error);
  // Limit and handler are restored before the expectations, so a failing one can't leave them in
  // place for later tests.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(patched);
  EXPECT_EQ(error, "Can't write to a file");
  EXPECT_EQ(Read(path), psd.bytes);
}

TEST_F(ResolutionPatchingTest, PatchedPsdIsReadByOutsideReaders) {
  const std::string path = Write(MakePsd({{1000, "abc", {1, 2, 3}}, ResolutionInfoBlock()}).bytes, "image.psd");
  std::string error;
  ASSERT_TRUE(PatchPsdResolution(path, 300, error)) << error;
  EXPECT_NE(RunOutsideReader("file", {"-b", path}).find("Adobe Photoshop Image"), std::string::npos);
  // With -s3 exiftool prints bare values, one to a line, in the order asked for.
  EXPECT_EQ(RunOutsideReader("exiftool", {"-s3", "-XResolution", "-YResolution", path}), "300\n300\n");
}

// ---- TIFF ----

TEST_F(ResolutionPatchingTest, TiffResolutionAndUnitAreWrittenInTheFilesByteOrder) {
  // The rational is 300/1, two 32-bit numbers. The unit is a 16-bit 2 (inches) at the start of a
  // 4-byte value field, so in big-endian files it reads 0, 2, 0, 0 and not 0, 0, 0, 2.
  struct Case {
    bool bigEndian;
    Bytes rational;
    Bytes unit;
  };
  for (const Case& c : {Case{false, {0x2C, 0x01, 0, 0, 1, 0, 0, 0}, {2, 0, 0, 0}},
                        Case{true, {0, 0, 0x01, 0x2C, 0, 0, 0, 1}, {0, 2, 0, 0}}}) {
    const TiffFixture tiff = MakeTiff(c.bigEndian);
    const std::string path = Write(tiff.bytes);
    std::string error;
    ASSERT_TRUE(PatchTiffResolution(path, 300, error)) << error;
    Bytes expected = tiff.bytes;
    std::copy(c.rational.begin(), c.rational.end(), expected.begin() + kXRationalAt);
    std::copy(c.rational.begin(), c.rational.end(), expected.begin() + kYRationalAt);
    std::copy(c.unit.begin(), c.unit.end(), expected.begin() + static_cast<std::ptrdiff_t>(tiff.unitField));
    EXPECT_EQ(Read(path), expected) << (c.bigEndian ? "MM" : "II");
  }
}

TEST_F(ResolutionPatchingTest, TiffWithoutSomeResolutionEntriesGetsOnlyThoseItHas) {
  // Gives MakeTiff an edit of its entry list. The inner lambda holds its own copy of the tags, as
  // it outlives the call that made it.
  const auto dropTags = [](std::set<std::uint16_t> tags) {
    return [tags](std::vector<IfdEntry>& entries) {
      std::erase_if(entries, [&](const IfdEntry& entry) { return tags.count(entry.tag) != 0; });
    };
  };
  const TiffFixture noUnit = MakeTiff(false, dropTags({296}));
  const std::string path = Write(noUnit.bytes);
  std::string error;
  ASSERT_TRUE(PatchTiffResolution(path, 300, error)) << error;
  const Bytes patched = Read(path);
  ASSERT_EQ(patched.size(), noUnit.bytes.size());
  EXPECT_EQ(At(patched, kXRationalAt, 8), (Bytes{0x2C, 0x01, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(At(patched, kYRationalAt, 8), (Bytes{0x2C, 0x01, 0, 0, 1, 0, 0, 0}));
  // Still eleven entries: the missing unit is not added, which would mean making room in the IFD.
  EXPECT_EQ(At(patched, noUnit.firstIfd, 2), (Bytes{11, 0}));

  // With none of the three entries there is nothing to write, and that is a success.
  const TiffFixture none = MakeTiff(true, dropTags({282, 283, 296}));
  const std::string nonePath = Write(none.bytes, "none");
  ASSERT_TRUE(PatchTiffResolution(nonePath, 300, error)) << error;
  EXPECT_EQ(Read(nonePath), none.bytes);
}

TEST_F(ResolutionPatchingTest, TiffFailuresLeaveTheFileUnchanged) {
  // Changes how an entry describes its value but keeps the value, so only the type or count can be
  // the reason for refusal.
  const auto retype = [](std::uint16_t tag, std::uint16_t type, std::uint32_t count) {
    return [=](std::vector<IfdEntry>& entries) {
      for (IfdEntry& entry : entries)
        if (entry.tag == tag) entry = {tag, type, count, entry.value};
    };
  };
  // Keeps type and count and moves only the offset of the value, to test the bounds of the write.
  const auto pointAt = [](std::uint16_t tag, std::uint32_t offset) {
    return [=](std::vector<IfdEntry>& entries) {
      for (IfdEntry& entry : entries)
        if (entry.tag == tag) entry.value = offset;
    };
  };
  const TiffFixture valid = MakeTiff(false);
  const auto withHeader = [&](std::size_t at, std::uint8_t value) {
    Bytes bytes = valid.bytes;
    bytes[at] = value;
    return bytes;
  };
  const auto cut = [&](std::size_t size) {
    return Bytes(valid.bytes.begin(), valid.bytes.begin() + static_cast<std::ptrdiff_t>(size));
  };
  const auto size = static_cast<std::uint32_t>(valid.bytes.size());

  struct Case {
    Bytes bytes;
    std::string message;
  };
  // An offset of size - 7 leaves 7 bytes for an 8-byte rational. 0xFFFFFFFF + 8 would wrap to 7 in
  // 32 bits and seem to fit. Byte 7 is the top byte of the little-endian IFD offset, and the cut
  // after 11 entries loses the twelfth.
  const std::vector<Case> cases{
      {cut(7), "File size is less than 8 bytes"},
      {withHeader(0, 'X'), "Can't read endianness"},
      {withHeader(2, 43), "Not a TIFF file"},
      {cut(valid.firstIfd + 5), "IFD offset is too large"},
      {withHeader(7, 0xFF), "IFD offset is too large"},
      {cut(valid.firstIfd + 2 + 12 * 11), "IFD size is too large"},
      {MakeTiff(false, retype(282, kLong, 1)).bytes, "Can't read XResolution offset"},
      {MakeTiff(true, retype(283, kRational, 2)).bytes, "Can't read YResolution offset"},
      {MakeTiff(false, retype(296, kLong, 1)).bytes, "Can't read ResolutionUnit"},
      {MakeTiff(true, pointAt(282, size - 7)).bytes, "Can't write XResolution"},
      {MakeTiff(false, pointAt(283, 0xFFFFFFFF)).bytes, "Can't write YResolution"},
  };
  for (const Case& c : cases) {
    const std::string path = Write(c.bytes);
    std::string error;
    EXPECT_FALSE(PatchTiffResolution(path, 300, error)) << c.message;
    EXPECT_EQ(error, c.message);
    // In the YResolution and ResolutionUnit cases XResolution is sound, so this also shows that a
    // file is not left half patched when a later entry is refused.
    EXPECT_EQ(Read(path), c.bytes) << c.message;
  }
}

// The size check takes a file of exactly 2^32 bytes and refuses one byte more; sparse files.
TEST_F(ResolutionPatchingTest, TiffSizeLimitIsFourGibibytes) {
  const Bytes header = MakeTiff(false).bytes;
  for (const std::uint64_t size : {std::uint64_t{1} << 32U, (std::uint64_t{1} << 32U) + 1}) {
    const std::string path = Write(header, "large");
    // Extends the complete small TIFF with a hole that reads as zeros, so its IFD and values stay
    // valid and only the size can decide.
    fs::resize_file(path, size);
    std::string error;
    const bool patched = PatchTiffResolution(path, 300, error);
    EXPECT_EQ(patched, size == std::uint64_t{1} << 32U) << size << ": " << error;
    EXPECT_EQ(error, patched ? "" : "File size is bigger than 4 Gb");
    fs::remove(path);
  }
}

TEST_F(ResolutionPatchingTest, RemovingIfdTagsKeepsTheOtherEntriesAndTheNextIfd) {
  for (const bool bigEndian : {false, true}) {
    const TiffFixture tiff = MakeTiff(bigEndian);
    const std::string path = Write(tiff.bytes);
    std::string error;
    ASSERT_TRUE(RemoveIfdTags(path, kMetadataTags, error)) << error;
    const Bytes patched = Read(path);
    ASSERT_EQ(patched.size(), tiff.bytes.size());
    // The entries start after a 2-byte count and take 12 bytes each. The link to the next IFD
    // therefore moves from 2 + 12 * 12 = 146 to 2 + 10 * 12 = 122, and the 24 bytes freed behind
    // it, from 126 to 150, are zeroed.
    const std::uint64_t ifd = tiff.firstIfd;
    EXPECT_EQ(At(patched, ifd, 2), bigEndian ? (Bytes{0, 10}) : (Bytes{10, 0}));
    EXPECT_EQ(At(patched, ifd + 2, 120), At(tiff.bytes, ifd + 2, 120));  // the ten kept, in order
    EXPECT_EQ(At(patched, ifd + 122, 4), At(tiff.bytes, ifd + 146, 4));  // the next-IFD link
    EXPECT_EQ(At(patched, ifd + 126, 24), Bytes(24, 0));
    EXPECT_EQ(At(patched, 0, ifd), At(tiff.bytes, 0, ifd));  // XMP and Exif data stay, unreferenced
    // The second IFD keeps its place, since the file is not shortened and the link holds an
    // absolute offset.
    EXPECT_EQ(At(patched, tiff.secondIfd, patched.size() - tiff.secondIfd),
              At(tiff.bytes, tiff.secondIfd, patched.size() - tiff.secondIfd));
  }
}

TEST_F(ResolutionPatchingTest, RemovingNoneOrAllEntriesLeavesTheFileAsItIs) {
  const TiffFixture tiff = MakeTiff(true);
  // Covers every entry of the first IFD. TIFF wants at least one entry in an IFD, so a removal
  // that would empty it changes nothing and still returns true, as does one whose tags aren't
  // there.
  std::set<std::uint16_t> everyTag{282, 283, 296, 700, 34665};
  for (const IfdEntry& entry : ImageEntries()) everyTag.insert(entry.tag);
  for (const std::set<std::uint16_t>& tags : {std::set<std::uint16_t>{1, 2}, everyTag}) {
    const std::string path = Write(tiff.bytes);
    std::string error;
    EXPECT_TRUE(RemoveIfdTags(path, tags, error)) << error;
    EXPECT_EQ(Read(path), tiff.bytes);
  }
  std::string error;
  EXPECT_FALSE(RemoveIfdTags((folder_ / "missing.tif").string(), {}, error));
  EXPECT_EQ(error, "No IFD tags to remove");  // refused before the file is opened
  // All twelve entries are there but only 3 of the link's 4 bytes. Removal has to move the link,
  // so it needs the whole of it.
  const Bytes shortIfd = At(tiff.bytes, 0, tiff.firstIfd + 2 + 12 * 12 + 3);
  const std::string path = Write(shortIfd);
  EXPECT_FALSE(RemoveIfdTags(path, kMetadataTags, error));
  EXPECT_EQ(error, "IFD size is too large");
  EXPECT_EQ(Read(path), shortIfd);
}

TEST_F(ResolutionPatchingTest, PatchedTiffIsReadByOutsideReaders) {
  for (const bool bigEndian : {false, true}) {
    const std::string path = Write(MakeTiff(bigEndian).bytes, "image.tif");
    std::string error;
    ASSERT_TRUE(PatchTiffResolution(path, 300, error)) << error;
    // Runs on the file already patched, so the readers below see both changes together.
    ASSERT_TRUE(RemoveIfdTags(path, kMetadataTags, error)) << error;
    EXPECT_NE(RunOutsideReader("file", {"-b", path}).find("TIFF image data"), std::string::npos);
    const std::string info = RunOutsideReader("tiffinfo", {path});
    EXPECT_NE(info.find("Resolution: 300, 300 pixels/inch"), std::string::npos) << info;
    EXPECT_EQ(info.find("XMLPacket"), std::string::npos) << info;
    EXPECT_EQ(info.find("EXIF"), std::string::npos) << info;
    // The second IFD is still linked after the first.
    EXPECT_EQ(
        RunOutsideReader("exiftool", {"-s3", "-IFD0:XResolution", "-IFD0:ResolutionUnit", "-IFD1:ImageWidth", path}),
        "300\ninches\n1\n");
    const std::string tags = RunOutsideReader("exiftool", {"-a", "-G1", "-s", path});
    EXPECT_EQ(tags.find("ExifVersion"), std::string::npos) << tags;
    // The bracket is left open because -G1 prints groups with a suffix, such as [XMP-dc].
    EXPECT_EQ(tags.find("[XMP"), std::string::npos) << tags;
  }
}

}  // namespace
