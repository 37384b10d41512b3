#include "ExportTestJob.h"

#include <nlohmann/json.hpp>

#include "JobFinalPath.h"
#include "PrivateTempFolder.h"
#include "document/FileHelpers.h"

namespace {

// A file already at the final path stays: it counts as writable when it is a regular file and the
// folder takes new files, as the export replaces it through a new file beside it, whatever the
// file's own mode.
bool ExistingFileWritable(const std::string& finalPath) {
  return IsRegularFile(finalPath) && CanCreateFileBeside(finalPath);
}

bool CopyAndRemove(const std::string& tempPath, const std::string& finalPath) {
  if (!FileCopy(tempPath, finalPath)) return false;
  RemoveFile(finalPath);
  return true;
}

}  // namespace

bool ExportTestJob(const nlohmann::json& job, const PrivateTempFolder& tempFolder, std::string& error) {
  JobFinalPath target;
  if (!FindJobFinalPath(job, target, error)) return false;
  const std::string tempPath = tempFolder.NewEmptyFile("zelvoTempFile." + target.format, kOwnerOnly);
  if (tempPath.empty()) {
    error = "Can't create a temp file";
    return false;
  }
  const bool written =
      FileExists(target.finalPath) ? ExistingFileWritable(target.finalPath) : CopyAndRemove(tempPath, target.finalPath);
  RemoveFile(tempPath);
  if (!written) error = kCantWriteFinalFile;
  return written;
}
