#include "FilePath.h"

#include "AIFilePath.h"

namespace ai {
namespace {

const AIFilePathSuite& Suite() {
  if (sAIFilePath == nullptr) throw Error(kSuiteNotFoundErr);
  return *sAIFilePath;
}

void Check(AIErr error) {
  if (error != kNoErr) throw Error(error);
}

}  // namespace

FilePath::FilePath(const UnicodeString& text, bool native, bool resolveLinks) {
  Check(Suite().MakeFullPath(&text, native, resolveLinks, &fullPath_));
}

bool FilePath::Exists(bool resolveLinks, UnicodeString* longPath, bool* isFile) const {
  if (IsEmpty() || sAIFilePath == nullptr) return false;
  bool exists = false;
  return sAIFilePath->Exists(&fullPath_, resolveLinks, &exists, longPath, isFile) == kNoErr && exists;
}

UnicodeString FilePath::GetFileNameNoExt() const {
  UnicodeString name;
  if (IsEmpty()) return name;
  Check(Suite().GetFileNameNoExt(&fullPath_, &name));
  return name;
}

}  // namespace ai
