/*
 * Holds a paint colour as a colour space name with up to four integer channels or a swatch name,
 * and reads, writes, checks, compares and converts it. Reading from JSON depends on its order: the
 * swatch keys, the space, the channels that space has, and last the move to a destination space. A
 * single table gives each process space its channel count and its scaling to and from the host's
 * conversion, and the other functions look spaces up there. A conversion that can't be done leaves
 * the colour's space and channels as they were.
 */
#include "PFieldColor.h"

#include <array>
#include <cmath>
#include <utility>

#include "AIColorConversion.h"
#include "AIDocument.h"
#include "PartialPFieldColor.h"
#include "base/BadInput.h"
#include "base/JsonReaders.h"
#include "base/TextHelpers.h"

namespace {

// A row describes a space whose colour lies in its channels. in and out must undo each other: RGB
// channel 255 goes in as 1 and comes back as 255, and 25 % grey goes in as 0.75 and comes back as
// 25.
struct ProcessSpace {
  const char* name;
  int32_t code;
  int channels;
  // From a channel to the value the conversion takes, and back to an unrounded channel.
  float (*in)(int32_t channel);
  // Rounding is left to the caller.
  float (*out)(float value);
};

// Grey runs the other way in the host's conversion: 1 is white there, 0 % grey here.
constexpr ProcessSpace kProcessSpaces[] = {
    {"Grayscale", kAIGrayColorSpace, 1, [](int32_t c) { return float(1 - c / 100.0); },
     [](float v) { return (1 - v) * 100; }},
    {"RGB", kAIRGBColorSpace, 3, [](int32_t c) { return float(c / 255.0); }, [](float v) { return v * 255; }},
    {"CMYK", kAICMYKColorSpace, 4, [](int32_t c) { return float(c / 100.0); }, [](float v) { return v * 100; }},
    {"Lab", kAILabColorSpace, 3, [](int32_t c) { return float(c); }, [](float v) { return v; }},
};

// Takes the canonical spelling exactly. Null also serves as the answer "not a process space", as
// for "Custom", "Pattern" or an empty name. The pointer leads into the constant table, so nobody
// has to free it.
const ProcessSpace* ProcessSpaceNamed(const std::string& name) {
  for (const ProcessSpace& space : kProcessSpaces)
    if (name == space.name) return &space;
  return nullptr;
}

// The spellings on the left are in lower case because the lookup lowers its input first.
// "document" and "remove" are recognised names but no space a record can have; IsRecordSpace turns
// them down.
constexpr std::pair<const char*, const char*> kSpaceNames[] = {
    {"grayscale", "Grayscale"}, {"gray", "Grayscale"},  {"rgb", "RGB"},
    {"cmyk", "CMYK"},           {"lab", "Lab"},         {"custom", "Custom"},
    {"gradient", "Gradient"},   {"pattern", "Pattern"}, {"none", "None"},
    {"document", "document"},   {"remove", "remove"},
};

bool IsRecordSpace(const std::string& space) {
  return space == "None" || space == "Custom" || space == "Gradient" || space == "Pattern" ||
         ProcessSpaceNamed(space) != nullptr;
}

// Zero for spaces without channels, so loops up to this count do nothing for them.
int ChannelsOf(const std::string& space) {
  const ProcessSpace* process = ProcessSpaceNamed(space);
  return process != nullptr ? process->channels : 0;
}

// Pointers into the given colour, valid only while it exists. They let the channels be written by
// index.
std::array<int32_t*, 4> ChannelSlots(PFieldColor& color) {
  return {&color.channel_1, &color.channel_2, &color.channel_3, &color.channel_4};
}
// A copy: later changes to the colour don't show in it.
std::array<int32_t, 4> ChannelValues(const PFieldColor& color) {
  return {color.channel_1, color.channel_2, color.channel_3, color.channel_4};
}

// The cast turns -1 into 4294967295, so one comparison tests both ends of the range.
bool AtMost(int32_t value, uint32_t high) { return static_cast<uint32_t>(value) <= high; }  // negatives fail
bool FitsInt8(int32_t value) { return value >= -128 && value <= 127; }

template <typename T>
void ReadDirectly(const nlohmann::json& json, const char* key, T& out) {
  if (json.contains(key)) out = json.at(key).get<T>();
}

// A spot, global or Lab colour without a swatch name becomes a process colour of the document.
std::string DocumentRule(PFieldColor& color, std::string destination) {
  // A named swatch keeps its kind and the destination asked for.
  if (!color.swatchName.empty()) return destination;
  if (color.spot || color.global) {
    color.spot = color.global = false;
    return "document";
  }
  // Lab gives way to the document's space only when no other destination is named: unnamed Lab
  // with "RGB" asked for still goes to RGB.
  if ((color.colorSpace == "Lab" && destination.empty()) || destination == "Lab") return "document";
  return destination;
}

}  // namespace

