// The object-attributes record: what belongs to an art object as a whole rather than to its
// appearance (visibility, lock, selection, clipping and text-wrap state, accumulated rotation,
// name, text-wrap settings, layer, a path's closed and guide flags, note, image map and URL),
// between JSON and art. Every attribute is optional.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "AITypes.h"

struct ObjectAttributes {
  std::optional<bool> hidden;
  std::optional<bool> locked;
  std::optional<bool> selected;
  std::optional<bool> clipping;  // reported, never applied
  std::optional<bool> wrapped;
  std::optional<double> rotation;  // radians; recorded in the art's dictionary, the art not turned
  std::optional<std::string> name;
  std::optional<double> wrapOffset;
  std::optional<bool> wrapInside;
  std::optional<std::string> layer;  // reported, never applied
  std::optional<bool> pixelAligned;  // carried and written only
  std::optional<bool> closed;        // paths only
  std::optional<bool> guides;        // paths only
  std::optional<std::string> note;
  std::optional<std::string> imageMap;  // "Rectangle" or "Polygon"; "None" removes it
  std::optional<std::string> url;

  ObjectAttributes() = default;
  // What the art has; a failing host call leaves its attributes unset.
  explicit ObjectAttributes(AIArtHandle const& art);
  // A value of the wrong JSON type (but a "rotation" that is no number, which is ignored) is the
  // JSON library's type error.
  explicit ObjectAttributes(const nlohmann::json& json);

  // Null when nothing is set.
  nlohmann::json WriteJson() const;
  // Applies what is set; clipping, layer and pixel alignment are never applied. A wrap offset
  // beyond the geometry limit throws GeometryOutOfRange first.
  void AddToObject(AIArtHandle& art) const;
  // Hides or shows the members of a group and then the group; false (nothing changed) for an
  // object without members.
  static bool SetGroupVisibility(AIArtHandle art, bool hidden);
};
