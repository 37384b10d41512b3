#include "ExportJob.h"

#include "core/JsonReaders.h"

// No format writer is built into this version yet: every job that is not a test is refused. The
// job stays a copy: the preparation will write its keys into it.
bool ExportJob(nlohmann::json job,  // NOLINT(performance-unnecessary-value-param)
               const ArtList& /*selectedArt*/, std::string& error) {
  std::string format;
  SafeReadFromJSON(job, "fileFormat", format);
  error = "Can't export a file of type '" + format + "'";
  return false;
}
