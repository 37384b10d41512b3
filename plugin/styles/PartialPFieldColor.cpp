/*
 * Keeps a change to a colour as values with flags beside them, so that a channel given as 0
 * differs from one not given. Questions about the change alone go through ToPFieldColor, which
 * writes the given keys as JSON and has the full colour record read them back. AddToPFieldColor is
 * the path that applies a change: it picks a base colour by swatch name, lays the change over it
 * with MergeToPFieldColor and lets the resulting record make the host colour.
 */
#include "PartialPFieldColor.h"

#include <utility>

#include "HostColors.h"
#include "base/JsonReaders.h"

namespace {

constexpr const char* kChannelKeys[] = {"channel_1", "channel_2", "channel_3", "channel_4"};

// A text key read directly, normalised to a canonical colour-space name; empty when absent or
// unknown.
std::string SpaceNameAt(const nlohmann::json& json, const char* key) {
  if (!json.is_object() || !json.contains(key)) return "";
  return NormalizeColorSpaceName(json.at(key).get<std::string>());
}

std::string TextAt(const nlohmann::json& json, const char* key) {
  if (!json.is_object() || !json.contains(key)) return "";
  return json.at(key).get<std::string>();
}

bool IsNamedPaint(const std::string& space) { return space == "Gradient" || space == "Pattern"; }

}  // namespace

PFieldColor PartialPFieldColor::ToPFieldColor(bool& found) const {
  PFieldColor read(WriteJson(), found);
  return found ? read : PFieldColor();
}

PartialPFieldColor::PartialPFieldColor(const PFieldColor& color)
    : swatchLibrary(color.swatchLibrary),
      swatchName(color.swatchName),
      spot(color.spot),
      global(color.global),
      colorSpace(color.colorSpace),
      channels(color.SpaceChannels()),
      customColorTint(color.customColorTint),
      spotSet(true),
      globalSet(true),
      customColorTintSet(color.colorSpace == "Custom") {
  const std::string& space = color.colorSpace;
  // Channels are flagged only as far as the space uses them: 1 for Grayscale, 3 for RGB and Lab, 4
  // for CMYK. Other spaces get 0, so WriteJson leaves their channels out and a merge keeps the
  // base's.
  const size_t given = space == "Grayscale" ? 1 : space == "RGB" || space == "Lab" ? 3 : space == "CMYK" ? 4 : 0;
  for (size_t i = 0; i < given; ++i) channelSet[i] = true;
}

PartialPFieldColor::PartialPFieldColor(const AIColor& color) : PartialPFieldColor(PFieldColor(color)) {}

AIColor PartialPFieldColor::IllustratorColor() const {
  bool found = false;
  const PFieldColor color = ToPFieldColor(found);
  return found ? color.IllustratorColor(nullptr) : AIColor{};
}

bool PartialPFieldColor::Check() const {
  bool found = false;
  const PFieldColor color = ToPFieldColor(found);
  return found && color.Check();
}

bool PartialPFieldColor::Found(const PFieldColor& other) const {
  bool found = false;
  const PFieldColor color = ToPFieldColor(found);
  return found && color.Found(other);
}

bool PartialPFieldColor::ConvertColorSpace(const std::string& destination, PFieldColor& out) const {
  bool found = false;
  const PFieldColor color = ToPFieldColor(found);
  return found && color.ConvertColorSpace(destination, out);
}

PartialPFieldColor::PartialPFieldColor(const nlohmann::json& json) {
  for (size_t i = 0; i < channels.size(); ++i) channelSet[i] = SafeReadFromJSON(json, kChannelKeys[i], channels[i]);
  colorSpace = SpaceNameAt(json, "colorSpace");
  spotSet = SafeReadFromJSON(json, "spot", spot);
  globalSet = SafeReadFromJSON(json, "global", global);
  // The cast turns -1 into 4294967295, so one comparison bounds both ends. A rejected tint stays
  // in the field, but with its flag off neither WriteJson nor a merge uses it.
  customColorTintSet = SafeReadFromJSON(json, "customColorTint", customColorTint) &&
                       static_cast<uint32_t>(customColorTint) <= 100;  // negatives fail too
  swatchName = TextAt(json, "swatchName");
  swatchLibrary = TextAt(json, "swatchLibrary");
  destColorSpace = SpaceNameAt(json, "destColorSpace");
}

