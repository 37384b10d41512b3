/*
 * Holds the one Application, made on first use; ResetApp destroys it for a new one, ending earlier
 * App() references.
 */
#include "Application.h"

#include <memory>

namespace host {
namespace {

std::unique_ptr<Application>& Instance() {
  static std::unique_ptr<Application> instance = std::make_unique<Application>();
  return instance;
}

}  // namespace

Application& App() { return *Instance(); }

void ResetApp() { Instance() = std::make_unique<Application>(); }

}  // namespace host
