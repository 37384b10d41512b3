// The named board sizes a request can ask for by "template": width and height in points and the
// pixel aspect ratio, as the rows stand (some rows hold their label's numbers the other way round).
#pragma once

#include <string_view>

struct ArtboardPreset {
  std::string_view name;
  double width;
  double height;
  double pixelAspectRatio;
};

// The preset of exactly that name (case-sensitive); null for any other name.
const ArtboardPreset* FindArtboardPreset(std::string_view name);
