// Path texts made into host file paths (as given, lower-cased, upper-cased), and open documents
// found by index or by their file. Files live in a fresh folder under a lower-case temporary
// path, so that lower-casing a path keeps its folders.
#include "art/DocumentLookup.h"
#include "art/HostFilePaths.h"

#include <unistd.h>
#include <utf8.h>

#include <filesystem>
#include <fstream>

#include "plugin_file_path_fixture.h"

namespace {

namespace fs = std::filesystem;

class HostFilePathsTest : public PluginFilePathTest {
 protected:
  void SetUp() override {
    PluginFilePathTest::SetUp();
    static int made = 0;
    folder_ = fs::temp_directory_path() / ("tolv-paths-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    ASSERT_EQ(folder_.string(), HostLower(folder_.string())) << "the temporary folder must be lower-case";
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    workingFolder_ = fs::current_path();
    fs::current_path(folder_);  // relative texts keep the temporary folder out of case changes
  }

  void TearDown() override {
    fs::current_path(workingFolder_);
    fs::remove_all(folder_);
    PluginFilePathTest::TearDown();
  }

  static std::string HostLower(const std::string& text) {
    ai::UnicodeString lower(text);
    return lower.tolower().as_UTF8();
  }

  std::string Touch(const std::string& name, const std::string& text = "") {
    std::ofstream(folder_ / name) << text;
    return (folder_ / name).string();
  }

  // Opens a one-layer document saved under the name.
  DocumentObject& OpenFile(const std::string& name) {
    const std::string path = Touch(name, R"({"format": "tolv-document", "version": 1, "layers": [{"art": []}]})");
    return host::OpenDocument(path);
  }

  fs::path folder_;
  fs::path workingFolder_;
};

TEST_F(HostFilePathsTest, TriesTheTextAsGivenThenLowerThenUpperCase) {
  Touch("as-given.pdf");
  Touch("lower.txt");
  Touch("MIXED.TXT");
  const ai::FilePath untouched(ai::UnicodeString("/untouched"), true, false);
  struct Case {
    std::string text;
    bool found;
    const char* file;  // in the folder, when found
  } cases[] = {
      {"é", false, ""},  // one character in two bytes
      {(folder_ / "as-given.pdf").string(), true, "as-given.pdf"},
      {"LOWER.txt", true, "lower.txt"},
      {"Mixed.txt", true, "MIXED.TXT"},  // third try: the path names the upper-case form
      {"missing.txt", false, ""},
  };
  for (const Case& c : cases) {
    ai::FilePath out = untouched;
    EXPECT_EQ(MakeAIFilePath(c.text, out), c.found) << c.text;
    const std::string expected = c.found ? (folder_ / c.file).string() : "/untouched";
    EXPECT_EQ(out.GetFullPath().as_UTF8(), expected) << c.text;
  }
}

TEST_F(HostFilePathsTest, OneCharacterIsNotShownToTheHostAndOtherHostRefusalsThrow) {
  Fail(kAIFilePathSuite.name, "MakeFullPath");
  ai::FilePath out;
  EXPECT_FALSE(MakeAIFilePath("é", out));
  EXPECT_THROW(MakeAIFilePath("ab", out), ai::Error);
}

TEST_F(HostFilePathsTest, MalformedUtf8Throws) {
  ai::FilePath out;
  EXPECT_THROW(MakeAIFilePath("a\xff"
                              "b",
                              out),
               utf8::invalid_utf8);
}

TEST_F(HostFilePathsTest, DocumentsAreFoundByIndexOrByTheirFile) {
  EXPECT_EQ(GetDocument(0, "first.json"), nullptr) << "no document open";
  DocumentObject& first = OpenFile("first.json");
  DocumentObject& second = OpenFile("second.json");
  const std::string secondPath = (folder_ / "second.json").string();

  EXPECT_EQ(GetDocument(-1, ""), nullptr);
  EXPECT_EQ(GetDocument(0, secondPath), &first) << "an index in range wins over the path";
  EXPECT_EQ(GetDocument(1, ""), &second);
  EXPECT_EQ(GetDocument(2, secondPath), &second);
  EXPECT_EQ(GetDocument(-1, (folder_ / "SECOND.JSON").string()), &second) << "through the lower-cased path";
  EXPECT_EQ(GetDocument(-1, "second.json"), &second) << "relative to the working folder";
  EXPECT_EQ(GetDocument(-1, (folder_ / "third.json").string()), nullptr);

  fs::remove(secondPath);
  EXPECT_EQ(GetDocument(-1, secondPath), &second) << "a file gone since is compared as given";
}

}  // namespace
