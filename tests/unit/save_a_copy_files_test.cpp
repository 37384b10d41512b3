// The files of the host's save-a-copy action, written through the vector writers and read back by
// outside readers: PDF pages, boxes, pixels, XMP, version and passwords; EPS bounds; SVG that
// parses and draws; the native document reopened by tolv-host. A play that can't write leaves
// the old file as it was.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/HostSession.h"
#include "export/ExportVector.h"
#include "outside_reader.h"
#include "plugin_file_path_fixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kTitleXmp =
    R"(<?xpacket begin="" id="W5M0MpCehiHzreSzNTczkc9d"?><x:xmpmeta xmlns:x="adobe:ns:meta/">)"
    R"(<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"><rdf:Description rdf:about="" )"
    R"(xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:title><rdf:Alt><rdf:li xml:lang="x-default">Vector fixture)"
    R"(</rdf:li></rdf:Alt></dc:title></rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end="w"?>)";

// A red square on a 200 x 100 artboard and a blue one on a second artboard beside it.
constexpr const char* kTwoBoardLayers =
    R"([{"art": [{"type": "path", "rect": [20, 80, 180, 20], "fill": {"rgb": [1, 0, 0]}},
                 {"type": "path", "rect": [320, 80, 380, 20], "fill": {"rgb": [0, 0, 1]}}]}])";

// The colour of one pixel of a binary PPM (P6, 8 bits).
struct PpmPixels {
  int width = 0, height = 0;
  std::string samples;

  explicit PpmPixels(const std::string& bytes) {
    std::istringstream in(bytes);
    std::string magic;
    int maximum = 0;
    in >> magic >> width >> height >> maximum;
    in.get();
    EXPECT_EQ(magic, "P6");
    samples.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    EXPECT_EQ(samples.size(), static_cast<size_t>(3 * width * height));
  }

  std::string At(int x, int y) const {
    const size_t at = 3 * (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x));
    std::string rgb;
    for (size_t i = 0; i < 3; ++i) rgb += std::to_string(static_cast<uint8_t>(samples.at(at + i))) + (i < 2 ? " " : "");
    return rgb;
  }
};

class SaveACopyFilesTest : public PluginFilePathTest {
 protected:
  void SetUp() override {
    PluginFilePathTest::SetUp();
    folder_ = fs::temp_directory_path() / ("save_a_copy_" + std::to_string(getpid()));
    fs::create_directories(folder_);
    Open(kTwoBoardLayers, std::string(R"(, "artboards": [{"name": "A", "rect": [0, 100, 200, 0]},
                                                 {"name": "B", "rect": [300, 100, 400, 0]}], "xmp": )") +
                              json(kTitleXmp).dump());
  }
  void TearDown() override {
    fs::remove_all(folder_);
    PluginFilePathTest::TearDown();
  }

  // Writes the file through the writer; expects success.
  std::string Write(bool (*writer)(json&, const ai::FilePath&, std::string&), const std::string& name,
                    json job = json::object()) {
    const std::string path = (folder_ / name).string();
    std::string error;
    EXPECT_TRUE(writer(job, ai::FilePath(ai::UnicodeString(path), true, false), error)) << error;
    return path;
  }

  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Each part is found in the text, runs of blanks counting as one.
  static void ExpectContains(const std::string& text, const std::vector<std::string>& parts) {
    const auto squeezed = [](const std::string& spaced) {
      std::string one;
      for (char c : spaced)
        if (c != ' ' || one.empty() || one.back() != ' ') one += c;
      return one;
    };
    for (const std::string& part : parts)
      EXPECT_NE(squeezed(text).find(squeezed(part)), std::string::npos) << part << " in:\n" << text;
  }

  fs::path folder_;
};

