// The host's colour conversion against LittleCMS transforms built here from the same profiles,
// compared as the plug-in rounds them (one unit), and its refusals.
#include <gtest/gtest.h>
#include <lcms2.h>

#include <cmath>
#include <limits>

#include "AIColorConversion.h"
#include "runtime/Application.h"

namespace {

// Acquires the suite anew on each call, so a test gets it from the application that SetUp has just
// reset. A failed acquire is only recorded, since gtest's ASSERT macros can't be used in a
// function that returns a value.
const AIColorConversionSuite* Suite() {
  const void* suite = nullptr;
  EXPECT_EQ(host::App().suites.Acquire(kAIColorConversionSuite.name, kAIColorConversionSuite.version, &suite), kNoErr);
  return static_cast<const AIColorConversionSuite*>(suite);
}

// Carries two separate conversions: scale turns host values into what LittleCMS expects, while
// unit sets how coarse the comparison is.
struct Space {
  int32_t code;
  cmsUInt32Number format;
  float scale;  // LittleCMS's float units per host unit
  float unit;   // one unit of the plug-in's integer channels, in host units
};

// The caller owns the profile and must close it. For grey, the five numbers are the sRGB curve in
// LittleCMS's order for type 4 (gamma, a, b, c, d), so grey 0.5 becomes ((0.5 + 0.055) /
// 1.055)^2.4, about 0.21 in linear light. The profile keeps its own copy of the curve, which may
// therefore be freed at once.
cmsHPROFILE ReferenceProfile(int32_t code) {
  if (code == kAIRGBColorSpace) return cmsCreate_sRGBProfile();
  if (code == kAILabColorSpace) return cmsCreateLab4Profile(nullptr);
  if (code == kAICMYKColorSpace) return cmsOpenProfileFromFile(host::kDefaultCmykProfile, "r");
  const cmsFloat64Number srgb[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
  cmsToneCurve* curve = cmsBuildParametricToneCurve(nullptr, 4, srgb);
  cmsHPROFILE profile = cmsCreateGrayProfile(cmsD50_xyY(), curve);
  cmsFreeToneCurve(curve);
  return profile;
}

const Space kGray{kAIGrayColorSpace, TYPE_GRAY_FLT, 1, 0.01f};
const Space kRGB{kAIRGBColorSpace, TYPE_RGB_FLT, 1, 1 / 255.f};
const Space kCMYK{kAICMYKColorSpace, TYPE_CMYK_FLT, 100, 0.01f};
const Space kLab{kAILabColorSpace, TYPE_Lab_FLT, 1, 1};

// Intent and black point compensation are part of what is compared: another choice here would move
// the expected values. Channels the target lacks stay 0 from the initialiser.
std::array<float, 4> Reference(const Space& from, std::array<float, 4> in, const Space& to) {
  cmsHPROFILE a = ReferenceProfile(from.code), b = ReferenceProfile(to.code);
  cmsHTRANSFORM t =
      cmsCreateTransform(a, from.format, b, to.format, INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_BLACKPOINTCOMPENSATION);
  for (float& v : in) v *= from.scale;
  std::array<float, 4> out{};
  cmsDoTransform(t, in.data(), out.data(), 1);
  cmsDeleteTransform(t);
  cmsCloseProfile(a);
  cmsCloseProfile(b);
  for (float& v : out) v /= to.scale;
  return out;
}

// The last test replaces the application's CMYK profile, so each test starts from a reset
// application and doesn't depend on the order of tests.
class HostColorConversion : public ::testing::Test {
 protected:
  void SetUp() override { host::ResetApp(); }
};

TEST_F(HostColorConversion, MatchesLittleCmsWithinOneUnitForEveryPair) {
  struct Case {
    const Space* from;
    std::array<float, 4> in;
  };
  const Case cases[] = {
      {&kRGB, {1, 0, 0}},
      {&kRGB, {0.2f, 0.6f, 0.9f}},
      {&kRGB, {1, 1, 1}},
      {&kCMYK, {0, 1, 1, 0}},
      {&kCMYK, {0.1f, 0.2f, 0.3f, 0.4f}},
      {&kCMYK, {0, 0, 0, 1}},
      {&kGray, {0.5f}},
      {&kGray, {0}},
      {&kLab, {50, 20, -30}},
      {&kLab, {100, 0, 0}},
  };
  // Ten inputs by four targets give 40 conversions, among them each space to itself.
  const Space* targets[] = {&kGray, &kRGB, &kCMYK, &kLab};
  for (const Case& c : cases) {
    for (const Space* to : targets) {
      std::array<float, 4> out{};
      ASSERT_EQ(Suite()->ConvertColor(c.from->code, c.in.data(), to->code, out.data(), nullptr, nullptr), kNoErr);
      std::array<float, 4> expected = Reference(*c.from, c.in, *to);
      // Both sides are rounded to whole units before they are compared. For RGB, 0.2 is unit 51:
      // an answer of 0.204 rounds to 52 and passes, 0.206 rounds to 53 and fails. All four slots
      // are checked, so those past the target's channels must stay near 0.
      for (size_t i = 0; i < 4; ++i)
        EXPECT_LE(std::abs(std::round(out[i] / to->unit) - std::round(expected[i] / to->unit)), 1)
            << "from " << c.from->code << " to " << to->code << " channel " << i;
    }
  }
}

TEST_F(HostColorConversion, GreyIsLightnessAndResultsAreClamped) {
  const float white[4] = {1};
  float rgb[4];
  int32_t channels = 0;
  ASSERT_EQ(Suite()->ConvertColor(kAIGrayColorSpace, white, kAIRGBColorSpace, rgb, &channels, nullptr), kNoErr);
  EXPECT_EQ(channels, 3);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(rgb[i], 1, 0.002);

  // A saturated Lab colour lies outside sRGB: the result is clamped and says so.
  const float lab[4] = {50, 127, -128};
  // Starts false, so a true afterwards must have been written by the call.
  bool clamped = false;
  ASSERT_EQ(Suite()->ConvertColor(kAILabColorSpace, lab, kAIRGBColorSpace, rgb, nullptr, &clamped), kNoErr);
  EXPECT_TRUE(clamped);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(rgb[i] >= 0 && rgb[i] <= 1);
}

TEST_F(HostColorConversion, RefusesUnknownCodesValuesThatAreNotFiniteAndAMissingProfile) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  const float good[4] = {0.5f, 0.5f, 0.5f, 0.5f};
  float out[4];
  EXPECT_EQ(Suite()->ConvertColor(3, good, kAIRGBColorSpace, out, nullptr, nullptr), kBadParameterErr);
  EXPECT_EQ(Suite()->ConvertColor(kAIRGBColorSpace, good, 5, out, nullptr, nullptr), kBadParameterErr);
  // The second row hides the bad value in the second channel, so a check of the first channel
  // alone would not pass.
  const float notFinite[][4] = {{nan, 0, 0, 0}, {0, inf, 0, 0}};
  for (const float* values : notFinite)
    EXPECT_EQ(Suite()->ConvertColor(kAIRGBColorSpace, values, kAILabColorSpace, out, nullptr, nullptr),
              kBadParameterErr);
  // Values past a space's channels are not read: a grey with rubbish in its second value converts.
  const float grey[4] = {0.5f, nan, nan, nan};
  EXPECT_EQ(Suite()->ConvertColor(kAIGrayColorSpace, grey, kAIRGBColorSpace, out, nullptr, nullptr), kNoErr);

  // The bad path shows up as an error from the conversions, in both directions. RGB to Lab still
  // works, as it needs no CMYK profile.
  host::App().colors.SetCmykProfile("/nonexistent/cmyk.icc");
  EXPECT_EQ(Suite()->ConvertColor(kAIRGBColorSpace, good, kAICMYKColorSpace, out, nullptr, nullptr), kNotFoundErr);
  EXPECT_EQ(Suite()->ConvertColor(kAICMYKColorSpace, good, kAIRGBColorSpace, out, nullptr, nullptr), kNotFoundErr);
  EXPECT_EQ(Suite()->ConvertColor(kAIRGBColorSpace, good, kAILabColorSpace, out, nullptr, nullptr), kNoErr);
}

}  // namespace
