#include "ExportTestJob.h"

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "FilePath.h"
#include "JobExpansion.h"
#include "PrivateTempFolder.h"
#include "base/RequestKeys.h"
#include "document/FileHelpers.h"

namespace {

// A file already at the final path stays: it counts as writable when it is a regular file the
// user may write and the folder takes new files (the writer replaces it through a new file).
bool ExistingFileWritable(const std::string& finalPath) {
  return IsRegularFile(finalPath) && access(finalPath.c_str(), W_OK) == 0 && CanCreateFileBeside(finalPath);
}

bool CopyAndRemove(const std::string& tempPath, const std::string& finalPath) {
  if (!FileCopy(tempPath, finalPath)) return false;
  RemoveFile(finalPath);
  return true;
}

}  // namespace

bool ExportTestJob(const nlohmann::json& job, const PrivateTempFolder& tempFolder, std::string& error) {
  const auto folderText = ReadPresent<std::string>(job, "finalFolderPath", "");
  const auto name = ReadPresent<std::string>(job, "finalFileName", "");
  const auto format = ReadPresent<std::string>(job, "fileFormat", "");
  if (folderText.empty() || name.empty() || format.empty()) {
    error = "File path, file name or type not found";
    return false;
  }
  std::string folder = folderText;
  UserPathToAbsPath(folderText, folder);
  if (GetExportFileFormat(job).empty()) {
    error = "File type not supported";
    return false;
  }
  ai::FilePath created;
  if (!CreateNewDirectory(folder, created)) {
    error = "Can't create output directory";
    return false;
  }
  const std::string createdFolder = created.GetFullPath().as_UTF8();
  const std::string finalPath = AddNameToPath(createdFolder, name + "." + format);
  const std::string tempPath = tempFolder.NewEmptyFile("zelvoTempFile." + format, kOwnerOnly);
  if (tempPath.empty()) {
    error = "Can't create a temp file";
    return false;
  }
  const bool written = FileExists(finalPath) ? ExistingFileWritable(finalPath) : CopyAndRemove(tempPath, finalPath);
  RemoveFile(tempPath);
  if (!written) error = "Can't write a file";
  return written;
}
