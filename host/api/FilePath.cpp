/*
 * Forwards path questions to the host's file path suite and turns its error codes into exceptions,
 * except in Exists, where a failure is simply a no.
 */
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
  // Tests the suite pointer directly, because Suite() would throw where this method has to answer
  // false.
  if (IsEmpty() || sAIFilePath == nullptr) return false;
  bool exists = false;
  return sAIFilePath->Exists(&fullPath_, resolveLinks, &exists, longPath, isFile) == kNoErr && exists;
}

// Suite() runs before Ask does, so a missing suite throws here even when the path is empty.
UnicodeString FilePath::GetFileNameNoExt() const { return Ask(Suite().GetFileNameNoExt); }

UnicodeString FilePath::GetFileName() const { return Ask(Suite().GetFileName); }

UnicodeString FilePath::GetFileExtension() const { return Ask(Suite().GetFileExtension); }

UnicodeString FilePath::Ask(AIErr (*question)(const UnicodeString*, UnicodeString*)) const {
  UnicodeString answer;
  if (IsEmpty()) return answer;
  Check(question(&fullPath_, &answer));
  return answer;
}

}  // namespace ai
