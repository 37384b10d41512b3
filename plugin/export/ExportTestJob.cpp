#include "ExportTestJob.h"

#include <nlohmann/json.hpp>

#include "JobFinalPath.h"
#include "PrivateTempFolder.h"
#include "document/FileHelpers.h"

bool ExportTestJob(const nlohmann::json& job, const PrivateTempFolder& tempFolder, std::string& error) {
  JobFinalPath target;
  if (!FindJobFinalPath(job, target, error)) return false;
  const std::string tempPath = tempFolder.NewEmptyFile("zelvoTempFile." + target.format, kOwnerOnly);
  if (tempPath.empty()) {
    error = "Can't create a temp file";
    return false;
  }
  // The export puts its file at the final path as ReplaceFileByCopy does, whatever stands there.
  const bool written = CanReplaceFile(target.finalPath);
  RemoveFile(tempPath);
  if (!written) error = kCantWriteFinalFile;
  return written;
}
