/*
 * Puts a barcode group into the document and describes the result in the reply. The constructor
 * reads the request and converts the position to points; Place then either leaves the group where
 * it is, when there are no targets, or uses it as a pattern, fits a copy to each target and
 * disposes the pattern. GetBarcodeInfo gathers size, tags and UUIDs for each instance, finding the
 * parts by the names their art carries.
 */
#include "BarcodePlacement.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "AIArt.h"
#include "art/ArtBounds.h"
#include "art/ArtKeys.h"
#include "art/LengthUnits.h"
#include "art/LockScopes.h"
#include "art/TagEntries.h"
#include "base/GeometryLimit.h"
#include "base/JsonReaders.h"
#include "base/NestingLimit.h"
#include "document/FitAndRotate.h"
#include "structure/GeometryHelpers.h"
#include "styles/ObjectAttributes.h"

using nlohmann::json;

namespace {

// The reply key of each part's UUID; the outer group has "groupUUID" of its own.
const std::map<std::string, std::string>& PartKeys() {
  static const std::map<std::string, std::string> keys = {{"Symbol", "barArtUUID"},
                                                          {"Background", "backgroundArtUUID"},
                                                          {"Text", "textArtUUID"},
                                                          {"Finder", "finderArtUUID"},
                                                          {"Data", "dataArtUUID"}};
  return keys;
}

// The part whose name the art carries, first in the order of part names; empty when none.
std::string PartOfArt(AIArtHandle art, const BarcodeRender::Parts& parts) {
  const std::optional<std::string> name = ObjectAttributes(art).name;
  if (!name) return "";
  for (const auto& [part, given] : parts)
    if (given.name == *name) return part;
  return "";
}

}  // namespace

BarcodePlacement::BarcodePlacement(const json& request, ArtList found, const BarcodeRender& render, bool& ok)
    : targets(std::move(found)), padding(request, "padding"), parts(render.GetParts()) {
  SafeReadFromJSON(request, "replace", replace);
  SafeReadFromJSON(request, "autoRotate", autoRotate);
  SafeReadFromJSON(request, "rotation", rotation);
  SafeReadFromJSON(request, "fitToTargetBounds", fitToTargetBounds);
  std::string unit;
  SafeReadFromJSON(request, "unit", unit);
  SafeReadFromJSON(request, "x", x);
  SafeReadFromJSON(request, "y", y);
  // Converted only once both the number and its unit are read; from here on x and y are points,
  // which is what IsPositionWithinLimit and the reply use.
  x = LenUnitsToPoints(x, unit);
  y = LenUnitsToPoints(y, unit);
  ok = true;
}

bool BarcodePlacement::IsPositionWithinLimit() const { return IsWithinLimit(x) && IsWithinLimit(y); }

AIArtHandle BarcodePlacement::PlaceCopy(AIArtHandle group, AIArtHandle target) const {
  AIArtHandle copy = nullptr;
  if (RefuseTooDeep(sAIArt->DuplicateArt(group, kPlaceAbove, target, &copy)) != kNoErr || copy == nullptr)
    return nullptr;
  const ai::PlaceMethod method = fitToTargetBounds ? ai::kPlaceFitInside : ai::kPlaceUnscaled;
  // Divided before it is multiplied: any finite number of degrees is a finite angle.
  if (!FitAndRotate(copy, target, autoRotate, DegreesToRadians(rotation), method, ai::kAlignCenter, false)) {
    // A copy that could not be fitted is removed, so a failed target keeps its art and gains
    // nothing.
    sAIArt->DisposeArt(copy);
    return nullptr;
  }
  return copy;
}

bool BarcodePlacement::Place(AIArtHandle group, json& reply) const {
  if (group == nullptr) return false;
  reply["rotation"] = rotation;
  reply["x"] = x;
  reply["y"] = y;
  // Held in a named variable so that it lasts until Place returns, past all the copying and
  // disposing below.
  UnlockUnhideLayersSublayers unlocked;
  json instances = json::array();
  if (targets.empty()) {
    // An entry that could not be completed is dropped, but the placing still counts as done.
    if (json entry; GetBarcodeInfo(group, entry)) instances.push_back(entry);
    DeselectBarcodeSubtree(group);
    if (!instances.empty()) reply["instances"] = instances;
    return true;
  }
  bool placed = false;
  for (AIArtHandle target : targets) {
    AIArtHandle copy = PlaceCopy(group, target);
    if (copy == nullptr) continue;
    placed = true;
    // The target's tags must be read before `replace` disposes it on the next line.
    WriteTags(copy, ReadTags(target));
    if (replace) sAIArt->DisposeArt(target);
    DeselectBarcodeSubtree(copy);
    if (json entry; GetBarcodeInfo(copy, entry)) instances.push_back(entry);
  }
  // The pattern goes even when no target took a copy; one success among several targets is enough
  // for true.
  sAIArt->DisposeArt(group);
  if (!instances.empty()) reply["instances"] = instances;
  if (!placed) reply["error"] = "Can't place the barcode into any target";
  return placed;
}

bool BarcodePlacement::GetBarcodeInfo(AIArtHandle group, json& entry) const {
  const std::optional<AIRealRect> bounds = ReadArtBounds(group, false);
  if (!bounds) return false;
  entry["barcodeSizePoints"] = {{"width", std::fabs(bounds->left - bounds->right)},
                                {"height", std::fabs(bounds->top - bounds->bottom)}};
  if (const TagSet tags = ReadTags(group); !tags.empty()) entry["groupTags"] = tags;
  const std::string uuid = ArtUUID(group);
  if (uuid.empty()) return false;
  entry["groupUUID"] = uuid;
  AIArtHandle child = nullptr;
  if (sAIArt->GetArtFirstChild(group, &child) != kNoErr || child == nullptr) return false;
  while (child != nullptr) {
    const std::string part = PartOfArt(child, parts);
    // Art without a known part name yields an empty part, which has no key, so it is passed over;
    // so is a part missing from PartKeys.
    if (const auto key = PartKeys().find(part); key != PartKeys().end()) entry[key->second] = ArtUUID(child);
    if (sAIArt->GetArtSibling(child, &child) != kNoErr) return false;
  }
  return true;
}

// Clears the selection from the leaves up; a failing sibling call ends the loop, yet the art
// itself is still deselected.
void DeselectBarcodeSubtree(AIArtHandle art) {
  if (art == nullptr) return;
  AIArtHandle child = nullptr;
  for (AIErr err = sAIArt->GetArtFirstChild(art, &child); err == kNoErr && child != nullptr;
       err = sAIArt->GetArtSibling(child, &child))
    DeselectBarcodeSubtree(child);
  sAIArt->SetArtUserAttr(art, kArtSelected, 0);
}
