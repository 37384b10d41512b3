/*
 * Moves documents between files and memory, and finds or clears the tags still waiting on their
 * art. Reading refuses what is not a regular file, then parses from the stream; saving passes each
 * written piece to an AtomicFile and commits once all are written.
 */
#include "NativeFormat.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "AtomicFile.h"
#include "model/Tree.h"

namespace host::io {

std::unique_ptr<DocumentObject> ReadDocumentFile(const std::string& path) {
  // Opening a FIFO or a device would wait for a writer or read without end.
  const std::filesystem::file_status status = std::filesystem::status(path);
  if (std::filesystem::is_directory(status)) throw std::runtime_error(path + ": is a directory, not a document");
  // A missing path passes this test and fails at the open below.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    throw std::runtime_error(path + ": is not a regular file, not a document");
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(path + ": cannot be read");
  // Streamed: a large document's text is never held whole beside the document built from it.
  std::unique_ptr<DocumentObject> document;
  try {
    document = ReadDocument(file, std::filesystem::path(path).filename().string());
  } catch (const std::runtime_error&) {
    // A failed read can look like broken JSON to the parser, so the stream's own failure replaces
    // its message.
    if (file.bad()) throw std::runtime_error(path + ": cannot be read");
    throw;
  }
  document->filePath = std::filesystem::absolute(path).lexically_normal().string();
  return document;
}

void SaveDocument(const DocumentObject& document, const std::string& path) {
  AtomicFile file(path);
  WriteDocument(document, [&file](std::string_view text) { file.Write(text); });
  file.Commit();
}

std::vector<PendingTags> FindPendingTags(DocumentObject& document) {
  std::vector<PendingTags> found;
  ArtObject& root = document.Root();
  for (ArtObject* art = &root; art != nullptr; art = NextInPreOrder(art, &root))
    if (!art->Extras().pendingTags.empty()) found.push_back({art, art->Extras().pendingTags});
  return found;
}

void ClearPendingTags(DocumentObject& document) {
  // The list holds copies of the tags, so clearing the art's own leaves the loop undisturbed.
  for (const PendingTags& pending : FindPendingTags(document)) pending.art->EditExtras().pendingTags.clear();
}

}  // namespace host::io
