// A folder of the system's temporary folder that only this user can enter, made for one export
// run and removed with everything in it when the run ends. Files in it are created exclusively
// (WriteNewFile), so that no other program's file or link can stand in for one.
#pragma once

#include <string>

#include <sys/types.h>

class PrivateTempFolder {
 public:
  // Makes the folder; Path() is empty when that failed.
  PrivateTempFolder();
  ~PrivateTempFolder();
  PrivateTempFolder(const PrivateTempFolder&) = delete;
  PrivateTempFolder& operator=(const PrivateTempFolder&) = delete;

  const std::string& Path() const { return path_; }
  // The path of a new empty file of the name in the folder, with the permission bits of `mode`.
  // A file an earlier job of the run left under the name (a failed job's) is removed first.
  // Empty when the folder is missing or the file can't be made.
  std::string NewEmptyFile(const std::string& name, mode_t mode) const;

 private:
  std::string path_;
};
