// Colour conversion between the host's process colour spaces, on LittleCMS: grey (the sRGB tone
// curve, value = lightness), built-in sRGB, built-in Lab D50 and a CMYK profile file. Relative
// colorimetric with black-point compensation, in floating point. Each pair's transform is made on
// first use and kept for the life of the converter.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "AITypes.h"

namespace host {

// The host's colour-space codes.
enum ColorSpaceCode : int32_t { kGrayCode = 1, kRGBCode = 2, kCMYKCode = 4, kLabCode = 7 };

// Debian's Ghostscript CMYK profile.
inline constexpr const char* kDefaultCmykProfile = "/usr/share/color/icc/ghostscript/default_cmyk.icc";

class ColorConverter {
 public:
  explicit ColorConverter(std::string cmykProfile = kDefaultCmykProfile);
  ~ColorConverter();
  ColorConverter(const ColorConverter&) = delete;
  ColorConverter& operator=(const ColorConverter&) = delete;

  // Values as the host hands them: grey, RGB and CMYK from 0 to 1, Lab as plain numbers. The
  // result is clamped to the range of its space; `clamped` tells whether that changed anything.
  // kBadParameterErr for an unknown code or a value that is not finite; kNotFoundErr when a
  // conversion needs the CMYK profile and it can't be read (named once on standard error).
  AIErr Convert(int32_t from, const std::array<float, 4>& in, int32_t to, std::array<float, 4>& out, bool* clamped);

  // Where the CMYK profile is read from; transforms made with the previous one are dropped.
  void SetCmykProfile(std::string path);

 private:
  struct Transform;
  Transform* TransformFor(int32_t from, int32_t to);
  void* Profile(int32_t code);

  std::string cmykProfile_;
  bool missingReported_ = false;
  std::map<std::pair<int32_t, int32_t>, std::unique_ptr<Transform>> transforms_;
};

}  // namespace host
