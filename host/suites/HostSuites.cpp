#include "HostSuites.h"

namespace host {

void RegisterHostSuites(SuiteRegistry& registry) {
  RegisterApplicationSuites(registry);
  RegisterArtSuites(registry);
  RegisterArtPropertySuites(registry);
  RegisterLayerSuites(registry);
  RegisterDocumentSuites(registry);
  RegisterMatchingArtSuites(registry);
  RegisterDictionarySuites(registry);
  RegisterEntrySuites(registry);
  RegisterUndoSuites(registry);
}

}  // namespace host
