// A folder of the system's temporary folder that only this user can enter, made for one export
// run and removed with everything in it when the run ends. Files in it are created exclusively
// (WriteNewFile), so that no other program's file or link can stand in for one.
#pragma once

#include <string>

class PrivateTempFolder {
 public:
  // Makes the folder; Path() is empty when that failed.
  PrivateTempFolder();
  ~PrivateTempFolder();
  PrivateTempFolder(const PrivateTempFolder&) = delete;
  PrivateTempFolder& operator=(const PrivateTempFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};
