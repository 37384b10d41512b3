#include "HostSuites.h"

namespace host {

void RegisterHostSuites(SuiteRegistry& registry) {
  RegisterApplicationSuites(registry);
}

}  // namespace host
