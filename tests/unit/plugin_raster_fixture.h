// PluginFolderTest with what raster files need: a plug-in object behind the global pointer, the
// application context suite (the host writes PSD and TIFF files inside a context of the
// plug-in's own), a check that no context is left open, and PNG files decoded to RGBA pixels.
#pragma once

#include <lodepng.h>

#include <string>
#include <vector>

#include "AIAppContext.h"
#include "base/TolvUtilsPlugin.h"
#include "plugin_file_path_fixture.h"

class PluginRasterTest : public PluginFolderTest {
 protected:
  void SetUp() override {
    PluginFolderTest::SetUp();
    ASSERT_EQ(sSPBasic->AcquireSuite(kAIAppContextSuite.name, kAIAppContextSuite.version,
                                     reinterpret_cast<const void**>(&sAIAppContext)),
              kNoErr);
    gPlugin = &plugin_;
  }
  void TearDown() override {
    EXPECT_EQ(host::App().contexts.size(), 0u) << "a context left open";
    gPlugin = nullptr;
    sAIAppContext = nullptr;
    PluginFolderTest::TearDown();
  }

  TolvUtilsPlugin plugin_{nullptr};
};

struct DecodedPng {
  std::vector<unsigned char> pixels;  // RGBA
  unsigned width = 0;
  unsigned height = 0;

  std::vector<int> At(unsigned x, unsigned y) const {
    const size_t at = (static_cast<size_t>(y) * width + x) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
  }
};

inline DecodedPng DecodePng(const std::string& path) {
  DecodedPng png;
  EXPECT_EQ(lodepng::decode(png.pixels, png.width, png.height, path), 0u) << path;
  return png;
}