// Letter case is ignored: "GRAY" gives "Grayscale". An unknown name gives an empty string, which
// callers must treat as no space.
std::string NormalizeColorSpaceName(const std::string& name) {
  const std::string lower = ToLower(name);
  for (const auto& [spelling, canonical] : kSpaceNames)
    if (lower == spelling) return canonical;
  return "";
}

// RGB is the answer for every model but CMYK, and also when the host can't tell.
std::string GetCurDocumentColorSpace() {
  int16_t model = 0;
  if (sAIDocument->GetDocumentColorModel(&model) != kNoErr) return "RGB";
  return model == kDocCMYKColor ? "CMYK" : "RGB";
}

// found turns false only when neither a colour space nor a swatch name is given; the keys read
// before that stay in the record. A wrongly typed key or an unknown space throws instead.
PFieldColor::PFieldColor(nlohmann::json json, bool& found) {
  found = true;
  ReadDirectly(json, "swatchName", swatchName);
  ReadDirectly(json, "swatchLibrary", swatchLibrary);
  ReadDirectly(json, "updateSwatches", updateSwatches);
  ReadDirectly(json, "spot", spot);
  ReadDirectly(json, "global", global);
  if (json.contains("customColorTint")) customColorTint = ToInt32(json.at("customColorTint"));
  if (json.contains("colorSpace")) {
    colorSpace = json.at("colorSpace").get<std::string>();
  } else if (swatchName.empty()) {
    found = false;
    return;
  } else {
    // A swatch name alone is enough to mean a custom colour.
    colorSpace = "Custom";
  }
  // Has to come before the channels are read: the loop below counts them by the canonical name,
  // and "rgb" as given would count none.
  SetSpace(colorSpace);
  const char* keys[] = {"channel_1", "channel_2", "channel_3", "channel_4"};
  std::array<int32_t*, 4> channels = ChannelSlots(*this);
  // Channels the space lacks are not read: a channel_4 given with RGB is ignored and stays 0.
  for (int i = 0; i < ChannelsOf(colorSpace); ++i) SafeReadFromJSON(json, keys[i], *channels[i]);

  std::string destination;
  ReadDirectly(json, "destColorSpace", destination);
  // Comes last because the conversion needs the space and its channels in place.
  MoveToDestination(destination);
}

// Throws BadInput for a name no record can have, by which time colorSpace has already been
// overwritten. Clearing the surplus channels keeps the rule Check tests, that unused ones are 0.
void PFieldColor::SetSpace(const std::string& name) {
  colorSpace = NormalizeColorSpaceName(name);
  if (!IsRecordSpace(colorSpace)) throw BadInput("unknown colour space");
  SetChannelValues(SpaceChannels());
}

// "document" is resolved to a real space before the conversion. An empty destination means the
// colour stays where it is.
void PFieldColor::MoveToDestination(std::string destination) {
  destination = DocumentRule(*this, destination);
  if (destination == "document") destination = GetCurDocumentColorSpace();
  if (destination.empty()) return;
  PFieldColor converted;
  // Converts into a separate colour, so a failure, such as a gradient sent to RGB or an unknown
  // destination, leaves this one's space and channels alone.
  if (ConvertColorSpace(NormalizeColorSpaceName(destination), converted)) *this = std::move(converted);
}

// For RGB this clears only channel_4; for a custom colour, which has no channels, it clears all
// four.
std::array<int32_t, 4> PFieldColor::SpaceChannels() const {
  std::array<int32_t, 4> channels = ChannelValues(*this);
  for (int i = ChannelsOf(colorSpace); i < 4; ++i) channels[static_cast<size_t>(i)] = 0;
  return channels;
}

void PFieldColor::SetChannelValues(const std::array<int32_t, 4>& values) {
  std::array<int32_t*, 4> channels = ChannelSlots(*this);
  for (size_t i = 0; i < channels.size(); ++i) *channels[i] = values[i];
}

// The keys go in byte order, the order of the written object, so that it needs no sorting.
void PFieldColor::Write(JsonOut& out) const {
  out.BeginObject();
  const char* keys[] = {"channel_1", "channel_2", "channel_3", "channel_4"};
  const std::array<int32_t, 4> channels = ChannelValues(*this);
  // Writes just the channels the space has: one for grey, three for RGB, none for a pattern.
  for (int i = 0; i < ChannelsOf(colorSpace); ++i) out.Key(keys[i]).Int(channels[i]);
  out.Key("colorSpace").String(colorSpace);
  // Spot and global colours are custom colours in the host too: a tint of theirs must survive a
  // round trip. At full strength it is left out, as their replies always had it.
  if (colorSpace == "Custom" || ((spot || global) && customColorTint != 100))
    out.Key("customColorTint").Int(customColorTint);
  out.Key("global").Bool(global);
  out.Key("spot").Bool(spot);
  if (!swatchLibrary.empty()) out.Key("swatchLibrary").String(swatchLibrary);
  if (!swatchName.empty()) out.Key("swatchName").String(swatchName);
  out.EndObject();
}

