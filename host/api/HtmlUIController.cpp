/*
 * Looks up five entry points of the panel library once, in the constructor, and forwards the
 * controller's calls to them. A pointer that was not found stays null, and its call then answers 1
 * without reaching the library.
 */
#include "HtmlUIController.h"

#include "Suites.h"

namespace {

constexpr AIErr kLibraryNotBound = 1;

// The host hands back an untyped address, so the type named by the caller must match the symbol's
// real signature; the cast checks nothing.
template <typename Function>
Function Resolve(const char* symbol) {
  if (sSPBasic == nullptr || sSPBasic->FindLibrarySymbol == nullptr) return nullptr;
  return reinterpret_cast<Function>(sSPBasic->FindLibrarySymbol(kPlugPlugLibrary, symbol));
}

}  // namespace

// The basic suite pointer must be set before a controller is built, since a failed lookup is not
// tried again later.
HtmlUIController::HtmlUIController(const char* extensionId) : fExtensionId(extensionId) {
  fLoadExtension = Resolve<PlugPlugLoadExtensionFn>("PlugPlugLoadExtension");
  fUnloadExtension = Resolve<PlugPlugUnloadExtensionFn>("PlugPlugUnloadExtension");
  fAddEventListener = Resolve<PlugPlugAddEventListenerFn>("PlugPlugAddEventListener");
  fRemoveEventListener = Resolve<PlugPlugRemoveEventListenerFn>("PlugPlugRemoveEventListener");
  fDispatchEvent = Resolve<PlugPlugDispatchEventFn>("PlugPlugDispatchEvent");
}

// Removes no listeners and unloads no extension; those stay separate calls.
HtmlUIController::~HtmlUIController() = default;

AIErr HtmlUIController::LoadExtension() {
  return fLoadExtension ? fLoadExtension(fExtensionId.c_str()) : kLibraryNotBound;
}

AIErr HtmlUIController::UnloadExtension() {
  return fUnloadExtension ? fUnloadExtension(fExtensionId.c_str()) : kLibraryNotBound;
}

AIErr HtmlUIController::AddEventListener(const char* type, csxs::event::EventListenerFn listener, void* context) {
  return fAddEventListener ? fAddEventListener(type, listener, context) : kLibraryNotBound;
}

AIErr HtmlUIController::RemoveEventListener(const char* type, csxs::event::EventListenerFn listener, void* context) {
  return fRemoveEventListener ? fRemoveEventListener(type, listener, context) : kLibraryNotBound;
}

AIErr HtmlUIController::DispatchEvent(const csxs::event::Event& event) {
  return fDispatchEvent ? fDispatchEvent(&event) : kLibraryNotBound;
}
