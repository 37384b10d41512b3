/*
 * Evaluates name templates part by part for one job. A command is looked up in a table, its
 * function reads the job, the document, the machine or a counter, and the text then passes through
 * the optional casing step and the path clean-up before it replaces the part. Literal texts skip
 * both steps, so a "/" in a folder template still separates folders. Evaluation is not free of
 * side effects: a counter part with overrides changes the shared plugin counters, so evaluating
 * the same template again can give another text.
 */
#include "NameTemplates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "ArtboardList.h"
#include "ExportArtSelection.h"
#include "Platform.h"
#include "PluginCounters.h"
#include "art/ArtBounds.h"
#include "art/LengthUnits.h"
#include "base/JsonReaders.h"
#include "base/RequestKeys.h"
#include "base/TextHelpers.h"
#include "base/TextWidth.h"
#include "styles/PFieldColor.h"

using nlohmann::json;

namespace {

// The longest name accepted is 99 bytes, one less than this size.
constexpr size_t kComputerNameBuffer = 100;

// Tests just for the key; the value of "command" may still be of another type, which callers have
// to handle.
bool IsCommandPart(const json& element) { return element.is_object() && element.contains("command"); }

// "artboard_width" / "artboard_height": the board at the job's "artboardNumber".
std::string ArtboardLength(const json& part, const json& job, bool width) {
  const int32_t index = ReadPresent<int32_t>(job, "artboardNumber", -1);
  const auto unit = ReadPresent<std::string>(part, "unit", "current");
  const double decimals = ExistsInJSON(part, "decimalPlaces") ? ToNumber(part.at("decimalPlaces")) : -1;
  // The options are read before this check, so a wrongly typed one is refused even when the job
  // has no artboard.
  if (index < 0) return "";
  ai::ArtboardList list;
  ai::ArtboardProperties properties;
  AIRealRect rect{};
  if (list.Open() != kNoErr || list.GetArtboardProperties(index, properties) != kNoErr ||
      properties.GetPosition(rect) != kNoErr)
    return "";
  // The absolute difference gives a positive length whichever way the coordinate axis runs.
  const double length = width ? std::abs(rect.left - rect.right) : std::abs(rect.top - rect.bottom);
  return PointsToLenUnitsString(length, unit, decimals);
}

// "art_width" / "art_height": the art the job exports; options read leniently.
std::string ArtLength(const json& part, const json& job, bool width) {
  std::string bounds;
  std::string unit = "current";
  double decimals = -1;
  // A missing or unreadable option leaves the default set above in place, unlike the artboard
  // sizes, which refuse a wrong type.
  SafeReadFromJSON(part, "bounds", bounds);
  SafeReadFromJSON(part, "unit", unit);
  SafeReadFromJSON(part, "decimalPlaces", decimals);
  AIDoubleRect rect{};
  // Just the exact text "visible" asks for visible bounds; another value, or none, passes false.
  if (!GetArtVectorBounds(GetArtToExport(job), rect, bounds == "visible", false)) return "";
  const double length = width ? std::abs(rect.left - rect.right) : std::abs(rect.top - rect.bottom);
  return PointsToLenUnitsString(length, unit, decimals);
}

using CommandText = std::function<std::string(const json& part, const json& job)>;

// A row of the command table: how the text is made and whether it is treated as words. Number
// texts leave `casing` false, so a "-" in them is not replaced as a delimiter.
struct NameCommand {
  CommandText text;
  bool casing;  // the text then goes through the part's "casing" and "delimiter"
};

const std::map<std::string, NameCommand>& Commands() {
  // Built on the first call and shared by later ones. The size functions serve two commands each
  // and read the part's "command" again to tell width from height.
  static const std::map<std::string, NameCommand> commands = {
      {"artboard_name", {[](const json&, const json& job) { return JsonToArtboardName(job); }, true}},
      {"artboard_number", {JsonToArtboardNumber, false}},
      {"artboard_width", {JsonToArtboardSizeProperty, false}},
      {"artboard_height", {JsonToArtboardSizeProperty, false}},
      {"art_width", {JsonToArtSizeProperty, false}},
      {"art_height", {JsonToArtSizeProperty, false}},
      {"resolution", {JsonToResolution, false}},
      {"ruler_unit", {[](const json&, const json&) { return GetDocumentLenUnits(); }, true}},
      {"color_space", {[](const json&, const json&) { return GetCurDocumentColorSpace(); }, true}},
      {"user_name", {[](const json&, const json&) { return UserName(); }, true}},
      {"computer_name", {[](const json&, const json&) { return ComputerName(); }, true}},
      {"counter", {JsonToCounter, false}},
      {"file_format", {[](const json&, const json& job) { return JsonToFileFormat(job); }, true}},
  };
  return commands;
}

// The text of a command part; empty for the time commands, which are formatted only when the
// final name is formed, and for a command outside the table.
std::string EvaluateCommand(const json& part, const json& job) {
  // Throws when "command" is not a text, before the table is searched.
  const auto name = part.at("command").get<std::string>();
  const auto command = Commands().find(name);
  if (command == Commands().end()) return "";
  std::string text = command->second.text(part, job);
  if (command->second.casing) text = CaseDelimeters(std::move(text), part);
  // Clean-up runs last, so that a "/" brought in by the part's own "delimiter" is replaced too. An
  // artboard called "A/B" yields "A_B" instead of an extra folder level.
  return NeutralizePathText(std::move(text));
}

// The part's "plus": a number read as ToInt32 reads it (beyond the 32-bit range the read error),
// or "artboards", the document's artboard count; 0 for anything else.
int32_t CounterAddend(const json& part, const json& job) {
  if (!ExistsInJSON(part, "plus")) return 0;
  const json& plus = part.at("plus");
  int32_t quantity = 0;
  if (plus.is_number()) return ToInt32(plus);
  // When the job carries no readable artboard count, the addend falls through to 0.
  if (plus == "artboards" && SafeReadFromJSON(job, "documentArtboardsQuantity", quantity)) return quantity;
  return 0;
}

// Applies the part's overrides to the counter it names, or makes or edits the counter that the
// overrides name; the counter's position, or -1.
int64_t OverriddenCounter(Counters& counters, const json& part) {
  const json* overrides = part.contains("overrides") ? &part["overrides"] : nullptr;
  std::string name;
  // A part with its own "name" can change an existing counter but never makes one: an unknown name
  // returns -1 and its overrides are ignored.
  if (SafeReadFromJSON(part, "name", name)) {
    const int64_t position = counters.Find(name);
    // The overrides go to the stored counter, not to a copy, so later parts and jobs see them.
    if (position >= 0 && overrides != nullptr) counters.At(static_cast<uint64_t>(position)).AddToCounter(*overrides);
    return position;
  }
  if (overrides == nullptr || !overrides->is_object() || !SafeReadFromJSON(*overrides, "name", name)) return -1;
  // Without a part name the overrides must name the counter: a known name is edited, a new one
  // added. The position is looked up afterwards because a new counter has none before.
  const bool changed = counters.Find(name) >= 0 ? counters.Edit(*overrides) : counters.Add(*overrides);
  return changed ? counters.Find(name) : -1;
}

}  // namespace

