// ai::FilePath: a path of the platform's file system, held as its full path text and made and
// asked about through the host's file path suite. A value: copies are independent.
#pragma once

#include "Error.h"
#include "UnicodeString.h"

namespace ai {

class FilePath {
 public:
  // The empty path: no file exists under it.
  FilePath() = default;
  // The full path of the text (see AIFilePathSuite::MakeFullPath for the two flags); throws
  // ai::Error when the host refuses the text or its file path suite is missing.
  FilePath(const UnicodeString& text, bool native, bool resolveLinks);

  // Whether a file or folder exists at the path; a host error counts as no. The outputs, when
  // given, are filled only when it exists (AIFilePathSuite::Exists).
  bool Exists(bool resolveLinks, UnicodeString* longPath = nullptr, bool* isFile = nullptr) const;
  bool IsEmpty() const { return fullPath_.empty(); }
  const UnicodeString& GetFullPath() const { return fullPath_; }
  // The file's name without its extension; empty for the empty path. Throws ai::Error as above.
  UnicodeString GetFileNameNoExt() const;
  // The file's name with its extension, and the extension alone; empty for the empty path. Throw
  // ai::Error as above.
  UnicodeString GetFileName() const;
  UnicodeString GetFileExtension() const;

  friend bool operator==(const FilePath&, const FilePath&) = default;

 private:
  // One of the suite's questions about the path's name; empty for the empty path.
  UnicodeString Ask(AIErr (*question)(const UnicodeString*, UnicodeString*)) const;

  UnicodeString fullPath_;
};

}  // namespace ai
