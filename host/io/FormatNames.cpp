/*
 * Translates between enumeration values or unit codes and their text names. Each constant table
 * serves both directions: NameIn searches it by value, ValueIn by name, and the public functions
 * only choose the table. Changing a row therefore changes both lookups together.
 */
#include "FormatNames.h"

#include <array>
#include <utility>

namespace host::io {
namespace {

constexpr std::array<std::pair<ArtKind, const char*>, 7> kArtTypes{{
    {ArtKind::Group, "group"},
    {ArtKind::Path, "path"},
    {ArtKind::CompoundPath, "compound"},
    {ArtKind::Text, "text"},
    {ArtKind::Placed, "placed"},
    {ArtKind::Raster, "raster"},
    {ArtKind::Symbol, "symbol"},
}};

constexpr std::array<std::pair<ColorModel, const char*>, 3> kColorModels{{
    {ColorModel::RGB, "RGB"},
    {ColorModel::CMYK, "CMYK"},
    {ColorModel::Grayscale, "Grayscale"},
}};

constexpr std::array<std::pair<int16_t, const char*>, 10> kRulerUnits{{
    {kInches, "inches"},
    {kCentimeters, "centimeters"},
    {kPoints, "points"},
    {kPicas, "picas"},
    {kMillimeters, "millimeters"},
    {kPixels, "pixels"},
    {kFeetInches, "feetInches"},
    {kMeters, "meters"},
    {kYards, "yards"},
    {kFeet, "feet"},
}};

template <typename Table, typename Value>
const char* NameIn(const Table& table, Value value) {
  for (const auto& [v, name] : table)
    if (v == value) return name;
  // A value without a row gives an empty string rather than null, so RulerUnitsName can build its
  // std::string from the result.
  return "";
}

template <typename Table>
auto ValueIn(const Table& table, const std::string& name) -> std::optional<decltype(table[0].first)> {
  // Contents must match exactly, case included: "RGB" finds ColorModel::RGB, while "rgb" matches
  // no row and gives nullopt.
  for (const auto& [value, n] : table)
    if (name == n) return value;
  return std::nullopt;
}

}  // namespace

const char* ArtTypeName(ArtKind kind) { return NameIn(kArtTypes, kind); }
std::optional<ArtKind> ArtKindNamed(const std::string& name) { return ValueIn(kArtTypes, name); }
const char* ColorModelName(ColorModel model) { return NameIn(kColorModels, model); }
std::optional<ColorModel> ColorModelNamed(const std::string& name) { return ValueIn(kColorModels, name); }
std::string RulerUnitsName(int16_t code) { return NameIn(kRulerUnits, code); }
std::optional<int16_t> RulerUnitsNamed(const std::string& name) { return ValueIn(kRulerUnits, name); }

}  // namespace host::io
