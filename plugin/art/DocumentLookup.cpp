/*
 * Finds an open document by list index or, failing that, by comparing full file paths.
 */
#include "DocumentLookup.h"

#include "AIDocument.h"
#include "AIDocumentList.h"
#include "HostFilePaths.h"

namespace {

// The count starts at 0, so a host call that fails without writing it reads as no open documents.
int32_t OpenDocumentCount() {
  int32_t count = 0;
  sAIDocumentList->Count(&count);
  return count;
}

AIDocumentHandle NthDocument(int32_t index) {
  AIDocumentHandle document = nullptr;
  sAIDocumentList->GetNthDocument(index, &document);
  return document;
}

// The full path of the file the text names, or the text itself when no file exists under it.
std::string WantedFilePath(const std::string& path) {
  ai::FilePath file;
  return MakeAIFilePath(path, file) ? file.GetFullPath().as_UTF8() : path;
}

}  // namespace

// An index in range wins and the path is then ignored. With three documents open, 0 to 2 pick by
// place, while -1 or 3 falls through to the path.
AIDocumentHandle GetDocument(int index, const std::string& path) {
  const int32_t count = OpenDocumentCount();
  if (index >= 0 && index < count) return NthDocument(index);
  if (path.empty()) return nullptr;
  const std::string wanted = WantedFilePath(path);
  for (int32_t i = 0; i < count; ++i) {
    AIDocumentHandle document = NthDocument(i);
    ai::UnicodeString file;
    // A document whose path can't be read is skipped, so later ones are still compared.
    if (document == nullptr || sAIDocument->GetDocumentFilePath(document, &file) != kNoErr) continue;
    if (file.as_UTF8() == wanted) return document;
  }
  return nullptr;
}