std::string NeutralizePathText(std::string text) {
  std::ranges::replace_if(
      text, [](char c) { return c == '/' || c == '\\' || c == '\0'; }, '_');
  // "." and ".." mean the current and the parent folder in a path, so ".." becomes "__"; a text
  // such as "v.1" has other characters and keeps its dot.
  if (!text.empty() && std::ranges::all_of(text, [](char c) { return c == '.'; })) std::ranges::fill(text, '_');
  return text;
}

std::string CaseDelimeters(std::string text, const json& part) {
  std::string casing;
  if (SafeReadFromJSON(part, "casing", casing)) text = ChangeCase(std::move(text), casing);
  std::string delimiter;
  SafeReadFromJSON(part, "delimiter", delimiter);
  return ReplaceDelimiters(std::move(text), kNameDelimiters, delimiter);
}

std::string JsonToArtboardName(const json& job) { return ReadPresent<std::string>(job, "artboardName", ""); }

std::string ArtboardNumberText(int64_t number, int64_t width) {
  // Unsigned from 0 up, so that the largest number's successor does not overflow.
  std::string digits = number < 0 ? std::to_string(number + 1) : std::to_string(static_cast<uint64_t>(number) + 1);
  // The width is bounded before it sizes the fill, so a huge requested length can't ask for a huge
  // string.
  const size_t bounded = static_cast<size_t>(BoundedWidth(static_cast<double>(width)));
  // Digits are never cut: number 119 with width 2 gives "120", while number 4 with width 3 gives
  // "005".
  if (digits.size() >= bounded) return digits;
  return std::string(bounded - digits.size(), '0') + digits;
}

