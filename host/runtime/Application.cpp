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

void ResetApp() { Instance() = std::make_unique<Application>(); }

DocumentObject& OpenDocument(const std::string& path) { return App().documents.Adopt(io::ReadDocumentFile(path)); }

SwatchLibraryObject& OpenSwatchLibrary(const std::string& path) {
  auto library = std::make_unique<SwatchLibraryObject>();
  library->document = io::ReadDocumentFile(path);
  library->name = std::filesystem::path(path).stem().string();
  return *App().swatchLibraries.emplace_back(std::move(library));
}

}  // namespace host
