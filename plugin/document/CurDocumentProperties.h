// The current document's scale, colour space, saved state and raster effect resolution, as the
// openFile reply carries them. A field the host can't answer is left out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

class CurDocumentProperties {
 public:
  // Reads the current document; never fails (without a document nothing is set).
  CurDocumentProperties();

  // The set fields as an object; null when none is set.
  nlohmann::json WriteJson() const;

 private:
  std::optional<double> scaleFactor_;
  std::optional<std::string> colorSpace_;
  std::optional<bool> isSaved_;
  std::optional<int32_t> rasterEffectResolution_;
};