std::string JsonToArtboardNumber(const json& part, const json& job) {
  if (!ExistsInJSON(job, "artboardNumber")) return "";
  const auto number = ReadPresent<int64_t>(job, "artboardNumber", -1);
  // The part's length wins over the job's. The job's is read in either case, as the fallback
  // argument is evaluated first, so a wrong type there is refused even when unused.
  const auto length =
      ReadPresent<int64_t>(part, "artboardNumberLength", ReadPresent<int64_t>(job, "artboardNumberLength", 0));
  if (number < 0) return "";
  return ArtboardNumberText(number, length);
}

std::string JsonToArtboardSizeProperty(const json& part, const json& job) {
  return ArtboardLength(part, job, part.value("command", "") == "artboard_width");
}

std::string JsonToArtSizeProperty(const json& part, const json& job) {
  return ArtLength(part, job, part.value("command", "") == "art_width");
}

std::string JsonToResolution(const json& part, const json& job) {
  double resolution = 72;
  SafeReadFromJSON(job, "resolution", resolution);
  // Written as a negation so that NaN falls back to 72 along with zero and negative values.
  if (!(resolution > 0)) resolution = 72;
  const auto unit = ReadPresent<std::string>(part, "unit", "inches");
  const double decimals = ExistsInJSON(part, "decimalPlaces") ? ToNumber(part.at("decimalPlaces")) : 0;
  // An inch has 72 points, so this is one pixel's length in the unit. At 144 pixels per inch a
  // pixel is 0.5 points or 1/144 inch, and at document scale 1 the division below gives 144.
  const double pixel = PointsToLenUnits(72 / resolution, unit);
  return LenToString(GetDocumentScale() / pixel, unit, decimals);
}

std::string JsonToCounter(const json& part, const json& job) {
  Counters* counters = PluginCounters();
  if (counters == nullptr) return "";
  const int64_t position = OverriddenCounter(*counters, part);
  if (position < 0) return "";
  // Padding and "plus" are for this text alone, so they work on a copy; the overrides have already
  // reached the stored counter.
  Counter copy = counters->At(static_cast<uint64_t>(position));
  const int32_t plus = CounterAddend(part, job);
  // A number only (a fraction cut); one beyond the 32-bit range is the read error, a negative one
  // keeps the counter's own.
  if (ExistsInJSON(part, "padding") && part.at("padding").is_number()) {
    const int32_t padding = ToInt32(part.at("padding"));
    if (padding >= 0) copy.padding = padding;
  }
  return copy.Pad(plus);
}

std::string JsonToFileFormat(const json& job) { return ReadPresent<std::string>(job, "fileFormat", ""); }

std::string ComputerName() {
  const std::string name = sdk::platform::ComputerName();
  if (name.size() >= kComputerNameBuffer) return "";
  // "studio.local" gives "studio"; a name without a dot is returned whole.
  return name.substr(0, name.find('.'));
}

std::string UserName() { return sdk::platform::UserName(); }

json JsonToNamePartArray(const json& job, const std::string& key) {
  json parts = json::array();
  if (!ExistsInJSON(job, key)) return parts;
  // A single text instead of a list also works, because the JSON library iterates over a plain
  // value as one element.
  for (const json& element : job.at(key)) {
    if (element.is_string()) {
      parts.push_back(element);
    } else if (IsCommandPart(element)) {
      std::string text = EvaluateCommand(element, job);
      // A command without a value stays as an object, so the list is not empty and the job is
      // kept. Path formation later formats the time commands among these and skips the others.
      if (text.empty()) parts.push_back(element);
      else parts.push_back(std::move(text));
    }
  }
  return parts;
}

bool ArtboardNameNumberCommandPresent(const json& job, const std::string& key) {
  if (!ExistsInJSON(job, key)) return false;
  return std::ranges::any_of(job.at(key), [](const json& element) {
    // The type is checked first because reading a non-text "command" as a string would throw. The
    // template is examined, not its result, so a board name that resolves to nothing still counts.
    if (!IsCommandPart(element) || !element["command"].is_string()) return false;
    const auto& command = element["command"].get_ref<const std::string&>();
    return command == "artboard_name" || command == "artboard_number";
  });
}