nlohmann::json PartialPFieldColor::WriteJson() const {
  nlohmann::json json = nlohmann::json::object();
  for (size_t i = 0; i < channels.size(); ++i)
    if (channelSet[i]) json[kChannelKeys[i]] = channels[i];
  if (!colorSpace.empty()) json["colorSpace"] = colorSpace;
  if (spotSet) json["spot"] = spot;
  if (globalSet) json["global"] = global;
  if (customColorTintSet) json["customColorTint"] = customColorTint;
  if (!swatchName.empty()) json["swatchName"] = swatchName;
  if (!swatchLibrary.empty()) json["swatchLibrary"] = swatchLibrary;
  if (!destColorSpace.empty()) json["destColorSpace"] = destColorSpace;
  return json;
}

bool PartialPFieldColor::ColorElementsPresent() const {
  const bool anyChannel = channelSet[0] || channelSet[1] || channelSet[2] || channelSet[3];
  // A destination space counts, so a bare conversion request still causes a merge in
  // AddToPFieldColor; a swatch library alone does not.
  return spotSet || globalSet || anyChannel || !colorSpace.empty() || !destColorSpace.empty() || customColorTintSet;
}

bool PartialPFieldColor::Present() const {
  return ColorElementsPresent() || !swatchName.empty() || !swatchLibrary.empty();
}

// Key by key what reading the base's JSON form with the given keys laid over it gives.
PFieldColor PartialPFieldColor::MergeToPFieldColor(const PFieldColor& base) const {
  PFieldColor merged;
  merged.swatchLibrary = swatchLibrary.empty() ? base.swatchLibrary : swatchLibrary;
  merged.swatchName = swatchName.empty() ? base.swatchName : swatchName;
  merged.spot = spotSet ? spot : base.spot;
  merged.global = globalSet ? global : base.global;
  // With no tint given and a base that isn't Custom, the tint stays at the new record's default.
  if (customColorTintSet) merged.customColorTint = customColorTint;
  else if (base.colorSpace == "Custom") merged.customColorTint = base.customColorTint;
  std::array<int32_t, 4> values = base.SpaceChannels();
  for (size_t i = 0; i < values.size(); ++i)
    if (channelSet[i]) values[i] = channels[i];
  // The destination comes last, so given channels are taken in the given or base space. Over an
  // RGB base of 10, 20, 30, a channel_2 of 200 makes 10, 200, 30, and that is what gets converted.
  merged.SetChannelValues(values);
  merged.SetSpace(colorSpace.empty() ? base.colorSpace : colorSpace);
  merged.MoveToDestination(destColorSpace);
  return merged;
}

void PartialPFieldColor::AddToPFieldColor(PFieldColor current, const PFieldColor& reference, PFieldColor& result,
                                          AIColor& hostColor, bool& mergedRecord, bool& madeHostColor) const {
  bool swatchFound = false;
  PFieldColor swatch(swatchName, swatchFound);
  mergedRecord = madeHostColor = true;
  PFieldColor base;
  // An existing swatch of the given name wins over the current colour, which then plays no part.
  if (swatchFound) {
    base = std::move(swatch);
  } else if (swatchName.empty()) {
    base = std::move(current);
    // Without a name in the change the result leaves its swatch, and is spot or global only if the
    // change says so.
    base.swatchName.clear();
    base.spot = base.global = false;
  } else if (current.swatchName.empty()) {
    base = std::move(current);
    base.swatchName = swatchName;
  } else if (IsNamedPaint(reference.colorSpace)) {
    // A new name for a gradient or pattern swatch: a copy of the reference's swatch.
    mergedRecord = false;
    madeHostColor = DuplicateSwatch(reference.swatchName, swatchName, hostColor);
    return;
  } else {
    bool referenceFound = false;
    PFieldColor referenceSwatch(reference.swatchName, referenceFound);
    // The current colour belongs to another swatch here, so the new one starts from the
    // reference's swatch, or from the reference record itself when that swatch isn't found.
    base = referenceFound ? referenceSwatch : reference;
    base.swatchName = swatchName;
  }
  result = ColorElementsPresent() ? MergeToPFieldColor(base) : base;
  // The result is already written at this point, so a gradient or pattern without a swatch still
  // leaves mergedRecord true and lacks only the host colour.
  if (IsNamedPaint(result.colorSpace) && result.swatchName.empty()) {
    madeHostColor = false;
    return;
  }
  hostColor = result.IllustratorColor(nullptr);
}
