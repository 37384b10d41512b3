// The PDF writer's options. A named option set keeps its own values for every option the job
// doesn't give: the setters follow the job's preserve key, and the writer's own rows follow the
// preserve flag where that matters.
#include <algorithm>
#include <map>
#include <tuple>

#include <nlohmann/json.hpp>

#include "base/JsonReaders.h"
#include "export/ActionSaveACopy.h"
#include "export/ExportVector.h"

using nlohmann::json;

namespace {

// One name serves both as a row of kCompatibility and as the value SetPermissions compares with,
// so the two can't drift apart.
const char* const kOldCompatibility = "Acrobat 4 (PDF 1.3)";

// The default 22 is the number of "Acrobat 7 (PDF 1.6)". SetPermissions falls back to that same
// name when the job gives no compatibility, so a new default here needs the same change there.
const EnumRow kCompatibility{"pdfCompatibility",
                             ActionKey("comp"),
                             {{kOldCompatibility, 19},
                              {"Acrobat 5 (PDF 1.4)", 20},
                              {"Acrobat 6 (PDF 1.5)", 21},
                              {"Acrobat 7 (PDF 1.6)", 22},
                              {"Acrobat 8 (PDF 1.7)", 23}},
                             22};
const NameTable kDownsamplingNames{
    {"Do Not Downsample", 1}, {"Average Downsampling", 2}, {"Subsampling", 3}, {"Bicubic Downsampling", 4}};
const EnumRow kMonochromeCompression{
    "pdfMonochromeImageCompressionKind",
    ActionKey("mknd"),
    {{"None", 0}, {"CCITT Group 3", 1}, {"CCITT Group 4", 2}, {"ZIP", 3}, {"Run Length", 4}},
    0};
const EnumRow kPrinterMarkType{"pdfPrinterMarkType", ActionKey("pmtp"), {{"Roman", 1}, {"Japanese", 2}}, 1};

const std::vector<BoolRow> kGeneralFlags{{"pdfPreserveIllustratorEditing", ActionKey("rdtr"), true},
                                         {"pdfThumbnails", ActionKey("thum"), true},
                                         {"pdfFastWebView", ActionKey("fwev"), false},
                                         {"pdfLayers", ActionKey("aclr"), true},
                                         {"pdfHyperlinks", ActionKey("hype"), true}};

// The image quality table of each compression kind, its default, and whether it has tiles.
struct CompressionKind {
  NameTable qualities;
  // Each kind defaults to the lowest number of its own table, the "Minimum" quality.
  uint32_t defaultQuality;
  bool tiled;
};

// Numbers a kind's qualities consecutively from `first`: Qualities(6, false) gives "Minimum" 6 up
// to "Maximum" 10. A lossless table takes a sixth number, so Qualities(11, true) ends with
// "Lossless" at 16 and the next kind can start no lower than 17.
NameTable Qualities(uint32_t first, bool lossless) {
  NameTable table{
      {"Minimum", first}, {"Low", first + 1}, {"Medium", first + 2}, {"High", first + 3}, {"Maximum", first + 4}};
  if (lossless) table.emplace("Lossless", first + 5);
  return table;
}

// The number ranges of the kinds, 1-5, 6-10, 11-16 and 17-22, don't overlap, because a single
// parameter carries kind and quality together: 9 can only mean "JPEG" at "High". The map is built
// on the first call and shared afterwards, so the returned reference stays valid.
const std::map<std::string, CompressionKind>& CompressionKinds() {
  static const std::map<std::string, CompressionKind> kinds{{"Automatic(JPEG)", {Qualities(1, false), 1, false}},
                                                            {"JPEG", {Qualities(6, false), 6, false}},
                                                            {"Automatic(JPEG2000)", {Qualities(11, true), 11, true}},
                                                            {"JPEG2000", {Qualities(17, true), 17, true}}};
  return kinds;
}

// The sampling and compression of colour or greyscale images.
struct ImageRows {
  const char* resampleKind;
  ActionParamKeyID resampleParameter;
  const char* resolution;
  ActionParamKeyID resolutionParameter;
  const char* resampleAbove;
  ActionParamKeyID resampleAboveParameter;
  const char* compressionKind;
  const char* compression;
  ActionParamKeyID compressionParameter;
  const char* tile;
  ActionParamKeyID tileParameter;
};

// Each of the two row sets pairs the job keys of one image class with its action parameters, so
// SetImages and SetCompression handle colour and greyscale with the same code.
const ImageRows kColorImages{"pdfColorImageResampleKind",
                             ActionKey("crsl"),
                             "pdfColorImageResolution",
                             ActionKey("cres"),
                             "pdfColorImageResampleAbove",
                             ActionKey("crab"),
                             "pdfColorImageCompressionKind",
                             "pdfColorImageCompression",
                             ActionKey("cknd"),
                             "pdfColorImageTileKey",
                             ActionKey("ctil")};
const ImageRows kGrayscaleImages{"pdfGrayscaleImageResampleKind",
                                 ActionKey("grsl"),
                                 "pdfGrayscaleImageResolution",
                                 ActionKey("gres"),
                                 "pdfGrayscaleImageResampleAbove",
                                 ActionKey("grab"),
                                 "pdfGrayscaleImageCompressionKind",
                                 "pdfGrayscaleImageCompression",
                                 ActionKey("gknd"),
                                 "pdfGrayscaleImageTileKey",
                                 ActionKey("gtil")};

// Only a kind with a quality table sets a quality; any other kind means no compression, which a
// named option set decides itself.
std::string SetCompression(json& job, const ImageRows& rows, bool preserve, ActionParamValue*& block) {
  // A missing kind becomes the empty name, which no table row has, and so takes the path of no
  // compression. A kind that is present but isn't a string throws the JSON library's type error.
  const std::string kind =
      ExistsInJSON(job, rows.compressionKind) ? job.at(rows.compressionKind).get<std::string>() : "";
  const auto found = CompressionKinds().find(kind);
  if (found == CompressionKinds().end()) {
    // The 0 lies outside the quality ranges, which start at 1. Under a named option set nothing is
    // written, because a 0 would switch off the compression the set chose.
    if (!preserve) sAIActionManager->SetInteger(block, rows.compressionParameter, 0);
    return "";
  }
  // The quality name is looked up in the table of the chosen kind only: "High" means 9 for "JPEG"
  // but 14 for "Automatic(JPEG2000)", and "Lossless" is found only in the two JPEG2000 tables.
  std::string error = SetActionParamEnum(job, rows.compression, found->second.qualities, rows.compressionParameter,
                                         found->second.defaultQuality, "", block);
  // The tile size belongs to the JPEG2000 kinds alone and defaults to 256; it is skipped once the
  // quality has failed.
  if (error.empty() && found->second.tiled) SetActionParamInt(job, rows.tile, rows.tileParameter, 256, block);
  return error;
}

// Writes the downsampling method, the target resolution, the threshold above which images are
// resampled, and then the compression. An error in the method ends the work before the other rows
// are written. The method defaults to 1, "Do Not Downsample".
std::string SetImages(json& job, const ImageRows& rows, bool preserve, ActionParamValue*& block) {
  std::string error =
      SetActionParamEnum(job, rows.resampleKind, kDownsamplingNames, rows.resampleParameter, 1, "", block);
  if (!error.empty()) return error;
  SetActionParamInt(job, rows.resolution, rows.resolutionParameter, 150, block);
  SetActionParamInt(job, rows.resampleAbove, rows.resampleAboveParameter, 225, block);
  return SetCompression(job, rows, preserve, block);
}

// Kept apart from the bleed flags so that MarkFlags can leave them out as a group. SetAllMarks
// lists the same four parameters, so a mark added here belongs there too.
const std::vector<BoolRow> kSingleMarks{{"pdfColorBars", ActionKey("pclb"), false},
                                        {"pdfPageInfo", ActionKey("ppgi"), false},
                                        {"pdfRegMarks", ActionKey("preg"), false},
                                        {"pdfTrimMarks", ActionKey("ptrm"), false}};

// All marks switch the four single marks on, whatever the job or an option set says of them.
void SetAllMarks(ActionParamValue* block) {
  for (ActionParamKeyID parameter : {ActionKey("ptrm"), ActionKey("preg"), ActionKey("pclb"), ActionKey("ppgi")})
    sAIActionManager->SetBoolean(block, parameter, true);
}

// The mark and bleed flags in ascending order of their job keys; the single marks only when
// "pdfAllMarks" didn't set them.
std::vector<BoolRow> MarkFlags(bool allMarks) {
  std::vector<BoolRow> rows{{"pdfBleedLink", ActionKey("blnk"), true},
                            {"pdfMarksUseDocumentBleed", ActionKey("bdoc"), true}};
  // SetMarksAndBleeds has already written true for the single marks when all marks are on. Adding
  // their rows here would write the job's values or the false defaults over that.
  if (!allMarks) rows.insert(rows.end(), kSingleMarks.begin(), kSingleMarks.end());
  // The keys are C strings, so one side is turned into a std::string: comparing the bare pointers
  // would order them by address. With the single marks included, the order is bleed link, colour
  // bars, document bleed, page info, registration marks, trim marks.
  std::sort(rows.begin(), rows.end(),
            [](const BoolRow& a, const BoolRow& b) { return std::string(a.jsonKey) < b.jsonKey; });
  return rows;
}

// Writes the four bleeds and the marks offset in ascending order of their job keys and stops at
// the first error. Rows written before the failing one stay in the block.
std::string SetOffsets(json& job, ActionParamValue*& block) {
  const std::vector<std::tuple<const char*, ActionParamKeyID, double>> rows{{"pdfBleedBottom", ActionKey("bbtm"), 0.0},
                                                                            {"pdfBleedLeft", ActionKey("blft"), 0.0},
                                                                            {"pdfBleedRight", ActionKey("brht"), 0.0},
                                                                            {"pdfBleedTop", ActionKey("btop"), 0.0},
                                                                            {"pdfMarksOffset", ActionKey("post"), 6.0}};
  for (const auto& [jsonKey, parameter, defaultValue] : rows) {
    std::string error = SetActionParamReal(job, jsonKey, parameter, defaultValue, block);
    if (!error.empty()) return error;
  }
  return "";
}

// Linked bleeds copy the top bleed to the other sides. Under an option set they do so only when
// the job gives both the link and the top bleed.
void SetLinkedBleeds(const json& job, bool preserve, bool linked, ActionParamValue* block) {
  // An unlinked job never copies. Without an option set the link alone is enough, and it is on by
  // default. With an option set, a job that gives only "pdfBleedTop" has `linked` true by that
  // default, yet copies nothing, so the set's other three bleeds aren't replaced by a link nobody
  // asked for.
  const bool copy = preserve && linked ? ExistsInJSON(job, "pdfBleedLink") && ExistsInJSON(job, "pdfBleedTop") : linked;
  if (!copy) return;
  // A missing top bleed counts as 0, the same default SetOffsets uses for it. With a top bleed of
  // 9 and a left bleed of 3, linked, the left side becomes 9.
  const double top = ExistsInJSON(job, "pdfBleedTop") ? ToNumber(job.at("pdfBleedTop")) : 0.0;
  for (ActionParamKeyID side : {ActionKey("blft"), ActionKey("bbtm"), ActionKey("brht")})
    sAIActionManager->SetReal(block, side, top);
}

// A password and whether it is required; the text read, for the permissions.
std::string SetPassword(json& job, const char* jsonKey, ActionParamKeyID password, ActionParamKeyID required,
                        bool preserve, ActionParamValue*& block) {
  SetActionParamUnicodeString(job, jsonKey, password, "", block);
  std::string text;
  SafeReadFromJSON(job, jsonKey, text);
  // Under an option set, a job without this password leaves the required flag to the set. A job
  // that gives an empty password does write the flag, as false.
  if (!preserve || ExistsInJSON(job, jsonKey)) sAIActionManager->SetBoolean(block, required, !text.empty());
  return text;
}

struct PermissionNumbers {
  int32_t current;  // 0: not set
  int32_t old;      // for "Acrobat 4 (PDF 1.3)"; 0: not set
};

// "Low Resolution" has no number for the old compatibility, so with "Acrobat 4 (PDF 1.3)" the name
// is known but nothing is written.
const std::map<std::string, PermissionNumbers> kPrintingPermissions{
    {"None", {1, 4}}, {"Low Resolution", {2, 0}}, {"High Resolution", {3, 5}}};
// The two columns don't cover the same names: "Page Layout, filling in form fields and signing"
// exists only for the old compatibility, while the page inserting and the plain form filling rows
// exist only for the newer ones.
const std::map<std::string, PermissionNumbers> kChangesPermissions{
    {"None", {1, 6}},
    {"Inserting, Deleting and Rotating of pages", {2, 0}},
    {"Filling in form fields and signing", {3, 0}},
    {"Commenting, filling in form fields and signing", {4, 7}},
    {"Page Layout, filling in form fields and signing", {0, 8}},
    {"Any except extracting of pages", {5, 9}}};

// A missing or unknown name, or one without a number for the chosen compatibility, leaves the
// parameter unset and raises no error. "High Resolution" writes 3, or 5 when `old` is true.
void SetPermission(const json& job, const char* jsonKey, const std::map<std::string, PermissionNumbers>& table,
                   bool old, ActionParamKeyID parameter, ActionParamValue* block) {
  std::string name;
  SafeReadFromJSON(job, jsonKey, name);
  const auto found = table.find(name);
  if (found == table.end()) return;
  const int32_t number = old ? found->second.old : found->second.current;
  if (number != 0) sAIActionManager->SetEnumerated(block, parameter, "", number);
}

// The permissions follow the compatibility the job names, not the one an option set may choose.
void SetPermissions(json& job, ActionParamValue*& block) {
  // Stands in when the job names no compatibility, and therefore selects the `current` column.
  std::string compatibility = "Acrobat 7 (PDF 1.6)";
  SafeReadFromJSON(job, "pdfCompatibility", compatibility);
  const bool old = compatibility == kOldCompatibility;
  SetPermission(job, "pdfPrintingPerm", kPrintingPermissions, old, ActionKey("pmpr"), block);
  SetPermission(job, "pdfChangesPerm", kChangesPermissions, old, ActionKey("pmch"), block);
  SetActionParamBool(job, "pdfEnableCopy", ActionKey("ebcp"), true, block);
}

// The order matters. All marks are written before MarkFlags decides whether to leave out the
// single ones, and the linked bleeds come last because they write again the side parameters that
// SetOffsets has just filled.
std::string SetMarksAndBleeds(json& job, bool preserve, ActionParamValue*& block) {
  const bool allMarks = DirectBool(job, "pdfAllMarks", false);
  if (allMarks) SetAllMarks(block);
  std::string error = SetEnumRows(job, {&kPrinterMarkType}, block);
  if (!error.empty()) return error;
  const bool linked = DirectBool(job, "pdfBleedLink", true);
  error = SetBoolRows(job, MarkFlags(allMarks), block);
  if (error.empty()) error = SetOffsets(job, block);
  if (error.empty()) SetLinkedBleeds(job, preserve, linked, block);
  return error;
}

// Fills the block step by step and returns the first error, or an empty string on success. After
// an error the block holds the rows written so far.
std::string SetPdfOptions(json& job, bool preserve, ActionParamValue*& block) {
  std::string error = SetActionParamUnicodeString(job, "optionSet", ActionKey("opnm"), "[High Quality Print]", block);
  if (error.empty()) error = SetEnumRows(job, {&kCompatibility}, block);
  if (!error.empty()) return error;
  // Fixed to false for every PDF export; no job key changes it.
  sAIActionManager->SetBoolean(block, ActionKey("vpdf"), false);
  error = SetBoolRows(job, kGeneralFlags, block);
  if (error.empty()) error = SetImages(job, kColorImages, preserve, block);
  if (error.empty()) error = SetImages(job, kGrayscaleImages, preserve, block);
  if (error.empty()) error = SetEnumRows(job, {&kMonochromeCompression}, block);
  if (!error.empty()) return error;
  SetActionParamBool(job, "pdfCompressArt", ActionKey("cart"), true, block);
  error = SetMarksAndBleeds(job, preserve, block);
  if (!error.empty()) return error;
  SetActionParamReal(job, "pdfSubsetFontsRatio", ActionKey("rato"), 100.0, block);
  SetPassword(job, "pdfUserPassword", ActionKey("usps"), ActionKey("usrq"), preserve, block);
  // Permissions are written only when the job itself gives a non-empty permissions password. The
  // user password's text has no such effect, so its return value is dropped.
  if (!SetPassword(job, "pdfPermissionsPassword", ActionKey("msps"), ActionKey("msrq"), preserve, block).empty())
    SetPermissions(job, block);
  return "";
}

}  // namespace

bool ExportPdf(json& job, const ai::FilePath& target, std::string& error) {
  // The checks run from left to right for a reason: `job["optionSet"]` on a mutable object would
  // insert a null entry if the key were missing. Only a non-empty string counts as a named set.
  const bool preserve = job.is_object() && job.contains("optionSet") && job["optionSet"].is_string() &&
                        !job["optionSet"].get<std::string>().empty();
  // Changes the caller's job, so that the shared setters, which receive only the job and not the
  // `preserve` flag, can see that a named set is in use.
  if (preserve) job[kPreserveOptionSetKey] = true;
  // Binds the flag by value, which gives the options function the two-argument form SaveACopy
  // takes.
  const auto steps = [preserve](json& options, ActionParamValue*& block) {
    return SetPdfOptions(options, preserve, block);
  };
  return SaveACopy(job, target, error, {"pdf", false, "PDF File Format", true}, steps);
}
