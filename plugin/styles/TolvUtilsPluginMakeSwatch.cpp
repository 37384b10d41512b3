// makeSwatch: creates a document swatch from a colour record, or changes an existing one by
// merging the given colour keys into its colour, and can rename it afterwards.
#include <limits>

#include "AISwatchList.h"
#include "HostColors.h"
#include "PartialPFieldColor.h"
#include "core/JsonReaders.h"
#include "core/TolvUtilsPlugin.h"

using nlohmann::json;

namespace {

constexpr const char* kNoInputColor = "Can't find an input color";
constexpr const char* kCantCreate = "Can't create a swatch";

// The 0-based position of a 1-based "swatchNumber"; one that has none is a wrongly typed key.
int32_t ZeroBased(const json& number) {
  const int32_t oneBased = ToInt32(number);
  if (oneBased == std::numeric_limits<int32_t>::min())
    throw json::type_error::create(302, "a swatch number must be a position from 1", &number);
  return oneBased - 1;
}

// The swatch the request names: the colour's "swatchName", else the one at "swatchNumber",
// whose name the colour then carries.
std::string ChosenSwatchName(const json& request, json& color) {
  if (ExistsInJSON(color, "swatchName")) return color.at("swatchName").get<std::string>();
  if (!ExistsInJSON(request, "swatchNumber")) return "";
  std::string name = SwatchNumberToName(ZeroBased(request.at("swatchNumber")));
  color["swatchName"] = name;
  return name;
}

// The conversion made the swatch: it is there and a colour came out. A colour of "None" changes
// no swatch, and asks for nothing that could fail.
bool SwatchMade(const std::string& name, const AIColor& made, const PFieldColor& record) {
  return record.colorSpace == "None" || (DocumentHasSwatch(name) && made.kind != kNoColorKind);
}

// A new swatch from the complete colour record; global by default unless grey.
const char* CreateSwatch(const std::string& name, const json& color) {
  bool found = false;
  PFieldColor record(color, found);
  if (!found || !record.Check()) return kNoInputColor;
  if (!color.contains("global")) record.global = record.colorSpace != "Grayscale";
  const AIColor made = record.IllustratorColor(nullptr);
  return SwatchMade(name, made, record) ? nullptr : kCantCreate;
}

// The existing swatch's colour with the given keys merged in, written back to the swatch.
const char* UpdateSwatch(const std::string& name, const PFieldColor& current, const json& color) {
  const PartialPFieldColor change(color);
  PFieldColor result;
  AIColor made;
  bool merged = false, madeHostColor = false;
  change.AddToPFieldColor(current, current, result, made, merged, madeHostColor);
  if (!madeHostColor || !SwatchMade(name, made, result)) return kCantCreate;
  return nullptr;
}

}  // namespace

Reply TolvUtilsPlugin::MakeSwatch(const Request& requestText) {
  const json& request = ParseRequest(requestText);
  json reply = StartReply(request, "makeSwatch");
  if (!ExistsInJSON(request, "color")) {
    reply["error"] = kNoInputColor;
    return DumpReply(reply);
  }
  json color = request.at("color");
  const std::string name = ChosenSwatchName(request, color);
  if (name.empty()) {
    reply["error"] = "Can't find a swatch name or a swatch number";
    return DumpReply(reply);
  }
  std::string newName;
  SafeReadFromJSON(request, "newName", newName);
  PFieldColor current;
  const char* error = SwatchToPFColor(color, current) ? UpdateSwatch(name, current, color) : CreateSwatch(name, color);
  if (error != nullptr) {
    reply["error"] = error;
    return DumpReply(reply);
  }
  if (!newName.empty() && !RenameSwatch(name, newName)) reply["warning"] = "Can't rename a swatch";
  return DumpReply(reply);
}
