#include "Application.h"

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

}  // namespace host
