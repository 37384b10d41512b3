// The placement stage of a barcode request: the drawn group stays at the origin, or fitted
// copies of it go into the target art a tag search found; every barcode left is described in the
// reply by its size, tags and the UUIDs of its parts.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "AITypes.h"
#include "BarcodeRender.h"
#include "art/ArtTrees.h"
#include "export/PaddingData.h"

class BarcodePlacement {
 public:
  // Values of the wrong type keep their defaults; `ok` is set when everything was read.
  BarcodePlacement(const nlohmann::json& request, ArtList targets, const BarcodeRender& render, bool& ok);

  // Writes "rotation", "x", "y" and the "instances" into the reply. With targets the group is
  // replaced by its copies and removed. False for a null group, and when targets were found but
  // no copy could be placed (the group is removed all the same).
  bool Place(AIArtHandle group, nlohmann::json& reply) const;

  // Whether "x" and "y", in points, lie within the geometry limit.
  bool IsPositionWithinLimit() const;

  // An instance entry for the barcode group; false when it can't be completed.
  bool GetBarcodeInfo(AIArtHandle group, nlohmann::json& entry) const;

 private:
  // One copy of the group fitted into the target; null (nothing left) when it can't be made.
  AIArtHandle PlaceCopy(AIArtHandle group, AIArtHandle target) const;

  ArtList targets;
  bool replace = true;
  bool autoRotate = true;
  double rotation = 0;  // degrees
  bool fitToTargetBounds = true;
  double x = 0;         // points, reported only
  double y = 0;         // points, reported only
  PaddingData padding;  // read only: copies fill their targets unpadded
  BarcodeRender::Parts parts;
};

// Clears the selected flag of the art and of everything below it.
void DeselectBarcodeSubtree(AIArtHandle art);
