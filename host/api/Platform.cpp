/*
 * Answers operating-system questions by fetching the host's service suite anew for each call, so
 * no suite pointer is kept here. A missing basic suite, a refused acquire and an error code from
 * the service all end in the same false or empty text.
 */
#include "Platform.h"

#include "PlatformServices.h"
#include "Suites.h"

namespace sdk::platform {
namespace {

const PlatformServicesSuite* Services() {
  const void* suite = nullptr;
  if (sSPBasic == nullptr ||
      sSPBasic->AcquireSuite(kPlatformServicesSuite.name, kPlatformServicesSuite.version, &suite) != kNoErr)
    return nullptr;
  // The suite lives as long as the host; the reference need not be held.
  sSPBasic->ReleaseSuite(kPlatformServicesSuite.name, kPlatformServicesSuite.version);
  return static_cast<const PlatformServicesSuite*>(suite);
}

using TextCall = AIErr (*PlatformServicesSuite::*)(char* buffer, std::size_t size);

// The member pointer picks one of the suite's four text calls that share a signature, so the
// buffer and the failure rule are written once.
std::string Text(TextCall call) {
  const PlatformServicesSuite* services = Services();
  // The limit includes the closing zero. The suite refuses a text that does not fit, so a longer
  // one comes back empty rather than cut.
  char buffer[4096];
  if (services == nullptr || (services->*call)(buffer, sizeof buffer) != kNoErr) return "";
  return buffer;
}

}  // namespace

bool ReadRandomDevice(const char* device, void* buffer, std::size_t size) {
  const PlatformServicesSuite* services = Services();
  return services && services->ReadRandomDevice(device, buffer, size) == kNoErr;
}

bool CurrentTime(int64_t& microsecondsSinceEpoch) {
  const PlatformServicesSuite* services = Services();
  return services && services->GetCurrentTime(&microsecondsSinceEpoch) == kNoErr;
}

std::string ComputerName() { return Text(&PlatformServicesSuite::GetComputerName); }
std::string UserName() { return Text(&PlatformServicesSuite::GetUserName); }
std::string HomeFolder() { return Text(&PlatformServicesSuite::GetHomeFolder); }
std::string TemporaryFolder() { return Text(&PlatformServicesSuite::GetTemporaryFolder); }

// Repeats the buffer handling of Text because this call takes two more arguments and does not
// match TextCall.
std::string BundlePath(SPPluginRef self, const char* identifier) {
  const PlatformServicesSuite* services = Services();
  char buffer[4096];
  if (services == nullptr || services->GetBundlePath(self, identifier, buffer, sizeof buffer) != kNoErr) return "";
  return buffer;
}

}  // namespace sdk::platform
