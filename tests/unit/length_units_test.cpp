/*
 * Lengths are converted between document points and named units, and written as text with a fixed
 * number of decimals. To points, a length is multiplied by the points per unit and divided by the
 * document scale; the way back does the reverse. The fixture opens a document with scale 2.5 and a
 * ruler in inches, and tests then change its ruler code or scale in place or make a suite call
 * fail. Two tables, one by unit name and one by ruler code, supply the expected values.
 */
#include <cmath>
#include <string>
#include <vector>

#include "art/LengthUnits.h"
#include "plugin_document_fixture.h"

namespace {

// Must equal the scale in the document text that SetUp opens. 2.5 has an exact binary form, so the
// scale itself adds no rounding.
constexpr double kScale = 2.5;

// The points per unit as written in the units table, to the last bit.
struct UnitCase {
  std::vector<std::string> names;
  double pointsPerUnit;
  // The number of decimals written when the caller passes -1.
  int decimals;
};

// The factors rest on 72 points to the inch: a centimetre is 72 / 2.54, a foot 12 × 72 = 864 and a
// yard 36 × 72 = 2592.
const UnitCase kUnitCases[] = {
    {{"inches", "in"}, 72, 3},
    {{"centimeters", "cm"}, 28.346456692913385, 3},
    {{"points", "pt"}, 1, 0},
    {{"picas", "pc", "p"}, 12, 3},
    {{"millimeters", "mm"}, 2.8346456692913384, 2},
    {{"pixels", "px"}, 1, 0},
    {{"meters", "m"}, 2834.6456692913384, 4},
    {{"yards", "yd"}, 2592, 4},
    {{"feet", "ft"}, 864, 4},
};

// Ruler-unit codes: the unit's name and points per unit.
struct RulerCase {
  int16_t code;
  std::string name;
  double pointsPerUnit;
};

// Codes 0, 7, 12 and -1 have no unit name and count as points. Code 8 has the same factor as feet
// but its own name.
const RulerCase kRulerCases[] = {
    {0, "", 1},
    {1, "inches", 72},
    {2, "centimeters", 28.346456692913385},
    {3, "points", 1},
    {4, "picas", 12},
    {5, "millimeters", 2.8346456692913384},
    {6, "pixels", 1},
    {7, "", 1},
    {8, "feetInches", 864},
    {9, "meters", 2834.6456692913384},
    {10, "yards", 2592},
    {11, "feet", 864},
    {12, "", 1},
    {-1, "", 1},
};

class LengthUnitsTest : public PluginDocumentTest {
 protected:
  void SetUp() override {
    PluginDocumentTest::SetUp();
    document_ = &Open(R"([{"art": []}])", R"(, "scale": 2.5, "rulerUnits": "inches")");
  }
  // Changes the open document directly, so the next conversion sees the new ruler without
  // reopening anything.
  void SetRulerCode(int16_t code) { document_->rulerUnits = code; }

