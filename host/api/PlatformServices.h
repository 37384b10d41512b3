// The operating-system services a plug-in uses (random device, clock, names and folders), served
// by the host so that a run can be made repeatable.
#pragma once

#include <cstddef>

#include "AITypes.h"
#include "SuiteIds.h"

// Texts are written into the caller's buffer, UTF-8, always zero-terminated; an answer that does
// not fit fails with kBadParameterErr.
struct PlatformServicesSuite {
  // Reads size bytes from the named random device.
  AIErr (*ReadRandomDevice)(const char* device, void* buffer, std::size_t size);
  // Microseconds since 1970-01-01T00:00:00Z.
  AIErr (*GetCurrentTime)(int64_t* microseconds);
  AIErr (*GetComputerName)(char* buffer, std::size_t size);
  AIErr (*GetUserName)(char* buffer, std::size_t size);
  AIErr (*GetHomeFolder)(char* buffer, std::size_t size);
  AIErr (*GetTemporaryFolder)(char* buffer, std::size_t size);
  // The folder the plug-in's bundle with this identifier was loaded from.
  AIErr (*GetBundlePath)(SPPluginRef self, const char* identifier, char* buffer, std::size_t size);
};

extern const PlatformServicesSuite* sPlatformServices;
