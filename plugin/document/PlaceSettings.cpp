/*
 * Turns the JSON of a place request into settings, in steps that build on each other.
 * ReadFirstKeys supplies the path that ReadContentKeys resolves into a file and its kind. That
 * kind then decides the mode and, in DeriveTextKind, whether the content is text. ReadSeriesKeys
 * comes last because one of its defaults depends on whether the place tag search found art.
 */
#include "PlaceSettings.h"

#include <nlohmann/json.hpp>

#include "Error.h"
#include "FileType.h"
#include "art/AnchorPoints.h"
#include "art/HostFilePaths.h"
#include "art/RequestTagTexts.h"
#include "art/TagNames.h"
#include "base/RequestKeys.h"
#include "document/FileHelpers.h"

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr bool kPlacePathIsNative = true;
constexpr bool kPlacePathKeepsLinks = false;

// A "~/" path expanded to the home folder; the text as given when that does not apply.
std::string ExpandedPath(const std::string& path) {
  std::string expanded;
  return UserPathToAbsPath(path, expanded) ? expanded : path;
}

// A missing file still has a kind: a raster name chooses the image swap, which then reports the
// missing file. A text the host can't make a path of has none.
std::string FileTypeOfMissingFile(const std::string& path) {
  try {
    return FileType(ai::FilePath(ai::UnicodeString(path), kPlacePathIsNative, kPlacePathKeepsLinks));
  } catch (const ai::Error&) {
    // An empty kind is neither "raster" nor "text", so the mode becomes "mask" unless the request
    // names a known one.
    return {};
  }
}

// Modes other than the three known words follow the file: raster files swap images, anything
// else is masked; text can't be swapped into an image.
std::string DerivedMode(std::string mode, const std::string& fileType) {
  // The match is exact: "Image" is not a known word, so with a raster file it becomes "image" by
  // the file's kind, and with other files "mask".
  if (mode != "image" && mode != "bounds" && mode != "mask") mode = fileType == "raster" ? "image" : "mask";
  // Runs after the line above so that it also corrects an "image" the request asked for by name.
  if (mode == "image" && fileType == "text") mode = "mask";
  return mode;
}

}  // namespace

ai::PlaceMethod PlaceMethodFromName(const std::string& name) {
  if (name == "original") return ai::kPlaceUnscaled;
  if (name == "fill") return ai::kPlaceCover;
  if (name == "fit") return ai::kPlaceFitInside;
  // "bounds" as a fitting method means stretching; the mode of the same name is a separate
  // setting.
  if (name == "bounds") return ai::kPlaceStretch;
  return kPlaceOther;
}

void PlaceSettings::ReadFirstKeys(const nlohmann::json& request) {
  if (ExistsInJSON(request, "uid")) uid = request.at("uid").get<std::string>();
  tagSearch = ReadPresent<std::string>(request, "tagSearch", "");
  keepBackground = ReadPresent(request, "keepBackground", false);
  filePath = ReadPresent<std::string>(request, "filePath", "");
  textToPlace = ReadPresent<std::string>(request, "textToPlace", "");
  plainText = ReadPresent(request, "plainText", false);
  outlineText = ReadPresent(request, "outlineText", false);
  fittingMethod = ReadPresent<std::string>(request, "fittingMethod", "");
  if (ExistsInJSON(request, "alignment")) alignment = request.at("alignment").get<std::string>();
  clipping = ReadPresent(request, "clipping", true);
  placeMethod = PlaceMethodFromName(fittingMethod);
  // Only an absent key means centred; a present one, even empty, goes through GetAlignment.
  placeAlignment = alignment ? GetAlignment(*alignment) : ai::kAlignCenter;
}

void PlaceSettings::ResolveFile() {
  // Without a path the file stays invalid and its kind empty.
  if (filePath.empty()) return;
  const std::string expanded = ExpandedPath(filePath);
  fileValid = MakeAIFilePath(expanded, file);
  fileType = fileValid ? FileType(file) : FileTypeOfMissingFile(expanded);
}

void PlaceSettings::ReadContentKeys(const nlohmann::json& request) {
  unite = ReadPresent(request, "unite", false);
  symbolName = ReadPresent<std::string>(request, "symbolName", "");
  // Must come before DerivedMode, which needs the file's kind.
  ResolveFile();
  useBounds = ReadPresent(request, "useBounds", false);
  // Only a default for the next line: "useBounds" true together with "mode" "mask" gives "mask".
  if (useBounds) mode = "bounds";
  mode = ReadPresent(request, "mode", mode);
  placeAsSymbol = ReadPresent(request, "placeAsSymbol", false);
  mode = DerivedMode(mode, fileType);
  SafeReadFromJSON(request, "usePreviewBounds", usePreviewBounds);
  SafeReadFromJSON(request, "addBoundingBox", addBoundingBox);
  SafeReadFromJSON(request, "placeAsTemplate", placeAsTemplate);
  embedRequested = ReadPresent(request, "embed", true);
  tags = ReadTagTexts(request, "tags");
  if (ExistsInJSON(request, "textFeatures")) textFeatures = TextFeatures(request.at("textFeatures"));
  deselectArt = ReadPresent(request, "deselectArt", true);
  symbolWish = !symbolName.empty() || placeAsSymbol;
  // A symbol wish forces embedding, even when the request sets "embed" to false.
  embed = symbolWish || embedRequested;
}

void PlaceSettings::DeriveTextKind() { textKind = fileType == "text" || !textToPlace.empty(); }

void PlaceSettings::ReadPlaceTagSearch(const nlohmann::json& request) {
  SafeReadFromJSON(request, "placeTagSearch", placeTagSearch);
}

void PlaceSettings::ReadSeriesKeys(const nlohmann::json& request, bool originalFound) {
  SafeReadFromJSON(request, "keepOriginal", keepOriginal);
  seriesTag = ReadTagText(request, "seriesTag");
  seriesStart = ReadPresentInt(request, "seriesStart", 1);
  // An explicit "tagOriginal" wins; otherwise the original is tagged exactly when the search found
  // one.
  tagOriginal = ReadPresent(request, "tagOriginal", originalFound);
  SafeReadFromJSON(request, "autoRotate", autoRotate);
  SafeReadFromJSON(request, "rotation", rotationDegrees);
  // Widened to 64 bits before adding, so a start of 2147483647 gives 2147483648 instead of
  // overflowing. A start of 1 gives 2 when the original is tagged, else 1.
  firstSeriesNumber = tagOriginal ? int64_t{seriesStart} + 1 : seriesStart;
  // A request for 90 degrees is stored as about 1.5708.
  rotation = rotationDegrees * kRadiansPerDegree;
}
