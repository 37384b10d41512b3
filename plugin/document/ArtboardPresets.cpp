/*
 * Holds a fixed table of board sizes and looks a row up by exact name. The table is built at
 * compile time and lives as long as the plug-in, so callers may keep the returned pointer and must
 * not free it.
 */
#include "ArtboardPresets.h"

#include <algorithm>
#include <iterator>

namespace {

// Each row fills name, width, height and pixel aspect ratio in the order the struct declares them,
// so reordering those fields would silently swap values. Paper sizes are in points, 72 to the
// inch: A4's 210 mm / 25.4 * 72 gives 595.2756.
constexpr ArtboardPreset kArtboardPresets[] = {
    {"Letter", 612, 792, 1},
    {"Legal", 612, 1008, 1},
    {"Tabloid", 792, 1224, 1},
    {"A4", 595.2756, 841.8898, 1},
    {"A3", 841.8898, 1190.5512, 1},
    {"B5", 498.8976, 708.6614, 1},
    {"B4", 728.5039, 1031.811, 1},
    {"iPhone X", 1125, 2436, 1},
    {"iPhone 8 / 7 / 6 Plus", 1242, 2208, 1},
    {"iPhone 8 / 7 / 6", 750, 1334, 1},
    {"iPad Pro", 2048, 2732, 1},
    {"iPad Retina", 1536, 2048, 1},
    {"iPad", 768, 1024, 1},
    {"Google pixel / Pixel 2", 1080, 1920, 1},
    {"Google pixel XL / Pixel 2 XL", 1440, 2560, 1},
    {"Samsung S8", 1440, 2960, 1},
    {"Surface Pro 4", 1824, 2736, 1},
    {"Surface Pro 3", 1440, 2160, 1},
    {"Apple Watch 42mm", 312, 390, 1},
    {"Apple Watch 38mm", 272, 340, 1},
    {"Nexus 7 (2013)", 1200, 1920, 1},
    {"640 x 480 (VGA)", 640, 480, 1},
    {"800 x 600 (SVGA)", 600, 800, 1},
    {"960 x 560", 960, 560, 1},
    {"1024 x 768 (XGA)", 1024, 768, 1},
    {"1280 x 800", 1280, 800, 1},
    {"NTSC DV", 480, 654, 0.9091},
    {"NTSC DV Widescreen", 480, 873, 1.2121},
    {"NTSC D1", 486, 654, 0.9091},
    {"NTSC D1 Widescreen", 486, 873, 1.2121},
    {"PAL D1 / DV", 576, 788, 1.094},
    {"PAL D1 / DV Widescreen", 576, 1050, 1.4587},
    {"HDV / HDTV 720", 720, 1280, 1},
    {"HDV 1080", 1080, 1920, 1.3333},
    {"DVCPRO HD 720", 720, 1280, 1.3333},
    {"DVCPRO HD 1080", 1080, 1920, 1.5},
    {"HDTV 1080", 1080, 1920, 1},
    {"Cineon Half", 1332, 1828, 1},
    {"Cineon Full", 2664, 3656, 1},
    {"Film(2K)", 1556, 2048, 1},
    {"Film(4K)", 3112, 4096, 1},
};

}  // namespace

const ArtboardPreset* FindArtboardPreset(std::string_view name) {
  // The search runs from the top and stops at the first match, so a second row with the same name
  // would never be found.
  const auto* found = std::find_if(std::begin(kArtboardPresets), std::end(kArtboardPresets),
                                   [&](const ArtboardPreset& preset) { return preset.name == name; });
  return found == std::end(kArtboardPresets) ? nullptr : found;
}
