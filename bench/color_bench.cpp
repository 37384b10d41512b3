// Colour conversion: 100,000 conversions of the colour record through the host against as many
// single-colour LittleCMS transforms done directly, the same pair of spaces (RGB to CMYK). And the
// bare colour walk over 100,000 paths painted with 1,000 colours, with a walker that does nothing:
// the measure for the requests that walk a document's colours.
#include <benchmark/benchmark.h>
#include <lcms2.h>

#include "AIPathStyle.h"
#include "Suites.h"
#include "io/ColorTransforms.h"
#include "io/NativeFormat.h"
#include "painted_document.h"
#include "runtime/Application.h"
#include "runtime/SuiteRegistry.h"
#include "shared_host.h"
#include "styles/PFieldColor.h"

namespace {

constexpr int kConversions = 100000;

void BM_ConvertColorSpace(benchmark::State& state) {
  bench::FreshHost();
  sSPBasic = &host::BasicSuite();
  sdk::AcquireSuites(gImportSuites);
  PFieldColor color;
  color.colorSpace = "RGB";
  PFieldColor out;
  for (auto _ : state) {
    for (int i = 0; i < kConversions; ++i) {
      color.channel_1 = i % 256;
      color.channel_2 = (i / 256) % 256;
      benchmark::DoNotOptimize(color.ConvertColorSpace("CMYK", out));
    }
  }
  sdk::ReleaseSuites(gImportSuites);
}
BENCHMARK(BM_ConvertColorSpace)->Unit(benchmark::kMillisecond);

void BM_DirectLittleCms(benchmark::State& state) {
  cmsHPROFILE rgb = cmsCreate_sRGBProfile();
  cmsHPROFILE cmyk = cmsOpenProfileFromFile(host::kDefaultCmykProfile, "r");
  cmsHTRANSFORM transform = cmsCreateTransform(rgb, TYPE_RGB_FLT, cmyk, TYPE_CMYK_FLT, INTENT_RELATIVE_COLORIMETRIC,
                                               cmsFLAGS_BLACKPOINTCOMPENSATION);
  float in[3] = {0, 0, 0}, out[4];
  for (auto _ : state) {
    for (int i = 0; i < kConversions; ++i) {
      in[0] = float((i % 256) / 255.0);
      in[1] = float(((i / 256) % 256) / 255.0);
      cmsDoTransform(transform, in, out, 1);
      benchmark::DoNotOptimize(out);
    }
  }
  cmsDeleteTransform(transform);
  cmsCloseProfile(rgb);
  cmsCloseProfile(cmyk);
}
BENCHMARK(BM_DirectLittleCms)->Unit(benchmark::kMillisecond);

void EmptyWalker(AIColor*, void*, AIErr* result, bool* changed) {
  *result = kNoErr;
  *changed = false;
}

void BM_BareColourWalk(benchmark::State& state) {
  bench::FreshHost();
  host::App().documents.Adopt(host::io::ReadDocument(bench::PaintedDocument(), "bench.json"));
  sSPBasic = &host::BasicSuite();
  sdk::AcquireSuites(gImportSuites);
  for (auto _ : state) benchmark::DoNotOptimize(sAIPathStyle->WalkColors(nullptr, EmptyWalker, nullptr, 0, nullptr));
  sdk::ReleaseSuites(gImportSuites);
}
BENCHMARK(BM_BareColourWalk)->Unit(benchmark::kMillisecond);

}  // namespace
