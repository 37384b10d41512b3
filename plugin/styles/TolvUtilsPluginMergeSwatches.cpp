// mergeSwatches: folds listed swatches into a target swatch. Art painted with a listed swatch's
// colour takes the target's colour, and the listed swatches are removed.
#include <algorithm>
#include <optional>
#include <vector>

#include "AIPathStyle.h"
#include "AISwatchList.h"
#include "base/RequestKeys.h"
#include "base/TolvUtilsPlugin.h"

using nlohmann::json;

namespace {

struct MergeData {
  AIColor target;
  std::vector<AIColor> sources;
};

// Whether the art's colour is the source's: any tint of a global or spot colour is a use of it.
bool IsUseOf(const AIColor& source, const AIColor& color) {
  if (source.kind == kCustomColorKind) return color.kind == kCustomColorKind && color.custom == source.custom;
  return sAIColor->EqualColors(&source, &color);
}

// The target in place of the art's colour; a custom target keeps the tint the art had.
AIColor Repainted(const AIColor& target, const AIColor& color) {
  AIColor repainted = target;
  if (target.kind == kCustomColorKind && color.kind == kCustomColorKind) repainted.tint = color.tint;
  return repainted;
}

// Colour walker: a use of one of the sources becomes the target.
void MergeColors(AIColor* color, void* userData, AIErr* result, bool* changed) {
  if (userData == nullptr || color == nullptr || changed == nullptr || result == nullptr) {
    if (result != nullptr) *result = kBadParameterErr;
    return;
  }
  const auto* data = static_cast<const MergeData*>(userData);
  *changed = false;
  const bool merged = std::any_of(data->sources.begin(), data->sources.end(),
                                  [&](const AIColor& source) { return IsUseOf(source, *color); });
  if (merged) {
    *color = Repainted(data->target, *color);
    *changed = true;
  }
  *result = kNoErr;
}

// The names of "swatches"; nullopt when it is not a list of texts.
std::optional<std::vector<std::string>> ListedNames(const json& request) {
  if (!ExistsInJSON(request, "swatches")) return std::vector<std::string>{};
  const json& listed = request.at("swatches");
  if (!listed.is_array() || !std::all_of(listed.begin(), listed.end(), [](const json& n) { return n.is_string(); }))
    return std::nullopt;
  return listed.get<std::vector<std::string>>();
}

AISwatchRef SwatchNamed(const std::string& name) {
  const ai::UnicodeString text(name);
  AISwatchRef swatch = nullptr;
  return sAISwatchList->FindSwatchByName(&text, &swatch) == kNoErr ? swatch : nullptr;
}

// The listed swatches that exist, each once, the target left out.
std::vector<AISwatchRef> SourceSwatches(const std::vector<std::string>& names, AISwatchRef target) {
  std::vector<AISwatchRef> swatches;
  for (const std::string& name : names) {
    AISwatchRef swatch = SwatchNamed(name);
    if (swatch != nullptr && swatch != target && std::find(swatches.begin(), swatches.end(), swatch) == swatches.end())
      swatches.push_back(swatch);
  }
  return swatches;
}

// The error of a merge, or null when it was done.
const char* Merge(std::vector<std::string> names, std::string targetName, json& reply) {
  if (names.empty()) return "No swatches to merge";
  if (targetName.empty()) {
    if (names.size() == 1) {
      reply["warning"] = "Can't merge a single swatch";
      return nullptr;
    }
    targetName = names.front();
    names.erase(names.begin());
  }
  MergeData data;
  AISwatchRef target = SwatchNamed(targetName);
  if (target == nullptr || sAISwatchList->GetSwatchColor(target, &data.target) != kNoErr)
    return "Can't get a target swatch";
  const std::vector<AISwatchRef> sources = SourceSwatches(names, target);
  for (AISwatchRef swatch : sources) {
    AIColor color;
    if (sAISwatchList->GetSwatchColor(swatch, &color) == kNoErr) data.sources.push_back(color);
  }
  if (data.sources.empty()) return "No swatches to merge";
  bool changed = false;
  if (sAIPathStyle->WalkColors(nullptr, MergeColors, &data, 0, &changed) != kNoErr) return "Can't merge colors";
  for (AISwatchRef swatch : sources) sAISwatchList->RemoveSwatch(swatch);
  return nullptr;
}

}  // namespace

Reply TolvUtilsPlugin::MergeSwatches(const Request& requestText) {
  const json& request = ParseRequest(requestText);
  json reply = StartReply(request, "mergeSwatches");
  const std::string target = ReadPresent<std::string>(request, "target", "");
  const std::optional<std::vector<std::string>> names = ListedNames(request);
  const char* error = names ? Merge(*names, target, reply) : "Can't read a list of swatches to merge";
  if (error != nullptr) reply["error"] = error;
  return DumpReply(reply);
}
