// The file an export job writes, found and checked in one way whether the job is written or only
// tested, so that a test answers as the export would.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

// A job whose file can't be written at its final path.
inline constexpr const char* kCantWriteFinalFile = "Can't write a file";

struct JobFinalPath {
  std::string format;
  // The made folder with the component finalFileName + "." + format.
  std::string finalPath;
};

// Reads the job's final folder ("~/" expanded), file name and format, makes the folder and forms
// the final path. False with the sentence of the first check that failed: "File path, file name or
// type not found", "File type not supported", "Unknown file type" (a format not in lower case),
// kCantWriteFinalFile for a name longer than the folder's file system takes, found before any
// folder is made, or "Can't create output directory". A final text or format that is not text throws
// the JSON library's type error.
bool FindJobFinalPath(const nlohmann::json& job, JobFinalPath& found, std::string& error);
