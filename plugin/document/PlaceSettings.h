// The settings of the place request: every request key and the values derived from them. The
// request reads the keys in steps (a container search that fails ends it before the later keys
// are read), so reading is split into those steps, each called once, in order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "FilePath.h"
#include "PlaceOptions.h"
#include "art/TagEntries.h"
#include "styles/TextFeatures.h"

// Place methods by their "fittingMethod" words. Fitting treats kPlaceOther like kPlaceUnscaled
// (no scaling); the image swap hands the number to the host as it is.
inline constexpr ai::PlaceMethod kPlaceOther = static_cast<ai::PlaceMethod>(4);

struct PlaceSettings {
  // Request keys. Direct keys throw the JSON library's type error when present with another type;
  // lenient ones (usePreviewBounds, addBoundingBox, placeAsTemplate and the keys of ReadSeries
  // except seriesTag, seriesStart and tagOriginal, and placeTagSearch) count as absent then.
  std::optional<std::string> uid;
  std::string tagSearch;
  bool keepBackground = false;
  std::string filePath;
  std::string textToPlace;
  bool plainText = false;
  bool outlineText = false;
  std::string fittingMethod;
  std::optional<std::string> alignment;
  bool clipping = true;
  bool unite = false;
  std::string symbolName;
  bool useBounds = false;
  std::string mode;  // "image", "mask" or "bounds" once derived
  bool placeAsSymbol = false;
  bool usePreviewBounds = true;
  bool addBoundingBox = false;
  bool placeAsTemplate = false;
  bool embedRequested = true;  // the "embed" key
  TagSet tags;
  TextFeatures textFeatures;
  bool deselectArt = true;
  std::string placeTagSearch;
  bool keepOriginal = true;
  std::string seriesTag;
  int32_t seriesStart = 1;
  bool tagOriginal = false;
  bool autoRotate = true;
  double rotationDegrees = 0;

  // Derived values.
  ai::PlaceMethod placeMethod = kPlaceOther;
  ai::PlaceAlignment placeAlignment = ai::kAlignCenter;
  ai::FilePath file;       // set only when the file exists
  bool fileValid = false;  // the file exists (as written, lower-cased or upper-cased)
  std::string fileType;    // FileType of the file, also of a missing one; empty without a path
  bool textKind = false;   // the content is text: a text file or "textToPlace"
  bool symbolWish = false;
  bool embed = true;
  int64_t firstSeriesNumber = 1;
  double rotation = 0;  // radians

  // Keys "uid" to "clipping", the place method and alignment.
  void ReadFirstKeys(const nlohmann::json& request);
  // "unite", "symbolName", the file, "useBounds" to "placeAsSymbol", the mode, "usePreviewBounds"
  // to "deselectArt", the symbol wish and the embed switch. Throws as MakeAIFilePath throws.
  void ReadContentKeys(const nlohmann::json& request);
  // The text kind; needs the file.
  void DeriveTextKind();
  // The file of "filePath" ("~/" expanded), whether it exists, and its kind.
  void ResolveFile();
  // "placeTagSearch" alone, read before its search.
  void ReadPlaceTagSearch(const nlohmann::json& request);
  // "keepOriginal" to "rotation", the first series number and the rotation in radians.
  // `originalFound`: the place tag search found art, which makes "tagOriginal" default to true.
  void ReadSeriesKeys(const nlohmann::json& request, bool originalFound);
};

// The place method of a "fittingMethod" word (exact, case-sensitive); kPlaceOther for any other.
ai::PlaceMethod PlaceMethodFromName(const std::string& name);