TEST_F(SaveACopyFilesTest, PdfHasAPagePerArtboardWithBleedsAroundTheTrimBoxAndTheDocumentsXmp) {
  const std::string pdf = Write(ExportPdf, "two.pdf", {{"pdfBleedTop", 9}});
  ExpectContains(
      RunOutsideReader("pdfinfo", {"-box", "-f", "1", "-l", "2", pdf}),
      {"Pages:           2", "Page    1 size: 218 x 118 pts", "Page    2 size: 118 x 118 pts",
       "Page    1 TrimBox:       9.00     9.00   209.00   109.00",
       "Page    2 TrimBox:       9.00     9.00   109.00   109.00", "Encrypted:       no", "PDF version:    1.6"});
  // Page 1 at 72 pixels per inch: the red square inside the trim box, white paper in the bleed.
  const std::string prefix = (folder_ / "page").string();
  RunOutsideReader("pdftoppm", {"-r", "72", "-f", "1", "-l", "1", "-singlefile", pdf, prefix});
  const PpmPixels page(Read(prefix + ".ppm"));
  EXPECT_EQ(page.width, 218);
  EXPECT_EQ(page.height, 118);
  EXPECT_EQ(page.At(109, 59), "255 0 0");
  EXPECT_EQ(page.At(4, 4), "255 255 255");
  EXPECT_EQ(RunOutsideReader("exiftool", {"-s3", "-XMP-dc:Title", pdf}), "Vector fixture\n");
}

// Passwords and permissions in both compatibility cases, as pdfinfo reads them.
TEST_F(SaveACopyFilesTest, PdfPasswordsAndPermissions) {
  struct Case {
    json job;
    std::vector<std::string> pdfinfoArguments;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {{{"pdfCompatibility", "Acrobat 4 (PDF 1.3)"},
        {"pdfPermissionsPassword", "own"},
        {"pdfPrintingPerm", "None"},
        {"pdfChangesPerm", "Commenting, filling in form fields and signing"}},
       {},
       {"Encrypted:       yes (print:no copy:yes change:no addNotes:yes algorithm:RC4)", "PDF version:    1.3"}},
      {{{"pdfCompatibility", "Acrobat 8 (PDF 1.7)"},
        {"pdfUserPassword", "user"},
        {"pdfPermissionsPassword", "own"},
        {"pdfPrintingPerm", "High Resolution"},
        {"pdfChangesPerm", "None"},
        {"pdfEnableCopy", false}},
       {"-upw", "user"},
       {"Encrypted:       yes (print:yes copy:no change:no addNotes:no algorithm:AES)", "PDF version:    1.7"}},
      {{{"pdfCompatibility", "Acrobat 5 (PDF 1.4)"}, {"pdfUserPassword", "user"}},
       {"-upw", "user"},
       {"Encrypted:       yes (print:yes copy:yes change:yes addNotes:yes algorithm:RC4)", "PDF version:    1.4"}},
  };
  for (const Case& c : cases) {
    const std::string pdf = Write(ExportPdf, "protected.pdf", c.job);
    std::vector<std::string> arguments = c.pdfinfoArguments;
    arguments.push_back(pdf);
    ExpectContains(RunOutsideReader("pdfinfo", arguments), c.expected);
  }
  // The user password is needed to open the last one.
  const zelvo::HelperOutput refused = RunOutsideReaderFully("pdfinfo", {(folder_ / "protected.pdf").string()});
  EXPECT_NE(refused.status, 0);
  ExpectContains(refused.standardError, {"Incorrect password"});
}

