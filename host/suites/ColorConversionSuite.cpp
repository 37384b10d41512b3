// "AI Color Conversion Suite": the application's colour converter (io/ColorTransforms.h).
#include <algorithm>

#include "AIColorConversion.h"
#include "HostSuites.h"
#include "runtime/Application.h"

namespace host {
namespace {

// Values of a space; unknown codes read three, and the converter refuses them.
size_t ChannelsOf(int32_t code) { return code == kGrayCode ? 1 : code == kCMYKCode ? 4 : 3; }

AIErr ConvertColor(int32_t from, const float* in, int32_t to, float* out, int32_t* channels, bool* clamped) {
  if (AIErr err = Fault(kAIColorConversionSuite.name, "ConvertColor")) return err;
  if (in == nullptr || out == nullptr) return kBadParameterErr;
  std::array<float, 4> values{}, result{};
  std::copy_n(in, ChannelsOf(from), values.begin());
  if (AIErr err = App().colors.Convert(from, values, to, result, clamped)) return err;
  std::copy(result.begin(), result.end(), out);
  if (channels != nullptr) *channels = int32_t(ChannelsOf(to));
  return kNoErr;
}

const AIColorConversionSuite kColorConversionSuite = {ConvertColor};

}  // namespace

void RegisterColorConversionSuites(SuiteRegistry& registry) {
  registry.Register(kAIColorConversionSuite, &kColorConversionSuite);
}

}  // namespace host
