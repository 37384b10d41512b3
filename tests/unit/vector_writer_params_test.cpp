// The vector writers' parameter blocks, read from the plays the host recorded: defaults and
// prologue, name tables, the preserve rule of a named PDF option set, direct rows, boolean lists,
// compression, marks, bleeds, passwords and permissions, and the host refusing one step.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>

#include "export/ExportVector.h"
#include "plugin_file_path_fixture.h"
#include "runtime/ActionPlays.h"

namespace {

using nlohmann::json;
using VectorWriter = std::function<bool(json&, const ai::FilePath&, std::string&)>;

// Wrapping the four export functions in one type lets the tables below pair each job with its
// writer. The job is passed by reference because the PDF writer can add a member to it.
const VectorWriter kSvgWriter = ExportSvg;
const VectorWriter kAiWriter = ExportAi;
const VectorWriter kEpsWriter = ExportEps;
const VectorWriter kPdfWriter = ExportPdf;

// A parameter as "key type value": i integer, r real, b boolean, s byte string, u Unicode string,
// e enumerated.
std::string DescribeParameters(const host::ActionParameter& parameter) {
  // Keys have four characters, and a space can be one of them: "pdf " followed by the separating
  // space gives the two spaces in "pdf  b1".
  std::string text = host::ActionKeyText(parameter.key) + " ";
  char real[32];
  switch (parameter.type) {
    case host::ActionValueType::Integer: return text + "i" + std::to_string(parameter.number);
    case host::ActionValueType::Boolean: return text + (parameter.number != 0 ? "b1" : "b0");
    case host::ActionValueType::Enum: return text + "e" + std::to_string(parameter.number);
    // %g drops trailing zeros, so 100.0 reads "r100" and 2.5 reads "r2.5".
    case host::ActionValueType::Real: std::snprintf(real, sizeof real, "r%g", parameter.real); return text + real;
    case host::ActionValueType::String: return text + "s" + parameter.text;
    // The type letter stands directly before the text: an empty password reads "usps u", and the
    // password "u" reads "usps uu".
    case host::ActionValueType::Unicode: return text + "u" + parameter.text;
  }
  return text;
}

// The parameters from the index on, separated by ", ".
std::string DescribeParameters(const std::vector<host::ActionParameter>& parameters, size_t from) {
  std::string text;
  for (size_t i = from; i < parameters.size(); ++i)
    text += (text.empty() ? "" : ", ") + DescribeParameters(parameters[i]);
  return text;
}

// The EPS writer sets the format before the extension and the others the reverse, but the count is
// the same, so one number cuts the prologue off for all four writers.
constexpr size_t kPrologueSize = 5;  // name, extension and format, 'smab', 'sall'

class VectorWriterParamsTest : public PluginFilePathTest {
 protected:
  void SetUp() override {
    PluginFilePathTest::SetUp();
    // One filled path on one board is enough here, because the tests read the parameters the host
    // recorded and not the exported file.
    Open(R"([{"art": [{"type": "path", "rect": [10, 40, 50, 10], "fill": {"rgb": [1, 0, 0]}}]}])",
         R"(, "artboards": [{"name": "A", "rect": [0, 50, 60, 0]}])");
    // The process id keeps test processes running at the same time from writing or removing each
    // other's file.
    target_ = (std::filesystem::temp_directory_path() / ("vector_writer_params_" + std::to_string(getpid()))).string();
  }
  void TearDown() override {
    // The result is ignored, since a test whose writer is refused before the play leaves no file
    // to remove.
    std::remove(target_.c_str());
    PluginFilePathTest::TearDown();
  }

  // Runs the writer on the job; expects success and one play, and gives its parameters.
  std::vector<host::ActionParameter> Play(const VectorWriter& writer, json& job) {
    std::string error;
    EXPECT_TRUE(writer(job, ai::FilePath(ai::UnicodeString(target_), true, false), error)) << error << " for " << job;
    // This count holds because the plays are cleared at the end of each call; a test that calls a
    // writer directly has to do that itself before it uses Play.
    EXPECT_EQ(host::App().actionPlays.size(), 1u);
    ExpectNoLiveBlock();
    // The expectation above doesn't end the function when it fails, so the empty list is handled
    // here before back() is used on it.
    auto parameters = host::App().actionPlays.empty() ? std::vector<host::ActionParameter>{}
                                                      : host::App().actionPlays.back().parameters;
    host::App().actionPlays.clear();
    return parameters;
  }

