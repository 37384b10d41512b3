// makeSwatch: creates a document swatch from a colour record, or changes an existing one by
// merging the given colour keys into its colour, and can rename it afterwards.
#include <limits>
#include <map>
#include <set>
#include <string>

#include "AIArt.h"
#include "AIColor.h"
#include "AIPathStyle.h"
#include "AIShapeConstruction.h"
#include "AISwatchList.h"
#include "HostColors.h"
#include "PartialPFieldColor.h"
#include "SwatchList.h"
#include "base/JsonReaders.h"
#include "base/TakeBackPoint.h"
#include "base/TolvUtilsPlugin.h"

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

// The conversion made the swatch: a colour came out and the swatch holds it (the host keeps the
// colours of its reserved swatches). A colour of "None" changes no swatch, and asks for nothing
// that could fail.
bool SwatchMade(const std::string& name, const AIColor& made, const PFieldColor& record) {
  if (record.colorSpace == "None") return true;
  AIColor held;
  return made.kind != kNoColorKind && GetSwatchColorByName(name, held) && sAIColor->EqualColors(&held, &made);
}

// A new swatch from the complete colour record; global by default unless grey. "None" makes none.
const char* CreateSwatch(const std::string& name, const json& color) {
  bool found = false;
  PFieldColor record(color, found);
  if (!found || !record.Check()) return kNoInputColor;
  if (record.colorSpace == "None") return kCantCreate;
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
  const TakeBackPoint start;
  const char* error = SwatchToPFColor(color, current) ? UpdateSwatch(name, current, color) : CreateSwatch(name, color);
  if (error != nullptr) {
    // A colour the conversion made on the way (a custom colour of the swatch's name) goes again.
    start.TakeBack();
    reply["error"] = error;
    return DumpReply(reply);
  }
  if (!newName.empty() && !RenameSwatch(name, newName)) reply["warning"] = "Can't rename a swatch";
  return DumpReply(reply);
}

std::map<std::string, AIColor> GetSwatchList() {
  static const std::set<std::string> kReserved = {"[None]", "[Registration]", "White", "Black"};
  std::map<std::string, AIColor> swatches;
  int32_t count = 0;
  if (sAISwatchList->CountSwatches(&count) != kNoErr) return swatches;
  for (int32_t index = 0; index < count; ++index) {
    AISwatchRef swatch = nullptr;
    ai::UnicodeString name;
    AIColor color;
    if (sAISwatchList->GetNthSwatch(index, &swatch) != kNoErr || swatch == nullptr ||
        sAISwatchList->GetSwatchName(swatch, &name) != kNoErr || kReserved.contains(name.as_UTF8()) ||
        sAISwatchList->GetSwatchColor(swatch, &color) != kNoErr)
      continue;
    swatches.emplace(name.as_UTF8(), color);
  }
  return swatches;
}

void AddSwatches(const std::map<std::string, AIColor>& swatches) {
  constexpr AIReal kSide = 10;
  for (const auto& [name, color] : swatches) {
    AIArtHandle square = nullptr;
    if (sAIShapeConstruction->NewRect(kSide, 0, 0, kSide, false, &square) != kNoErr || square == nullptr) continue;
    AIPathStyle style;
    style.fillOn = true;
    style.fillColor = color;
    // Refused or not, the square goes again: it was never meant to stay.
    sAIPathStyle->SetPathStyle(square, &style);
    sAIArt->DisposeArt(square);
  }
}
