/*
 * Closes the current document, dropping its changes, and opens a file as a document through the
 * host. A close counts as done only when the host no longer gives a file path for the handle,
 * whatever the close call returned. An open counts as done only when it gave no error and a
 * document handle came back.
 */
#include "SourceDocument.h"

#include "AIDocument.h"
#include "AIDocumentList.h"
#include "FilePath.h"
#include "base/TextHelpers.h"
#include "document/DocumentFiles.h"
#include "document/FileHelpers.h"

namespace {

// A document that survives this many closes is taken to be held by the host for good.
constexpr int kCloseAttempts = 5;
constexpr int32_t kNoOpenDialog = 0;

bool StillOpen(AIDocumentHandle document) {
  ai::UnicodeString file;
  return sAIDocument->GetDocumentFilePath(document, &file) == kNoErr;
}

}  // namespace

bool CloseCurrentDocument() {
  AIDocumentHandle document = nullptr;
  if (sAIDocument->GetDocument(&document) != kNoErr || document == nullptr) return false;
  // Marked unmodified before the close, as the changes are to be dropped, not saved.
  if (sAIDocument->SetDocumentModified(false) != kNoErr) return false;
  for (int attempt = 0; attempt < kCloseAttempts; ++attempt) {
    if (sAIDocumentList->Close(document) != kNoErr) return false;
    if (!StillOpen(document)) return true;
  }
  return false;
}

bool OpenIllustratorFile(const std::string& path, int16_t colorModel) {
  AIDocumentHandle document = nullptr;
  if (ToLower(StringPathExtension(path)) == "aic")
    return OpenCloudDocumentQuietly(path, document) == kNoErr && document != nullptr;
  const ai::UnicodeString file = ai::FilePath(ai::UnicodeString(path), true, false).GetFullPath();
  const int16_t model = colorModel == kDocRGBColor ? kDocRGBColor : kDocCMYKColor;
  const AIErr opened =
      OpenWithoutWarnings([&] { return sAIDocumentList->Open(&file, model, kNoOpenDialog, false, &document); });
  return opened == kNoErr && document != nullptr;
}
