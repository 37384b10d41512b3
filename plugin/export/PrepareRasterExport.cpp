#include "PrepareRasterExport.h"

// The raster preparation is not built yet: every raster job is refused.
bool PrepareRasterExport(nlohmann::json& /*job*/, const ArtList& /*selectedArt*/, AIDoubleRect& /*rasterBounds*/,
                         std::string& error) {
  error = "Can't export a raster file yet";
  return false;
}
