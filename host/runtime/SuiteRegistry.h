// The host's suites by name and version, and the basic suite that hands them out.
#pragma once

#include <map>
#include <string>

#include "Faults.h"
#include "SPBasic.h"
#include "SuiteIds.h"

namespace host {

class SuiteRegistry {
 public:
  // Registers every suite of the host; suites without functions yet are served as empty tables.
  SuiteRegistry();

  void Register(SuiteId id, const void* table);
  // Fails with kSuiteNotFoundErr for an unknown name or version and for a withheld suite.
  AIErr Acquire(const char* name, int32_t version, const void** suite);
  AIErr Release(const char* name, int32_t version);
  // How many acquisitions of the suite are not released yet.
  int Outstanding(const std::string& name) const;

 private:
  struct Entry {
    int32_t version = 0;
    const void* table = nullptr;
    int outstanding = 0;
  };
  std::map<std::string, Entry> suites_;
};

// Registers the suites that have functions. The suites layer above defines it; the registry
// calls it once, when the application starts.
void RegisterHostSuites(SuiteRegistry& registry);

// The basic suite given to every plug-in in every message.
const SPBasicSuite& BasicSuite();

// The code a test wants the call to fail with, or kNoErr (the current host's Faults::Check).
AIErr CheckFault(const char* suite, const char* function);
// Every suite function asks here first whether a test wants it to fail: one read while no rule
// is armed anywhere.
inline AIErr Fault(const char* suite, const char* function) {
  return Faults::AnyArmed() ? CheckFault(suite, function) : kNoErr;
}

}  // namespace host