// Ranges are inclusive, and channels outside a process space must be 0. Custom, gradient and
// pattern colours are judged by their swatch name instead, the custom one also by its tint. An
// empty or unnormalised space name fails.
bool PFieldColor::Check() const {
  if (colorSpace == "None") return channel_1 == 0 && channel_2 == 0 && channel_3 == 0 && channel_4 == 0;
  if (colorSpace == "Grayscale") return AtMost(channel_1, 100) && channel_2 == 0 && channel_3 == 0 && channel_4 == 0;
  if (colorSpace == "RGB")
    return AtMost(channel_1, 255) && AtMost(channel_2, 255) && AtMost(channel_3, 255) && channel_4 == 0;
  if (colorSpace == "Lab")
    return AtMost(channel_1, 100) && FitsInt8(channel_2) && FitsInt8(channel_3) && channel_4 == 0;
  if (colorSpace == "CMYK")
    return AtMost(channel_1, 100) && AtMost(channel_2, 100) && AtMost(channel_3, 100) && AtMost(channel_4, 100);
  if (colorSpace == "Custom") return !swatchName.empty() && AtMost(customColorTint, 100);
  if (colorSpace == "Gradient" || colorSpace == "Pattern") return !swatchName.empty();
  return false;
}

// What counts as the same depends on the space. Process colours match by channels alone, so swatch
// name, spot and global make no difference there; custom colours match by swatch name and tint.
bool PFieldColor::Found(const PFieldColor& other) const {
  if (colorSpace != other.colorSpace) return false;
  if (colorSpace == "None" || ProcessSpaceNamed(colorSpace) != nullptr)
    return ChannelValues(*this) == ChannelValues(other);
  if (colorSpace == "Custom") return swatchName == other.swatchName && customColorTint == other.customColorTint;
  if (colorSpace == "Gradient" || colorSpace == "Pattern") return swatchName == other.swatchName;
  return false;
}

// Compares space and channels alone, without the swatch name or tint. Two custom colours with
// different swatches and zero channels are equal here, while Found tells them apart.
bool operator==(const PFieldColor& a, const PFieldColor& b) {
  return a.colorSpace == b.colorSpace && ChannelValues(a) == ChannelValues(b);
}

// False can come after out was partly filled, so callers should use the result only on true. out
// must not be this same colour: its channels are cleared before this one's are read.
bool PFieldColor::ConvertColorSpace(const std::string& destination, PFieldColor& out) const {
  if (!Check()) return false;
  // The full copy carries swatch name, tint and flags over to the result. It is also the whole
  // answer when the space stays the same, even for a gradient or pattern.
  out = *this;
  if (colorSpace == destination) return true;
  const ProcessSpace* from = ProcessSpaceNamed(colorSpace);
  const ProcessSpace* to = ProcessSpaceNamed(destination);
  if (from == nullptr || to == nullptr) return false;
  out.colorSpace = destination;
  out.channel_1 = out.channel_2 = out.channel_3 = out.channel_4 = 0;
  const std::array<int32_t, 4> channels = ChannelValues(*this);
  float in[4] = {}, result[4] = {};
  for (int i = 0; i < from->channels; ++i) in[i] = from->in(channels[i]);
  int32_t written = 0;
  bool clamped = false;
  // The written count and the clamped flag are received but don't affect the outcome.
  if (sAIColorConversion->ConvertColor(from->code, in, to->code, result, &written, &clamped) != kNoErr) return false;
  std::array<int32_t*, 4> outChannels = ChannelSlots(out);
  // Rounded because the cast alone cuts off the fraction: 254.9999 would become 254 instead of
  // 255.
  for (int i = 0; i < to->channels; ++i) *outChannels[i] = static_cast<int32_t>(std::round(to->out(result[i])));
  return true;
}

// Converts the base to the change's space before merging, so that the channels it brings are
// already on that space's scale: an RGB base changed by CMYK with only channel_4 goes into the
// merge with its other inks converted.
PFieldColor AddJsonToPFColor(const PFieldColor& base, const nlohmann::json& color) {
  const PartialPFieldColor change(color);
  PFieldColor copy = base;
  // converted is used only on success; otherwise the merge starts from the unchanged base.
  if (PFieldColor converted; !change.colorSpace.empty() && base.ConvertColorSpace(change.colorSpace, converted))
    copy = converted;
  return change.MergeToPFieldColor(copy);
}