  DocumentObject* document_ = nullptr;
};

TEST_F(LengthUnitsTest, EveryUnitConvertsBothWaysThroughTheDocumentScale) {
  for (const UnitCase& unit : kUnitCases) {
    for (const std::string& name : unit.names) {
      SCOPED_TRACE(name);
      // Exact comparison needs the same order of operations as the conversion, since another order
      // may round differently. Three inches give 72 × 3 / 2.5 = 86.4 points. The round trip below
      // is allowed a few last bits.
      EXPECT_EQ(LenUnitsToPoints(3, name), unit.pointsPerUnit * 3 / kScale);
      EXPECT_EQ(PointsToLenUnits(30, name), 30 / unit.pointsPerUnit * kScale);
      EXPECT_DOUBLE_EQ(PointsToLenUnits(LenUnitsToPoints(3, name), name), 3);
    }
  }
}

TEST_F(LengthUnitsTest, UnknownUnitsCountAsPointsOneWayAndConvertNothingTheOther) {
  for (const std::string name : {"", "IN", "Inches", "in ", "CURRENT", "feetinches"}) {
    SCOPED_TRACE(name);
    // The two directions differ for an unknown unit: 10 becomes 10 / 2.5 = 4 points, but 10 points
    // stay 10 because the scale is left out as well.
    EXPECT_EQ(LenUnitsToPoints(10, name), 10 / kScale);
    EXPECT_EQ(PointsToLenUnits(10, name), 10);
  }
  EXPECT_EQ(LenUnitsToPoints(10, "Current"), 10 / kScale);  // only "current" names the ruler unit here
}

TEST_F(LengthUnitsTest, FeetAndInchesIsARulerUnitOnly) {
  // From points, the name "feetInches" is known and 864 points give 2.5; to points, it counts as
  // an unknown name.
  EXPECT_EQ(PointsToLenUnits(864, "feetInches"), 1 * kScale);
  EXPECT_EQ(LenUnitsToPoints(1, "feetInches"), 1 / kScale);
  SetRulerCode(8);
  EXPECT_EQ(LenUnitsToPoints(1, "current"), 864 / kScale);
}

TEST_F(LengthUnitsTest, CurrentIsTheRulerUnit) {
  for (const RulerCase& ruler : kRulerCases) {
    SCOPED_TRACE(ruler.code);
    SetRulerCode(ruler.code);
    EXPECT_EQ(GetDocumentLenUnits(), ruler.name);
    EXPECT_EQ(LenUnitsToPoints(2, "current"), ruler.pointsPerUnit * 2 / kScale);
    EXPECT_EQ(CurUnitsToPoints(2, true), ruler.pointsPerUnit * 2 / kScale);
    EXPECT_EQ(CurUnitsToPoints(2, false), 2);
    // A ruler without a name leaves the 20 points as they are, not even scaled, though the way to
    // points still divides by the scale.
    const double expected = ruler.name.empty() ? 20 : 20 / ruler.pointsPerUnit * kScale;
    EXPECT_EQ(PointsToLenUnits(20, "current"), expected);
    EXPECT_EQ(PointsToLenUnits(20, "Current"), expected);
  }
}

TEST_F(LengthUnitsTest, AnUnreadableScaleLeavesLengthsAloneButRulerLengthsStillTakeTheirUnit) {
  Fail("AI Document Suite", "GetDocumentScale");
  EXPECT_EQ(LenUnitsToPoints(1, "in"), 1);
  EXPECT_EQ(PointsToLenUnits(72, "in"), 72);
  // Only this function keeps the unit factor when the scale can't be read: one inch becomes 72
  // points, while LenUnitsToPoints returns the 1 unchanged.
  EXPECT_EQ(CurUnitsToPoints(1, true), 72);
  EXPECT_EQ(GetDocumentScale(), 1);
}

TEST_F(LengthUnitsTest, AZeroScaleCountsAsUnreadable) {
  // The scale is a divisor on the way to points, so zero has to fall back like a failed read.
  document_->scale = 0;
  EXPECT_EQ(LenUnitsToPoints(1, "in"), 1);
  EXPECT_EQ(PointsToLenUnits(72, "in"), 72);
  EXPECT_EQ(CurUnitsToPoints(1, true), 72);
  EXPECT_EQ(GetDocumentScale(), 1);
}

TEST_F(LengthUnitsTest, AnUnreadableRulerUnitHasNoNameAndCountsAsPoints) {
  Fail("AI Document Suite", "GetDocumentRulerUnits");
  EXPECT_EQ(GetDocumentLenUnits(), "");
  EXPECT_EQ(LenUnitsToPoints(2, "current"), 2 / kScale);
  EXPECT_EQ(CurUnitsToPoints(2, true), 2 / kScale);
  EXPECT_EQ(PointsToLenUnits(2, "current"), 2);
}

TEST_F(LengthUnitsTest, TheDocumentScaleIsRead) { EXPECT_EQ(GetDocumentScale(), kScale); }

TEST_F(LengthUnitsTest, LengthsAreWrittenWithTheUnitsDecimals) {
  for (const UnitCase& unit : kUnitCases) {
    for (const std::string& name : unit.names) {
      SCOPED_TRACE(name);
      const std::string expected = unit.decimals == 0 ? "10" : "10." + std::string(unit.decimals, '0');
      EXPECT_EQ(LenToString(10, name, -1), expected);
    }
  }
  struct Case {
    double length;
    std::string unit;
    double decimals;
    std::string text;
  };
  // Unknown units get 4 decimals. Fractional widths are cut toward zero (2.9 gives 2, -0.5 gives
  // 0), NaN takes the unit's own width, and 255 is the ceiling. Exact ties go to the even digit,
  // so 0.125 becomes 0.12.
  const Case cases[] = {
      {10, "in", 1, "10.0"},
      {10, "unknown", -1, "10.0000"},
      {10, "", -1, "10.0000"},
      {-3.25, "in", -1, "-3.250"},
      {1234567.5, "pt", 0, "1234568"},
      {0.125, "mm", 2, "0.12"},
      {2.0 / 3, "pt", 5, "0.66667"},
      {7, "current", -1, "7.000"},
      {7, "Current", -1, "7.000"},
      {10, "in", 2.9, "10.00"},
      {10, "in", -0.5, "10"},
      {10, "in", std::nan(""), "10.000"},
      // Widths from requests are held to the one limit, however large.
      {10, "pt", 5e6, "10." + std::string(255, '0')},
      {10, "pt", 1e308, "10." + std::string(255, '0')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LenToString(c.length, c.unit, c.decimals), c.text);
  }
  SetRulerCode(0);
  EXPECT_EQ(LenToString(7, "current", -1), "7.0000");
}

TEST_F(LengthUnitsTest, PointsAreWrittenInTheUnit) {
  EXPECT_EQ(PointsToLenUnitsString(36, "in", -1), "1.250");
  // 36 points are 36 / 72 × 2.5 = 1.25 inches, an exact tie that is written as 1.2.
  EXPECT_EQ(PointsToLenUnitsString(36, "current", 1), "1.2");
  EXPECT_EQ(PointsToLenUnitsString(36, "nothing", 1), "36.0");
}

}  // namespace
