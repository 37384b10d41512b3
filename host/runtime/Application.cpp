/*
 * Keeps the one Application in a function-local static, built at first use, and opens native files
 * into its lists. Documents and swatch libraries are added at each call, while style libraries are
 * opened once per path.
 */
#include "Application.h"

#include <filesystem>
#include <memory>

#include "io/NativeFormat.h"

namespace host {
namespace {

std::unique_ptr<Application>& Instance() {
  static std::unique_ptr<Application> instance = std::make_unique<Application>();
  return instance;
}

}  // namespace

Application& App() { return *Instance(); }

// References taken from the old application dangle after this.
void ResetApp() { Instance() = std::make_unique<Application>(); }

DocumentObject& OpenDocument(const std::string& path) { return App().documents.Adopt(io::ReadDocumentFile(path)); }

SwatchLibraryObject& OpenSwatchLibrary(const std::string& path) {
  auto library = std::make_unique<SwatchLibraryObject>();
  library->document = io::ReadDocumentFile(path);
  library->name = std::filesystem::path(path).stem().string();
  return *App().swatchLibraries.emplace_back(std::move(library));
}

DocumentObject& OpenStyleLibrary(const std::string& path) {
  auto& libraries = App().styleLibraries;
  // The key is the path as given, so two spellings of one file open two libraries.
  if (auto found = libraries.find(path); found != libraries.end()) return *found->second;
  std::unique_ptr<DocumentObject> library = io::ReadDocumentFile(path);
  return *libraries.emplace(path, std::move(library)).first->second;
}

// Compares addresses only, so the handle itself is never dereferenced.
DocumentObject* FindStyleLibrary(const AIDocumentOpaque* library) {
  for (const auto& [path, document] : App().styleLibraries)
    if (document.get() == library) return document.get();
  return nullptr;
}

}  // namespace host
