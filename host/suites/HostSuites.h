// Registration of the suites that have functions. Each area's source registers its own.
#pragma once

namespace host {

class SuiteRegistry;

void RegisterApplicationSuites(SuiteRegistry& registry);

// Calls every registration function above.
void RegisterHostSuites(SuiteRegistry& registry);

}  // namespace host
