// Paths of the platform's file system, as ai::FilePath (FilePath.h) needs them: a full path
// made from text, whether something exists there, and the name of its file.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"
#include "UnicodeString.h"

struct AIFilePathSuite {
  // The full path of the text: made absolute against the working folder and normalised ("." and
  // ".." taken out). `native` says that the text is a path in the platform's own form; this host
  // knows no other form and answers false with kBadParameterErr. With `resolveLinks` symbolic
  // links are replaced by their targets as far as the path exists; without it no link is
  // followed and nothing is asked of the file system. kBadParameterErr for an empty text.
  AIErr (*MakeFullPath)(const ai::UnicodeString* text, bool native, bool resolveLinks, ai::UnicodeString* fullPath);
  // Whether a file or a folder exists at the full path. With `resolveLinks` a link counts by its
  // target (a dangling link does not exist), without it the link itself counts. When it exists,
  // `longPath` (may be null) receives the path with every link resolved and `isFile` (may be
  // null) whether it is anything but a folder.
  AIErr (*Exists)(const ai::UnicodeString* fullPath, bool resolveLinks, bool* exists, ai::UnicodeString* longPath,
                  bool* isFile);
  // The last part of the path without its extension ("report" for "/a/report.pdf", ".profile"
  // for "/a/.profile"); empty for a path that ends in a separator.
  AIErr (*GetFileNameNoExt)(const ai::UnicodeString* fullPath, ai::UnicodeString* name);
  // The last part of the path with its extension ("report.pdf"); empty as above.
  AIErr (*GetFileName)(const ai::UnicodeString* fullPath, ai::UnicodeString* name);
  // The extension of the last part without its dot ("pdf" for "/a/report.pdf"); empty when it has
  // none, also for "/a/.profile" and "/a/report.".
  AIErr (*GetFileExtension)(const ai::UnicodeString* fullPath, ai::UnicodeString* extension);
};

extern const AIFilePathSuite* sAIFilePath;
