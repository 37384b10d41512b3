#include "LengthUnits.h"

#include <algorithm>
#include <array>
#include <locale>
#include <optional>
#include <sstream>
#include <string_view>

#include "AIDocument.h"
#include "base/TextWidth.h"

namespace {

struct Unit {
  std::array<std::string_view, 3> names;  // unused places are empty
  double pointsPerUnit;
  int decimals;  // the default of LenToString
  // Whether a request may give lengths in the unit by its name; "feetInches" is only a ruler
  // unit, reached through "current".
  bool requestUnit = true;
};

// Millimetres and metres derive from the centimetre in double arithmetic, so that all three
// agree to the last bit with the ruler's own factors.
constexpr double kPointsPerCentimeter = 72 / 2.54;

constexpr Unit kUnits[] = {
    {{"inches", "in"}, 72, 3},       {{"centimeters", "cm"}, kPointsPerCentimeter, 3},      {{"points", "pt"}, 1, 0},
    {{"picas", "pc", "p"}, 12, 3},   {{"millimeters", "mm"}, kPointsPerCentimeter / 10, 2}, {{"pixels", "px"}, 1, 0},
    {{"feetInches"}, 864, 4, false}, {{"meters", "m"}, kPointsPerCentimeter * 100, 4},      {{"yards", "yd"}, 2592, 4},
    {{"feet", "ft"}, 864, 4},
};

// The names of the host's ruler-unit codes; codes without a name here name nothing.
constexpr std::string_view kRulerUnitNames[] = {"",       "inches", "centimeters", "points", "picas", "millimeters",
                                                "pixels", "",       "feetInches",  "meters", "yards", "feet"};

constexpr int kUnknownUnitDecimals = 4;

const Unit* FindUnit(std::string_view name) {
  if (name.empty()) return nullptr;
  for (const Unit& unit : kUnits)
    if (std::ranges::find(unit.names, name) != unit.names.end()) return &unit;
  return nullptr;
}

double PointsPerUnit(std::string_view name) {
  const Unit* unit = FindUnit(name);
  return unit ? unit->pointsPerUnit : 1;
}

// A unit a request names; an unknown one converts with the factor 1.
double PointsPerRequestUnit(std::string_view name) {
  const Unit* unit = FindUnit(name);
  return unit && unit->requestUnit ? unit->pointsPerUnit : 1;
}

std::optional<double> ReadDocumentScale() {
  double scale = 0;
  if (sAIDocument->GetDocumentScale(&scale) != kNoErr) return std::nullopt;
  return scale;
}

// "Current" and "current" stand for the ruler unit.
std::string ResolveCurrent(const std::string& unit) {
  return unit == "current" || unit == "Current" ? GetDocumentLenUnits() : unit;
}

}  // namespace

double LenUnitsToPoints(double length, const std::string& unit) {
  const std::optional<double> scale = ReadDocumentScale();
  if (!scale || *scale == 0) return length;
  const double factor = unit == "current" ? PointsPerUnit(GetDocumentLenUnits()) : PointsPerRequestUnit(unit);
  return factor * length / *scale;
}

double CurUnitsToPoints(double length, bool convert) {
  if (!convert) return length;
  const double factor = PointsPerUnit(GetDocumentLenUnits());
  const std::optional<double> scale = ReadDocumentScale();
  const double divisor = !scale || *scale == 0 ? 1.0 : *scale;
  return factor * length / divisor;
}

double PointsToLenUnits(double length, const std::string& unit) {
  const Unit* found = FindUnit(ResolveCurrent(unit));
  if (found == nullptr) return length;
  const std::optional<double> scale = ReadDocumentScale();
  if (!scale || *scale == 0) return length;
  return length / found->pointsPerUnit * *scale;
}

std::string GetDocumentLenUnits() {
  int16_t code = 0;
  if (sAIDocument->GetDocumentRulerUnits(&code) != kNoErr) return "";
  if (code < 0 || size_t(code) >= std::size(kRulerUnitNames)) return "";
  return std::string(kRulerUnitNames[code]);
}

std::string LenToString(double length, const std::string& unit, double decimals) {
  int32_t places = BoundedWidth(decimals);
  if (!(decimals > -1)) {
    const Unit* found = FindUnit(ResolveCurrent(unit));
    places = found ? found->decimals : kUnknownUnitDecimals;
  }
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text.setf(std::ios::fixed, std::ios::floatfield);
  text.precision(places);
  text << length;
  return text.str();
}

std::string PointsToLenUnitsString(double length, const std::string& unit, double decimals) {
  return LenToString(PointsToLenUnits(length, unit), unit, decimals);
}

double GetDocumentScale() {
  const std::optional<double> scale = ReadDocumentScale();
  return scale && *scale > 0 ? *scale : 1.0;
}
