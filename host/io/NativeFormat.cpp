#include "NativeFormat.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "AtomicFile.h"
#include "model/Tree.h"

namespace host::io {

std::unique_ptr<DocumentObject> ReadDocumentFile(const std::string& path) {
  if (std::filesystem::is_directory(path)) throw std::runtime_error(path + ": is a directory, not a document");
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) throw std::runtime_error(path + ": cannot be read");
  std::string text(size_t(file.tellg()), '\0');
  file.seekg(0);
  if (!file.read(text.data(), std::streamsize(text.size()))) throw std::runtime_error(path + ": cannot be read");
  auto document = ReadDocument(text, std::filesystem::path(path).filename().string());
  document->filePath = std::filesystem::absolute(path).lexically_normal().string();
  return document;
}

void SaveDocument(const DocumentObject& document, const std::string& path) {
  WriteFileAtomically(path, WriteDocument(document));
}

std::vector<PendingTags> FindPendingTags(DocumentObject& document) {
  std::vector<PendingTags> found;
  ArtObject& root = document.Root();
  for (ArtObject* art = &root; art != nullptr; art = NextInPreOrder(art, &root))
    if (!art->pendingTags.empty()) found.push_back({art, art->pendingTags});
  return found;
}

void ClearPendingTags(DocumentObject& document) {
  for (const PendingTags& pending : FindPendingTags(document)) pending.art->pendingTags.clear();
}

}  // namespace host::io
