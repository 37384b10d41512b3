// How art is fitted into a rectangle: the placement method (scaling) and the placement alignment
// (where the art ends up). Any other value of either type stands for no scaling or no move.
#pragma once

#include <cstdint>

namespace ai {

enum PlaceMethod : int32_t {
  kPlaceUnscaled = 0,
  kPlaceCover = 1,      // proportional, by the larger axis ratio
  kPlaceFitInside = 2,  // proportional, by the smaller axis ratio
  kPlaceStretch = 3,    // each axis by its own ratio
};

// Column (left, middle, right) times 3, plus row (top, middle, bottom).
enum PlaceAlignment : int32_t {
  kAlignTopLeft = 0,
  kAlignMiddleLeft = 1,
  kAlignBottomLeft = 2,
  kAlignTopMiddle = 3,
  kAlignCenter = 4,
  kAlignBottomMiddle = 5,
  kAlignTopRight = 6,
  kAlignMiddleRight = 7,
  kAlignBottomRight = 8,
};

}  // namespace ai
