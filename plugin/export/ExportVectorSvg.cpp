// The SVG writer's options.
#include <nlohmann/json.hpp>

#include "base/JsonReaders.h"
#include "export/ActionSaveACopy.h"
#include "export/ExportVector.h"

using nlohmann::json;

namespace {

// The number of "SVG 1.0" is the largest unsigned 32-bit value, the bit pattern of a signed -1, so
// the table's numbers must stay unsigned. The default 0 is "SVG 1.1".
const EnumRow kSvgProfile{"svgProfile",
                          ActionKey("DTDt"),
                          {{"SVG 1.0", 4294967295U},
                           {"SVG 1.1", 0},
                           {"SVG Tiny 1.1", 1},
                           {"SVG Tiny 1.1 +", 2},
                           {"SVG Basic 1.1", 3},
                           {"SVG Tiny 1.2", 4}},
                          0};
const EnumRow kSvgFontType{"svgFontType", ActionKey("FTKt"), {{"SVG", 1}, {"Convert to outlines", 2}}, 1};
const EnumRow kSvgFontSubsetting{"svgFontSubsetting",
                                 ActionKey("FSbs"),
                                 {{"None", 1},
                                  {"Only Glyphs Used", 2},
                                  {"Common English", 3},
                                  {"Common English & Glyphs Used", 4},
                                  {"Common Roman", 5},
                                  {"Common Roman & Glyphs Used", 6},
                                  {"All Glyphs", 7}},
                                 1};
const EnumRow kSvgImageLocation{"svgImageLocation", ActionKey("RLoc"), {{"Embed", 1}, {"Link", 2}, {"Preserve", 3}}, 1};
// The numbers don't follow the order of the rows; a row is chosen by its name. The default 3 is
// "Style Elements".
const EnumRow kSvgCssProperties{"svgCssProperties",
                                ActionKey("StTp"),
                                {{"Presentation Attributes", 4},
                                 {"Style Attributes", 1},
                                 {"Style Attributes (Entity References)", 2},
                                 {"Style Elements", 3}},
                                3};
const EnumRow kSvgEncoding{
    "svgEncoding", ActionKey("Encd"), {{"ISO 8859-1", 1}, {"Unicode UTF-8", 2}, {"Unicode UTF-16", 3}}, 2};

const std::vector<BoolRow> kSvgFlags{{"svgIncludeUnusedStyles", ActionKey("IUSt"), false},
                                     {"svgSlicing", ActionKey("ISlc"), false},
                                     {"keepXMP", ActionKey("IXAP"), false},
                                     {"svgResponsive", ActionKey("GRSv"), true},
                                     {"svgFewerTspans", ActionKey("IDAK"), true}};

// Precision is set only from 1 to 7 digits; any other value leaves the host's own.
void SetDecimalPlaces(const json& job, ActionParamValue* block) {
  // Three digits apply when the job gives no "decimalPlaces".
  int32_t places = 3;
  SafeReadFromJSON(job, "decimalPlaces", places);
  // The digit count is itself the enumerated value: 5 places write 5. Both 0 and 8 write nothing
  // and raise no error.
  if (places >= 1 && places <= 7) sAIActionManager->SetEnumerated(block, ActionKey("Prcs"), "", places);
}

// Fills the block in a fixed sequence and returns the first error. It needs no `preserve` flag,
// since SVG has no named option sets here, so its signature already fits SaveACopy and it is
// passed there directly.
std::string SetSvgOptions(json& job, ActionParamValue*& block) {
  std::string error = SetEnumRows(job, {&kSvgProfile, &kSvgFontType, &kSvgFontSubsetting, &kSvgImageLocation}, block);
  if (!error.empty()) return error;
  // Always false, whatever the job says.
  sAIActionManager->SetBoolean(block, ActionKey("Ipgf"), false);
  error = SetEnumRows(job, {&kSvgCssProperties, &kSvgEncoding}, block);
  if (!error.empty()) return error;
  // The job holds a boolean but the parameter is enumerated, so the row tables don't fit: the
  // value is turned into 1 or 0 by hand, with 1 as the default. The host's result is checked here
  // because no shared setter does it.
  const bool textOnPath = DirectBool(job, "svgTextPathElement", true);
  if (sAIActionManager->SetEnumerated(block, ActionKey("ToPt"), "", textOnPath ? 1 : 0) != kNoErr)
    return CantSetMessage("svgTextPathElement");
  SetDecimalPlaces(job, block);
  // The flags come last, so their error, or the empty string, is the result of the whole function.
  return SetBoolRows(job, kSvgFlags, block);
}

}  // namespace

// Passes the job on unchanged; unlike the PDF export it sets no preserve key first.
bool ExportSvg(json& job, const ai::FilePath& target, std::string& error) {
  return SaveACopy(job, target, error, {"svg", true, "svg file format", false}, SetSvgOptions);
}