  // The job is taken by value, so members the writer adds don't reach the caller. Tests that look
  // at such additions call Play with a job of their own.
  std::string Options(const VectorWriter& writer, json job) {
    return DescribeParameters(Play(writer, job), kPrologueSize);
  }

  static void ExpectNoLiveBlock() {
    // The host's list keeps a block after its deletion and marks it as no longer live, so the flag
    // is what shows a leak, not the length of the list.
    for (const auto& block : host::App().actionBlocks) EXPECT_FALSE(block->live) << "a block was left behind";
  }

  std::string target_;
};

TEST_F(VectorWriterParamsTest, AJobWithoutOptionsGivesThePrologueAndEveryDefault) {
  struct Case {
    const char* name;
    VectorWriter writer;
    std::string expected;
  };
  // The path differs from run to run, so it is put in front of the fixed part of each expected
  // text.
  const std::string name = "name u" + target_ + ", ";
  // The order matters as much as the values, because the whole text is compared. In the PDF row
  // blft, bbtm and brht occur twice: first as the sides' own bleeds, then again as copies of the
  // top one, since bleeds are linked by default.
  const Case cases[] = {
      {"svg", kSvgWriter,
       name + "extn usvg, frmt ssvg file format, smab b0, sall b1, DTDt e0, FTKt e1, FSbs e1, RLoc e1, Ipgf b0, "
              "StTp e3, Encd e2, ToPt e1, Prcs e3, IUSt b0, ISlc b0, IXAP b0, GRSv b1, IDAK b1"},
      {"ai", kAiWriter,
       name + "extn uai,ait, frmt sAdobe Illustrator Any Format Writer, smab b0, sall b1, crtr e24, flat e2, "
              "embd i1, rato i100, prfl i0, incl b1, pdf  b1, cmpr b1, sbst b0"},
      {"eps", kEpsWriter,
       name + "frmt sAdobe Illustrator EPSF, extn seps, smab b0, sall b1, crtr e24, wfmt e5, flat e2, embd i1, "
              "iplc b1, ithm b0, cmyk b1, cgpt b0"},
      {"pdf", kPdfWriter,
       name + "frmt sPDF File Format, extn spdf, smab b0, sall b1, opnm u[High Quality Print], comp e22, vpdf b0, "
              "rdtr b1, thum b1, fwev b0, aclr b1, hype b1, crsl e1, cres i150, crab i225, cknd i0, grsl e1, "
              "gres i150, grab i225, gknd i0, mknd e0, cart b1, pmtp e1, blnk b1, pclb b0, bdoc b1, ppgi b0, "
              "preg b0, ptrm b0, bbtm r0, blft r0, brht r0, btop r0, post r6, blft r0, bbtm r0, brht r0, "
              "rato r100, usps u, usrq b0, msps u, msrq b0"},
  };
  for (const Case& c : cases) {
    json job = json::object();
    // Play gets the job itself and not a copy, so the check below sees whether the writer changed
    // it.
    const auto parameters = Play(c.writer, job);
    EXPECT_EQ(DescribeParameters(parameters, 0), c.expected) << c.name;
    EXPECT_EQ(job, json::object()) << c.name << ": only a named option set changes the job";
  }
  // The host played the save-a-copy action without dialogs.
  json job = json::object();
  std::string error;
  // Called directly, because Play clears the recorded plays and the event and dialog status would
  // be gone.
  ASSERT_TRUE(ExportSvg(job, ai::FilePath(ai::UnicodeString(target_), true, false), error));
  EXPECT_EQ(host::App().actionPlays.back().event, "adobe_saveACopyAs");
  EXPECT_EQ(host::App().actionPlays.back().dialogStatus, 3);
}

// Names are compared exactly; a name outside the table, another case included, gives the default.
TEST_F(VectorWriterParamsTest, NameTablesGiveTheHostsNumbers) {
  struct Case {
    VectorWriter writer;
    json job;
    std::string parameter;  // as Describe writes it
  };
  // In the rows with "svg 1.0" and "cs6" the case is wrong, so they get the default numbers e0 and
  // e24, where the exact names give e-1 and e16.
  const Case cases[] = {
      {kSvgWriter, {{"svgProfile", "SVG 1.0"}}, "DTDt e-1"},
      {kSvgWriter, {{"svgProfile", "SVG Tiny 1.2"}}, "DTDt e4"},
      {kSvgWriter, {{"svgProfile", "svg 1.0"}}, "DTDt e0"},
      {kSvgWriter, {{"svgFontType", "Convert to outlines"}}, "FTKt e2"},
      {kSvgWriter, {{"svgFontSubsetting", "All Glyphs"}}, "FSbs e7"},
      {kSvgWriter, {{"svgImageLocation", "Preserve"}}, "RLoc e3"},
      {kSvgWriter, {{"svgCssProperties", "Presentation Attributes"}}, "StTp e4"},
      {kSvgWriter, {{"svgEncoding", "Unicode UTF-16"}}, "Encd e3"},
      {kAiWriter, {{"aiVersion", "CS"}}, "crtr e11"},
      {kAiWriter, {{"aiVersion", "CS6"}}, "crtr e16"},
      {kAiWriter, {{"aiVersion", "cs6"}}, "crtr e24"},
      {kAiWriter, {{"aiTransparency", "Preserve Paths"}}, "flat e0"},
      {kEpsWriter, {{"epsVersion", "3"}}, "crtr e3"},
      {kEpsWriter, {{"epsPreview", "Black & White"}}, "wfmt e4"},
      {kEpsWriter, {{"epsPreview", "Color"}}, "wfmt e5"},
      {kEpsWriter, {{"epsTransparency", "Preserve Paths"}}, "flat e0"},
      {kPdfWriter, {{"pdfCompatibility", "Acrobat 4 (PDF 1.3)"}}, "comp e19"},
      {kPdfWriter, {{"pdfCompatibility", "Acrobat 8 (PDF 1.7)"}}, "comp e23"},
      {kPdfWriter, {{"pdfColorImageResampleKind", "Bicubic Downsampling"}}, "crsl e4"},
      {kPdfWriter, {{"pdfGrayscaleImageResampleKind", "Subsampling"}}, "grsl e3"},
      {kPdfWriter, {{"pdfMonochromeImageCompressionKind", "Run Length"}}, "mknd e4"},
      {kPdfWriter, {{"pdfPrinterMarkType", "Japanese"}}, "pmtp e2"},
  };
  for (const Case& c : cases) EXPECT_NE(Options(c.writer, c.job).find(c.parameter), std::string::npos) << c.job;
}

// A named option set keeps every parameter the job doesn't give; the writers' own rows don't
// follow that rule, and without "optionSet" the PDF writer's own rows behave as without a set.
TEST_F(VectorWriterParamsTest, ThePreserveRuleLeavesAbsentSetterRowsToTheOptionSet) {
  // The flag can also be given in the job itself, without an option set. That is how the rule is
  // tried on the writers that have no option sets.
  const json preserve{{"_preservePdfOptionSetDefaults", true}};
  struct Case {
    VectorWriter writer;
    json job;
    std::string expected;
  };
  // With a set, the first row leaves just the set's name and vpdf. A given bleed is then written
  // for its own side; it is copied to the other three when the job itself has "pdfBleedLink", as
  // the link's default is left out with the rest. With the flag alone, no set is named, so the PDF
  // writer's own rows such as cknd, the copied bleeds and usrq come back.
  const Case cases[] = {
      {kPdfWriter, {{"optionSet", "[Press Quality]"}}, "opnm u[Press Quality], vpdf b0"},
      {kPdfWriter,
       {{"optionSet", "[Press Quality]"}, {"pdfLayers", false}, {"pdfBleedTop", 3}},
       "opnm u[Press Quality], vpdf b0, aclr b0, btop r3"},
      {kPdfWriter,
       {{"optionSet", "[Press Quality]"}, {"pdfBleedLink", true}, {"pdfBleedTop", 3}},
       "opnm u[Press Quality], vpdf b0, blnk b1, btop r3, blft r3, bbtm r3, brht r3"},
      {kPdfWriter,
       {{"optionSet", "[Press Quality]"}, {"pdfUserPassword", "u"}},
       "opnm u[Press Quality], vpdf b0, usps uu, usrq b1"},
      {kPdfWriter, preserve, "vpdf b0, cknd i0, gknd i0, blft r0, bbtm r0, brht r0, usrq b0, msrq b0"},
      {kAiWriter, preserve, "embd i1, rato i100, prfl i0"},
      {kAiWriter,
       {{"_preservePdfOptionSetDefaults", true}, {"aiSubsetFonts", true}},
       "embd i1, rato i100, prfl i0, sbst b1"},
      {kEpsWriter, preserve, "embd i1, iplc b1, ithm b0, cmyk b1, cgpt b0"},
      {kSvgWriter, preserve, "Ipgf b0, ToPt e1, Prcs e3"},
  };
  for (const Case& c : cases) EXPECT_EQ(Options(c.writer, c.job), c.expected) << c.job;
  // An integer option takes a number, never a boolean.
  EXPECT_THROW(Options(kAiWriter, {{"aiSubsetFontsRatio", true}}), json::type_error);

  // Naming a set makes the writer put the preserve flag into the caller's job, so a job used again
  // afterwards carries the rule with it.
  json named{{"optionSet", "[Smallest File Size]"}};
  Play(kPdfWriter, named);
  EXPECT_EQ(named["_preservePdfOptionSetDefaults"], true);
  // An empty name counts as no set: the name is still written, but the defaults follow it and the
  // job gets no flag. The rfind with position 0 tests whether the text starts this way.
  json empty{{"optionSet", ""}};
  EXPECT_EQ(DescribeParameters(Play(kPdfWriter, empty), kPrologueSize).rfind("opnm u, comp e22, vpdf b0, rdtr b1", 0),
            0u);
  EXPECT_FALSE(empty.contains("_preservePdfOptionSetDefaults"));
}

TEST_F(VectorWriterParamsTest, DirectRowsAndBooleanListsTakeTheJobsValues) {
  struct Case {
    VectorWriter writer;
    json job;
    std::string expected;
  };
  // The parameters come in the writer's order, whatever the order in the job: "svgTextPathElement"
  // is given first but its ToPt comes after Encd. A fractional number is cut and not rounded, so a
  // ratio of 42.9 becomes i42.
  const Case cases[] = {
      {kSvgWriter,
       {{"svgTextPathElement", false}, {"decimalPlaces", 7}, {"svgSlicing", true}, {"svgFewerTspans", false}},
       "DTDt e0, FTKt e1, FSbs e1, RLoc e1, Ipgf b0, StTp e3, Encd e2, ToPt e0, Prcs e7, IUSt b0, ISlc b1, IXAP b0, "
       "GRSv b1, IDAK b0"},
      {kAiWriter,
       {{"aiEmbedFonts", false}, {"aiSubsetFontsRatio", 42.9}, {"aiEmbedProfile", true}, {"aiPdfCompatible", false}},
       "crtr e24, flat e2, embd i0, rato i42, prfl i1, incl b1, pdf  b0, cmpr b1, sbst b0"},
      {kEpsWriter,
       {{"epsEmbedFonts", false},
        {"epsEmbedImages", false},
        {"epsThumbnails", true},
        {"epsAddCMYK", false},
        {"epsCompatibleGradients", true}},
       "crtr e24, wfmt e5, flat e2, embd i0, iplc b0, ithm b1, cmyk b0, cgpt b1"},
  };
  for (const Case& c : cases) EXPECT_EQ(Options(c.writer, c.job), c.expected) << c.job;

  // Precision only from 1 to 7; a value that is no number keeps 3.
  const std::pair<json, std::string> places[] = {{0, ""}, {8, ""}, {1, "Prcs e1"}, {2.9, "Prcs e2"}, {"x", "Prcs e3"}};
  // 0 and 8 lie outside the range, so no Prcs is written at all, which the empty expectation
  // stands for; 2.9 is cut to 2.
  for (const auto& [value, expected] : places) {
    const std::string options = Options(kSvgWriter, {{"decimalPlaces", value}});
    const size_t at = options.find("Prcs");
    // "Prcs e" and one digit make seven characters. The check for npos comes first, because substr
    // throws for a start past the end.
    EXPECT_EQ(at == std::string::npos ? "" : options.substr(at, 7), expected) << value;
  }
}

TEST_F(VectorWriterParamsTest, CompressionKindsPickTheirQualityTable) {
  struct Case {
    json job;
    std::string colour;  // what steps 12 and 16 set, as Describe writes it
  };
  // The kind chooses which table the quality name is looked up in, and so the number: JPEG with
  // "Maximum" gives e10, Automatic(JPEG) with "High" gives e4. A name the kind's table lacks, such
  // as "Lossless" for JPEG, falls back to that kind's default, e6. The JPEG2000 kinds also write a
  // tile size, 256 unless the job gives one.
  const Case cases[] = {
      {{{"pdfColorImageCompressionKind", "JPEG"}}, "cknd e6, grsl"},
      {{{"pdfColorImageCompressionKind", "JPEG"}, {"pdfColorImageCompression", "Maximum"}}, "cknd e10, grsl"},
      {{{"pdfColorImageCompressionKind", "Automatic(JPEG)"}, {"pdfColorImageCompression", "High"}}, "cknd e4, grsl"},
      {{{"pdfColorImageCompressionKind", "JPEG2000"}}, "cknd e17, ctil i256, grsl"},
      {{{"pdfColorImageCompressionKind", "Automatic(JPEG2000)"},
        {"pdfColorImageCompression", "Lossless"},
        {"pdfColorImageTileKey", 512}},
       "cknd e16, ctil i512, grsl"},
      {{{"pdfColorImageCompressionKind", "JPEG"}, {"pdfColorImageCompression", "Lossless"}}, "cknd e6, grsl"},
      {{{"pdfColorImageCompressionKind", "ZIP"}}, "cknd i0, grsl"},
      {{{"pdfGrayscaleImageCompressionKind", "JPEG2000"}, {"pdfGrayscaleImageCompression", "Low"}},
       "gknd e18, gtil i256, mknd"},
  };
  // The expected texts run on into the next key, grsl or mknd, so a tile size written for a kind
  // that has none would break the match.
  for (const Case& c : cases) EXPECT_NE(Options(kPdfWriter, c.job).find(c.colour), std::string::npos) << c.job;
}

TEST_F(VectorWriterParamsTest, MarksAndBleeds) {
  struct Case {
    json job;
    std::string expected;  // from the printer mark type to the subsetting ratio
  };
  // In the first row "pdfAllMarks" wins over "pdfTrimMarks": ptrm is b1 although the job says
  // false. In the third, the left bleed of 4 is written first and then written again as 9, copied
  // from the top; in the last the link is off, so the second group of sides is missing and 4
  // stands.
  const Case cases[] = {
      // All marks are set before the mark type, and the single marks leave the ordered walk.
      {{{"pdfAllMarks", true}, {"pdfTrimMarks", false}},
       "ptrm b1, preg b1, pclb b1, ppgi b1, pmtp e1, blnk b1, bdoc b1, bbtm r0, blft r0, brht r0, btop r0, post r6, "
       "blft r0, bbtm r0, brht r0, rato"},
      {{{"pdfRegMarks", true}, {"pdfMarksOffset", 2.5}, {"pdfMarksUseDocumentBleed", false}},
       "pmtp e1, blnk b1, pclb b0, bdoc b0, ppgi b0, preg b1, ptrm b0, bbtm r0, blft r0, brht r0, btop r0, post r2.5, "
       "blft r0, bbtm r0, brht r0, rato"},
      // Linked bleeds copy the top one to the other sides; unlinked, each side keeps its own.
      {{{"pdfBleedTop", 9}, {"pdfBleedLeft", 4}},
       "pmtp e1, blnk b1, pclb b0, bdoc b1, ppgi b0, preg b0, ptrm b0, bbtm r0, blft r4, brht r0, btop r9, post r6, "
       "blft r9, bbtm r9, brht r9, rato"},
      {{{"pdfBleedTop", 9}, {"pdfBleedLeft", 4}, {"pdfBleedLink", false}},
       "pmtp e1, blnk b0, pclb b0, bdoc b1, ppgi b0, preg b0, ptrm b0, bbtm r0, blft r4, brht r0, btop r9, post r6, "
       "rato"},
  };
  for (const Case& c : cases) {
    const std::string options = Options(kPdfWriter, c.job);
    // The first eight characters are a key with its type and value, such as "ptrm b1,", which is
    // enough to find where the part to compare begins.
    const size_t from = options.find(c.expected.substr(0, 8));
    // Must end the test here: substr with npos as its start would throw and hide the options that
    // explain the failure.
    ASSERT_NE(from, std::string::npos) << options;
    // The expected text stops after the key rato, which pins down what follows the marks without
    // repeating its value.
    EXPECT_EQ(options.substr(from, c.expected.size()), c.expected) << c.job;
  }
}

TEST_F(VectorWriterParamsTest, PasswordsAndPermissionsForBothCompatibilityCases) {
  struct Case {
    json job;
    std::string expected;  // from the user password on
  };
  // Which of these names count depends on the compatibility. By default "Low Resolution" gives
  // pmpr e2 and the changes name writes nothing; for the older one it is the other way round, with
  // pmch e8 and no pmpr.
  const json permissions{{"pdfPermissionsPassword", "owner"},
                         {"pdfPrintingPerm", "Low Resolution"},
                         {"pdfChangesPerm", "Page Layout, filling in form fields and signing"}};
  json old = permissions;
  old["pdfCompatibility"] = "Acrobat 4 (PDF 1.3)";
  // Copied from the old job, so it keeps the older compatibility. Its names both have numbers
  // there, which gives pmpr e4 and pmch e9 together.
  json oldNone = old;
  oldNone["pdfPrintingPerm"] = "None";
  oldNone["pdfChangesPerm"] = "Any except extracting of pages";
  oldNone["pdfEnableCopy"] = false;
  // Built from the permissions and not from the old job, so it has a set but no
  // "pdfCompatibility". The set's name mentions an older one, yet pmpr e2 comes out as by default.
  json preset = permissions;
  preset["optionSet"] = "[Acrobat 4 Preset]";
  // Copying is allowed unless the job says otherwise, so ebcp is b1 without "pdfEnableCopy". In
  // the row with a set it is absent instead, because the preserve rule leaves it to the set.
  const Case cases[] = {
      {{{"pdfUserPassword", "open sesame"}}, "usps uopen sesame, usrq b1, msps u, msrq b0"},
      {permissions, "usps u, usrq b0, msps uowner, msrq b1, pmpr e2, ebcp b1"},
      {old, "usps u, usrq b0, msps uowner, msrq b1, pmch e8, ebcp b1"},
      {oldNone, "usps u, usrq b0, msps uowner, msrq b1, pmpr e4, pmch e9, ebcp b0"},
      // Without "pdfCompatibility" the numbers are the current ones, whatever the set chooses.
      {preset, "msps uowner, msrq b1, pmpr e2"},
  };
  for (const Case& c : cases) {
    const std::string options = Options(kPdfWriter, c.job);
    // The first four characters are the key the row starts with: usps, or msps where the set keeps
    // the user password out.
    const size_t from = options.find(c.expected.substr(0, 4));
    ASSERT_NE(from, std::string::npos) << options;
    // Compares up to the end of the options, so the permissions must also be the last thing the
    // writer sets.
    EXPECT_EQ(options.substr(from), c.expected) << c.job;
  }
}

// The first step the host refuses ends the writer with its message: later steps aren't tried,
// nothing is played, and the block is deleted.
TEST_F(VectorWriterParamsTest, ARefusedStepStopsTheWriterWithItsMessage) {
  struct Case {
    VectorWriter writer;
    json job;
    const char* function;  // the refused call of the action manager suite
    const char* message;
    const char* lastSet;  // the key set just before the refused one; empty: none
  };
  // A name like "Set:embd" refuses the call for that one key. Together with the key set before it,
  // each row fixes a piece of the writer's order, so moving a step in a writer means changing the
  // rows around it.
  const Case cases[] = {
      {kSvgWriter, {}, "Set:name", "Can't set the kAISaveDocumentAsNameKey", ""},
      {kAiWriter, {}, "Set:extn", "Can't set the kAIExportDocumentExtensionKey", "name"},
      {kEpsWriter, {}, "Set:frmt", "Can't set the kAISaveDocumentAsFormatKey", "name"},
      {kEpsWriter, {}, "Set:extn", "Can't set the kAIExportDocumentExtensionKey", "frmt"},
      {kPdfWriter, {}, "Set:smab", "Can't set the kAINativeSaveMultipleArtboardsKey", "extn"},
      {kSvgWriter, {}, "Set:sall", "Can't set the kAINativeSaveAllKey", "smab"},
      {kSvgWriter, {}, "Set:DTDt", "Can't set the svgProfile parameter", "sall"},
      {kSvgWriter, {}, "Set:ToPt", "Can't set the svgTextPathElement parameter", "Encd"},
      {kSvgWriter, {}, "Set:IDAK", "Can't set the svgFewerTspans parameter", "GRSv"},
      {kAiWriter, {}, "Set:embd", "Can't set the aiEmbedFonts parameter", "flat"},
      {kAiWriter, {}, "Set:rato", "Can't set the aiSubsetFontsRatio parameter", "embd"},
      {kAiWriter, {}, "Set:prfl", "Can't set the aiEmbedProfile parameter", "rato"},
      {kAiWriter, {}, "Set:pdf ", "Can't set the aiPdfCompatible parameter", "incl"},
      {kEpsWriter, {}, "Set:wfmt", "Can't set the epsPreview parameter", "crtr"},
      {kEpsWriter, {}, "Set:cgpt", "Can't set the epsCompatibleGradients parameter", "cmyk"},
      {kPdfWriter, {}, "Set:opnm", "Can't set the optionSet parameter", "sall"},
      {kPdfWriter, {}, "Set:comp", "Can't set the pdfCompatibility parameter", "opnm"},
      {kPdfWriter, {}, "Set:rdtr", "Can't set the pdfPreserveIllustratorEditing parameter", "vpdf"},
      {kPdfWriter,
       {{"pdfColorImageCompressionKind", "JPEG"}},
       "Set:cknd",
       "Can't set the pdfColorImageCompression parameter",
       "crab"},
      {kPdfWriter, {}, "Set:mknd", "Can't set the pdfMonochromeImageCompressionKind parameter", "gknd"},
      {kPdfWriter, {}, "Set:pmtp", "Can't set the pdfPrinterMarkType parameter", "cart"},
      {kPdfWriter, {}, "Set:ptrm", "Can't set the pdfTrimMarks parameter", "preg"},
      {kPdfWriter, {}, "Set:post", "Can't set the pdfMarksOffset parameter", "btop"},
      {kSvgWriter, {}, "CreateValueBlock", "Can't create action params", ""},
      {kAiWriter, {}, "PlayActionEvent", "Can't play an action event", "sbst"},
      {kPdfWriter, {}, "DeleteValueBlock", "Can't delete action params", "msrq"},
  };
  for (const Case& c : cases) {
    // The host's state outlives a round: an old fault would stop the next writer too early, and
    // old blocks or plays would spoil the counts below.
    host::App().faults.Clear();
    host::App().actionBlocks.clear();
    host::App().actionPlays.clear();
    Fail(kAIActionManagerSuite.name, c.function);
    // An empty {} in the table makes a null JSON value, while the writers are given an object, so
    // it is replaced here.
    json job = c.job.is_null() ? json::object() : c.job;
    std::string error;
    EXPECT_FALSE(c.writer(job, ai::FilePath(ai::UnicodeString(target_), true, false), error)) << c.function;
    EXPECT_EQ(error, c.message) << c.function;
    // These two steps come after the parameters are set. A refused play is recorded all the same,
    // and a refused deletion comes after the play, so the writer reports failure although the
    // action has been played.
    const bool played = std::string(c.function) == "PlayActionEvent" || std::string(c.function) == "DeleteValueBlock";
    EXPECT_EQ(host::App().actionPlays.size(), played ? 1u : 0u) << c.function;
    // When the creation of the block is refused there is no block, and back() below would have
    // nothing to return.
    if (host::App().actionBlocks.empty()) continue;
    const auto& parameters = host::App().actionBlocks.back()->parameters;
    // The refused parameter isn't recorded, so the last one in the block is the step before it.
    // For the refused play and deletion it is the writer's last parameter, sbst or msrq.
    EXPECT_EQ(parameters.empty() ? "" : host::ActionKeyText(parameters.back().key), c.lastSet) << c.function;
    // A block whose deletion was refused is still live, so that row is left out of the check.
    if (std::string(c.function) != "DeleteValueBlock") ExpectNoLiveBlock();
  }
}

// Steps whose refusal the writers ignore: the file is still written.
TEST_F(VectorWriterParamsTest, IgnoredStepsLetTheWriterGoOn) {
  const std::pair<VectorWriter, const char*> cases[] = {
      {kSvgWriter, "Set:Ipgf"}, {kSvgWriter, "Set:Prcs"}, {kPdfWriter, "Set:vpdf"}, {kPdfWriter, "Set:cres"},
      {kPdfWriter, "Set:cart"}, {kPdfWriter, "Set:usps"}, {kPdfWriter, "Set:rato"}};
  for (const auto& [writer, function] : cases) {
    host::App().faults.Clear();
    Fail(kAIActionManagerSuite.name, function);
    json job = json::object();
    // The checks are inside Play: it expects success, one play and no live block, even though one
    // parameter was refused.
    Play(writer, job);
  }
}

// A member of the wrong type raises the JSON library's type error; the block goes all the same.
TEST_F(VectorWriterParamsTest, AWronglyTypedOptionRaisesAndLeavesNoBlock) {
  const std::pair<VectorWriter, json> cases[] = {
      {kAiWriter, {{"aiEmbedFonts", 1}}},
      {kAiWriter, {{"aiSubsetFontsRatio", "many"}}},
      {kSvgWriter, {{"svgProfile", true}}},
      {kSvgWriter, {{"svgTextPathElement", "yes"}}},
      {kEpsWriter, {{"epsThumbnails", 0}}},
      {kPdfWriter, {{"pdfBleedTop", "9"}}},
      {kPdfWriter, {{"pdfAllMarks", 1}}},
      {kPdfWriter, {{"optionSet", 5}}},
      {kPdfWriter, {{"pdfUserPassword", 1234}}},
      {kPdfWriter, {{"pdfColorImageCompressionKind", 1}}},
      {kSvgWriter, {{"_preservePdfOptionSetDefaults", "yes"}}},
  };
  for (const auto& [writer, options] : cases) {
    // The writers take a job they may change, so each round works on a copy of the constant table
    // entry.
    json job = options;
    std::string error;
    // Called directly because Play expects success. The error is raised while the parameters are
    // being gathered, so nothing has been played yet, and the block must be deleted as the
    // exception leaves the writer.
    EXPECT_THROW(writer(job, ai::FilePath(ai::UnicodeString(target_), true, false), error), json::type_error)
        << options;
    EXPECT_TRUE(host::App().actionPlays.empty());
    ExpectNoLiveBlock();
  }
}

// A file the host can't write fails the action with a write error, and its reason is logged.
TEST_F(VectorWriterParamsTest, AnUnwritableFileFailsWithItsReasonOnStandardError) {
  // Nothing in this test creates target_, so the folders above the file are missing. The expected
  // reason rests on that: if target_ were a file, the system would give a different one.
  const std::string unwritable = target_ + "/missing/out";
  for (const VectorWriter& writer : {kSvgWriter, kAiWriter, kEpsWriter, kPdfWriter}) {
    json job = json::object();
    std::string error;
    // The capture covers this one call and ends where the text is fetched, so each writer's
    // message is checked by itself.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(writer(job, ai::FilePath(ai::UnicodeString(unwritable), true, false), error));
    const std::string logged = testing::internal::GetCapturedStderr();
    // The caller gets the general message of a failed play; the path and the system's reason are
    // found in the log alone.
    EXPECT_EQ(error, "Can't play an action event");
    // The failed play is recorded too, with the write error as its result. This ends the test if
    // it is missing, since back() is used next.
    ASSERT_EQ(host::App().actionPlays.size(), 1u);
    EXPECT_EQ(host::App().actionPlays.back().result, kActionWriteErr);
    EXPECT_NE(logged.find(unwritable + ": cannot be written: No such file or directory"), std::string::npos) << logged;
    host::App().actionPlays.clear();
  }
}

TEST(ActionLogLine, NamesEachValueByTypeAndLeavesPasswordsOut) {
  host::ActionPlay play{"adobe_saveACopyAs", 3, {}, kNoErr};
  // A parameter is given as key, type, number, real and text. Its type decides which of the last
  // three the log line shows: the ratio takes its 100 from the real and leaves the number at 0.
  play.parameters = {{ActionKey("crtr"), host::ActionValueType::Enum, 24, 0, ""},
                     {ActionKey("rato"), host::ActionValueType::Real, 0, 100, ""},
                     {ActionKey("sall"), host::ActionValueType::Boolean, 1, 0, ""},
                     {ActionKey("frmt"), host::ActionValueType::String, 0, 0, "PDF File Format"},
                     {ActionKey("embd"), host::ActionValueType::Integer, 1, 0, ""},
                     {ActionKey("usps"), host::ActionValueType::Unicode, 0, 0, "secret"},
                     {ActionKey("opnm"), host::ActionValueType::Unicode, 0, 0, "[Press Quality]"}};
  // usps keeps its key and type but has no value, while opnm, of the same type, shows its text:
  // what is left out depends on the key, not on the type. The real is written 100.0, so it can be
  // told from an integer.
  EXPECT_EQ(host::ActionPlayLine(play),
            R"({"event":"adobe_saveACopyAs","dialogStatus":3,"parameters":[{"key":"crtr","type":"enum","value":24},)"
            R"({"key":"rato","type":"real","value":100.0},{"key":"sall","type":"boolean","value":true},)"
            R"({"key":"frmt","type":"string","value":"PDF File Format"},{"key":"embd","type":"integer","value":1},)"
            R"({"key":"usps","type":"unicode"},{"key":"opnm","type":"unicode","value":"[Press Quality]"}]})");
}

}  // namespace
