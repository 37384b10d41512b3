// The operating-system services a plug-in may use, reached through the host so that a run can be
// made repeatable. Each answers false (or an empty text) when the service fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "AITypes.h"

namespace sdk::platform {

bool ReadRandomDevice(const char* device, void* buffer, std::size_t size);
// Microseconds since 1970-01-01T00:00:00Z.
bool CurrentTime(int64_t& microsecondsSinceEpoch);
std::string ComputerName();
std::string UserName();
std::string HomeFolder();
std::string TemporaryFolder();
std::string BundlePath(SPPluginRef self, const char* identifier);

}  // namespace sdk::platform
