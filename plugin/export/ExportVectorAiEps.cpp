// The AI and EPS writers' options.
#include <nlohmann/json.hpp>

#include "base/JsonReaders.h"
#include "export/ActionSaveACopy.h"
#include "export/ExportVector.h"

using nlohmann::json;

namespace {

// Shared by the AI and EPS version rows, so a name added or renumbered here changes both. The
// tables have to stay above the rows built from them, because globals of one file are initialised
// from top to bottom.
const NameTable kVersionNames{{"2020", 24}, {"CC", 17}, {"CS6", 16}, {"CS5", 15}, {"CS4", 14}, {"CS3", 13},
                              {"CS2", 12},  {"CS", 11}, {"10", 10},  {"9", 9},    {"8", 8},    {"3", 3}};
// The values are the host's numbers, not positions in the list: the second name stands for 2, and
// 1 isn't used.
const NameTable kTransparencyNames{{"Preserve Paths", 0}, {"Preserve Appearance", 2}};

const EnumRow kAiVersion{"aiVersion", ActionKey("crtr"), kVersionNames, 24};
const EnumRow kAiTransparency{"aiTransparency", ActionKey("flat"), kTransparencyNames, 2};
const EnumRow kEpsVersion{"epsVersion", ActionKey("crtr"), kVersionNames, 24};
const EnumRow kEpsPreview{"epsPreview", ActionKey("wfmt"), {{"None", 1}, {"Black & White", 4}, {"Color", 5}}, 5};
const EnumRow kEpsTransparency{"epsTransparency", ActionKey("flat"), kTransparencyNames, 2};

// These go through SetBoolRows, unlike aiEmbedFonts and aiEmbedProfile, which SetAiOptions sets as
// direct rows because they need an integer parameter.
const std::vector<BoolRow> kAiFlags{{"aiEmbedImages", ActionKey("incl"), true},
                                    {"aiPdfCompatible", ActionKey("pdf "), true},
                                    {"aiUseCompression", ActionKey("cmpr"), true},
                                    {"aiSubsetFonts", ActionKey("sbst"), false}};

// Direct rows: set on every call, whatever the preserve rule says.
struct DirectRow {
  const char* jsonKey;
  ActionParamKeyID parameter;
  bool defaultValue;
  bool asInteger;  // 1 or 0 under an integer parameter
};

// Only epsEmbedFonts is sent as an integer, so true reaches the host as 1; the other rows are sent
// as booleans.
const std::vector<DirectRow> kEpsDirectRows{{"epsEmbedFonts", ActionKey("embd"), true, true},
                                            {"epsEmbedImages", ActionKey("iplc"), true, false},
                                            {"epsThumbnails", ActionKey("ithm"), false, false},
                                            {"epsAddCMYK", ActionKey("cmyk"), true, false},
                                            {"epsCompatibleGradients", ActionKey("cgpt"), false, false}};

// An empty string means success, and callers go on only while the text is empty. Otherwise the
// message names the job's key, not the host's parameter.
std::string SetDirectRow(const json& job, const DirectRow& row, ActionParamValue* block) {
  const bool value = DirectBool(job, row.jsonKey, row.defaultValue);
  const AIErr err = row.asInteger ? sAIActionManager->SetInteger(block, row.parameter, value ? 1 : 0)
                                  : sAIActionManager->SetBoolean(block, row.parameter, value);
  return err == kNoErr ? "" : CantSetMessage(row.jsonKey);
}

// Stops at the first option that can't be set and returns its message, leaving the later ones out
// of the block.
std::string SetAiOptions(json& job, ActionParamValue*& block) {
  std::string error = SetEnumRows(job, {&kAiVersion, &kAiTransparency}, block);
  if (error.empty()) error = SetDirectRow(job, {"aiEmbedFonts", ActionKey("embd"), true, true}, block);
  if (!error.empty()) return error;
  // The key is checked first because at() throws on a missing one. The ratio is set whether or not
  // aiSubsetFonts is on, as 100 when the job gives none, and is not limited to a range here.
  const int32_t ratio = ExistsInJSON(job, "aiSubsetFontsRatio") ? ToInt32(job.at("aiSubsetFontsRatio")) : 100;
  if (sAIActionManager->SetInteger(block, ActionKey("rato"), ratio) != kNoErr)
    return CantSetMessage("aiSubsetFontsRatio");
  error = SetDirectRow(job, {"aiEmbedProfile", ActionKey("prfl"), false, true}, block);
  if (!error.empty()) return error;
  return SetBoolRows(job, kAiFlags, block);
}

std::string SetEpsOptions(json& job, ActionParamValue*& block) {
  std::string error = SetEnumRows(job, {&kEpsVersion, &kEpsPreview, &kEpsTransparency}, block);
  // The loop condition tests the error before each row, so the message returned belongs to the
  // first row that failed, and a failure in the enum rows skips the direct rows altogether.
  for (auto row = kEpsDirectRows.begin(); error.empty() && row != kEpsDirectRows.end(); ++row)
    error = SetDirectRow(job, *row, block);
  return error;
}

}  // namespace

// SaveACopy receives SetAiOptions as a function to fill the parameter block, so the options are
// set from inside that call and not before it.
bool ExportAi(json& job, const ai::FilePath& target, std::string& error) {
  return SaveACopy(job, target, error, {"ai,ait", true, "Adobe Illustrator Any Format Writer", false}, SetAiOptions);
}

bool ExportEps(json& job, const ai::FilePath& target, std::string& error) {
  return SaveACopy(job, target, error, {"eps", false, "Adobe Illustrator EPSF", true}, SetEpsOptions);
}
