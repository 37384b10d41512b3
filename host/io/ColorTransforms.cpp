/*
 * Converts single colours between grey, RGB, CMYK and Lab through LittleCMS. Convert checks the
 * codes and values, gets the transform for the pair from TransformFor, and scales and clamps
 * around the library call. Transforms are built on first use and kept in transforms_; a new CMYK
 * profile clears them all, since those made with the old one would no longer fit.
 */
#include "ColorTransforms.h"

#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace host {
namespace {

struct SpaceInfo {
  int32_t code;
  cmsUInt32Number format;
  size_t channels;
  // LittleCMS's floating-point scale of the space against the host's values (CMYK in percent).
  float scale;
  std::array<float, 4> low, high;  // the host's range of each channel
};

constexpr SpaceInfo kSpaces[] = {
    {kGrayCode, TYPE_GRAY_FLT, 1, 1, {0}, {1}},
    {kRGBCode, TYPE_RGB_FLT, 3, 1, {0, 0, 0}, {1, 1, 1}},
    {kCMYKCode, TYPE_CMYK_FLT, 4, 100, {0, 0, 0, 0}, {1, 1, 1, 1}},
    {kLabCode, TYPE_Lab_FLT, 3, 1, {0, -128, -128}, {100, 127, 127}},
};

const SpaceInfo* SpaceOf(int32_t code) {
  for (const SpaceInfo& space : kSpaces)
    if (space.code == code) return &space;
  return nullptr;
}

// The caller closes the profile. The curve can be freed at once, as the profile keeps its own
// copy.
cmsHPROFILE GrayProfile() {
  // The sRGB tone curve, so that a grey value is the lightness an RGB grey of that value has.
  const cmsFloat64Number srgb[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
  cmsToneCurve* curve = cmsBuildParametricToneCurve(nullptr, 4, srgb);
  cmsHPROFILE profile = cmsCreateGrayProfile(cmsD50_xyY(), curve);
  cmsFreeToneCurve(curve);
  return profile;
}

// Sets the flag but never clears it, so one flag gathers the result over all channels of a colour.
float Clamp(float value, const SpaceInfo& space, size_t channel, bool* clamped) {
  float kept = std::clamp(value, space.low[channel], space.high[channel]);
  if (kept != value && clamped != nullptr) *clamped = true;
  return kept;
}

}  // namespace

// Owns the LittleCMS transform; never copied, so the handle is deleted once.
struct ColorConverter::Transform {
  explicit Transform(cmsHTRANSFORM made) : handle(made) {}
  ~Transform() { cmsDeleteTransform(handle); }
  cmsHTRANSFORM handle;
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
};

ColorConverter::ColorConverter(std::string cmykProfile) : cmykProfile_(std::move(cmykProfile)) {}
// Defaulted here, where Transform is complete, as deleting the kept transforms needs.
ColorConverter::~ColorConverter() = default;

void ColorConverter::SetCmykProfile(std::string path) {
  cmykProfile_ = std::move(path);
  // Lets a failure to read the new path be reported again.
  missingReported_ = false;
  transforms_.clear();
}

// The caller owns the handle and closes it. Any code but the three below means the CMYK file;
// Convert lets no unknown code get this far.
void* ColorConverter::Profile(int32_t code) {
  switch (code) {
    case kGrayCode: return GrayProfile();
    case kRGBCode: return cmsCreate_sRGBProfile();
    case kLabCode: return cmsCreateLab4Profile(nullptr);
    default: break;
  }
  cmsHPROFILE profile = cmsOpenProfileFromFile(cmykProfile_.c_str(), "r");
  if (profile == nullptr && !missingReported_) {
    std::cerr << "tolv-host: can't read the CMYK profile " << cmykProfile_ << "\n";
    missingReported_ = true;
  }
  return profile;
}

ColorConverter::Transform* ColorConverter::TransformFor(int32_t from, int32_t to) {
  // The key is ordered: RGB to CMYK and CMYK to RGB are two transforms.
  auto found = transforms_.find({from, to});
  if (found != transforms_.end()) return found->second.get();
  cmsHPROFILE in = Profile(from);
  cmsHPROFILE out = Profile(to);
  cmsHTRANSFORM handle = nullptr;
  if (in != nullptr && out != nullptr)
    handle = cmsCreateTransform(in, SpaceOf(from)->format, out, SpaceOf(to)->format, INTENT_RELATIVE_COLORIMETRIC,
                                cmsFLAGS_BLACKPOINTCOMPENSATION);
  // A finished transform no longer needs its profiles, and a failed one must not leak them.
  if (in != nullptr) cmsCloseProfile(in);
  if (out != nullptr) cmsCloseProfile(out);
  // A failure isn't stored, so the next call tries the profiles again.
  if (handle == nullptr) return nullptr;
  return (transforms_[{from, to}] = std::make_unique<Transform>(handle)).get();
}

AIErr ColorConverter::Convert(int32_t from, const std::array<float, 4>& in, int32_t to, std::array<float, 4>& out,
                              bool* clamped) {
  const SpaceInfo* source = SpaceOf(from);
  const SpaceInfo* target = SpaceOf(to);
  if (source == nullptr || target == nullptr) return kBadParameterErr;
  // Looks only at the channels the space has: for a grey, the other three may hold anything.
  if (!std::all_of(in.begin(), in.begin() + source->channels, [](float v) { return std::isfinite(v); }))
    return kBadParameterErr;
  Transform* transform = TransformFor(from, to);
  if (transform == nullptr) return kNotFoundErr;
  std::array<float, 4> scaledIn{}, scaledOut{};
  // A CMYK value of 0.5 goes in as 50, and a 50 that comes out is divided back to 0.5.
  for (size_t i = 0; i < source->channels; ++i) scaledIn[i] = in[i] * source->scale;
  cmsDoTransform(transform->handle, scaledIn.data(), scaledOut.data(), 1);
  if (clamped != nullptr) *clamped = false;
  // Unused channels become 0. The input has been read by now, so in and out may be the same array;
  // the error returns above leave out and the flag as they were.
  out = {};
  for (size_t i = 0; i < target->channels; ++i) out[i] = Clamp(scaledOut[i] / target->scale, *target, i, clamped);
  return kNoErr;
}

}  // namespace host
