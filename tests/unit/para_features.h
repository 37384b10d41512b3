// Paragraph features with a composer and a direction, each assigned or not, for expectations.
#pragma once

#include <optional>

#include "model/text/Story.h"

inline host::ParaFeatures ComposerAndDirection(std::optional<int32_t> composer, std::optional<int32_t> direction) {
  host::ParaFeatures features;
  features.composerEngine = composer;
  features.paragraphDirection = direction;
  return features;
}
