#include "JobFinalPath.h"

#include <nlohmann/json.hpp>

#include "FilePath.h"
#include "JobExpansion.h"
#include "base/RequestKeys.h"
#include "base/TextHelpers.h"
#include "document/FileHelpers.h"

using nlohmann::json;

namespace {

// The job's format and its final folder and file-name texts ("~/" expanded); false with the
// sentence of the first check that failed.
bool ReadFinalTexts(const json& job, std::string& format, std::string& folder, std::string& name, std::string& error) {
  const auto folderText = ReadPresent<std::string>(job, "finalFolderPath", "");
  name = ReadPresent<std::string>(job, "finalFileName", "");
  format = ReadPresent<std::string>(job, "fileFormat", "");
  if (!job.is_object() || folderText.empty() || name.empty() || format.empty()) {
    error = "File path, file name or type not found";
    return false;
  }
  folder = folderText;
  UserPathToAbsPath(folderText, folder);
  if (GetExportFileFormat(job).empty()) {
    error = "File type not supported";
    return false;
  }
  if (ToLower(format) != format) {
    error = "Unknown file type";
    return false;
  }
  return true;
}

}  // namespace

bool FindJobFinalPath(const json& job, JobFinalPath& found, std::string& error) {
  std::string folder;
  std::string name;
  if (!ReadFinalTexts(job, found.format, folder, name, error)) return false;
  const std::string fileName = name + "." + found.format;
  // A name its volume can't take is refused before any folder is made for it.
  if (!NameFitsItsFolder(folder + "/" + fileName)) {
    error = kCantWriteFinalFile;
    return false;
  }
  ai::FilePath created;
  if (!CreateNewDirectory(folder, created)) {
    error = "Can't create output directory";
    return false;
  }
  found.finalPath = AddNameToPath(created.GetFullPath().as_UTF8(), fileName);
  return true;
}