TEST_F(SaveACopyFilesTest, EpsHoldsOneArtboardAndRefusesADocumentOfMore) {
  const std::string refused = (folder_ / "both.eps").string();
  json job = json::object();
  std::string error;
  EXPECT_FALSE(ExportEps(job, ai::FilePath(ai::UnicodeString(refused), true, false), error));
  EXPECT_EQ(error, "Can't play an action event");
  EXPECT_FALSE(fs::exists(refused));

  host::App().documents.Current()->artboards.pop_back();
  const std::string eps = Write(ExportEps, "first.eps");
  ExpectContains(RunOutsideReader("file", {"-b", eps}), {"PostScript", "EPS"});
  // Ghostscript measures the marks: the red square only, the other board's art outside the page.
  const zelvo::HelperOutput bbox =
      RunOutsideReaderFully("gs", {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=bbox", eps});
  EXPECT_EQ(bbox.status, 0) << bbox.standardError;
  const size_t at = bbox.standardError.find("%%HiResBoundingBox:");
  ASSERT_NE(at, std::string::npos) << bbox.standardError;
  std::istringstream numbers(bbox.standardError.substr(at + 19));
  const double expected[] = {20, 20, 180, 80};
  for (double edge : expected) {
    double measured = 0;
    numbers >> measured;
    EXPECT_NEAR(measured, edge, 0.5) << bbox.standardError;
  }
}

// One canvas around both artboards, each square in its place and the gap between them empty.
TEST_F(SaveACopyFilesTest, SvgParsesAndDrawsEveryArtboard) {
  const std::string svg = Write(ExportSvg, "both.svg");
  RunOutsideReader("xmllint", {"--noout", svg});
  const std::string png = (folder_ / "both.png").string();
  RunOutsideReader("rsvg-convert", {"--dpi-x", "72", "--dpi-y", "72", "-b", "white", "-o", png, svg});
  const PpmPixels drawn(RunOutsideReader("pngtopnm", {png}));
  EXPECT_EQ(drawn.width, 400);
  EXPECT_EQ(drawn.height, 100);
  EXPECT_EQ(drawn.At(100, 50), "255 0 0");
  EXPECT_EQ(drawn.At(5, 5), "255 255 255");
  EXPECT_EQ(drawn.At(250, 50), "255 255 255");
  EXPECT_EQ(drawn.At(350, 50), "0 0 255");
}

// The AI file is the native document: tolv-host opens it and saves it back unchanged.
TEST_F(SaveACopyFilesTest, AiIsTheNativeDocumentThatTolvHostReopens) {
  const std::string ai = Write(ExportAi, "copy.ai");
  const std::string saved = (folder_ / "saved.json").string();
  RunOutsideReader(TOLV_HOST_PATH, {"--open", ai, "--save", saved, "call", "comment", "{}"});
  EXPECT_EQ(Read(saved), Read(ai));
  ExpectContains(Read(ai), {R"("format": "tolv-document")", "Vector fixture"});
}

// The action log holds one JSON line per play, which jq reads; the password stays out of it.
TEST_F(SaveACopyFilesTest, TheActionLogIsJsonLinesWithoutPasswords) {
  Write(ExportSvg, "logged.svg");
  Write(ExportPdf, "logged.pdf", {{"pdfUserPassword", "hush"}});
  const std::string log = (folder_ / "plays.jsonl").string();
  host::HostSession::WriteActionLog(log);
  EXPECT_EQ(
      RunOutsideReader(
          "jq",
          {"-r",
           R"(.event + " " + (.dialogStatus | tostring) + " " + (.parameters[] | select(.key == "frmt") | .value))",
           log}),
      "adobe_saveACopyAs 3 svg file format\nadobe_saveACopyAs 3 PDF File Format\n");
  EXPECT_EQ(RunOutsideReader("jq", {"-c", R"(.parameters[] | select(.key == "usps"))", log}),
            R"({"key":"usps","type":"unicode"})"
            "\n");
  EXPECT_EQ(Read(log).find("hush"), std::string::npos);
}

// A play that can't write answers with an error; a file already at the path stays as it was.
TEST_F(SaveACopyFilesTest, AFailedPlayKeepsTheOldFile) {
  const std::string path = (folder_ / "kept.pdf").string();
  std::ofstream(path) << "old";
  struct Case {
    const char* name;
    json job;
    std::function<void()> prepare;
  };
  const Case cases[] = {
      {"negative bleed", {{"pdfBleedLeft", -1}, {"pdfBleedLink", false}}, [] {}},
      {"no artboard", json::object(), [] { host::App().documents.Current()->artboards.clear(); }},
  };
  for (const Case& c : cases) {
    c.prepare();
    json job = c.job;
    std::string error;
    EXPECT_FALSE(ExportPdf(job, ai::FilePath(ai::UnicodeString(path), true, false), error)) << c.name;
    EXPECT_EQ(error, "Can't play an action event") << c.name;
    EXPECT_EQ(Read(path), "old") << c.name;
  }
  std::string error;
  json job = json::object();
  const std::string missingFolder = (folder_ / "none" / "x.svg").string();
  EXPECT_FALSE(ExportSvg(job, ai::FilePath(ai::UnicodeString(missingFolder), true, false), error));
  EXPECT_FALSE(fs::exists(missingFolder));
}

}  // namespace
