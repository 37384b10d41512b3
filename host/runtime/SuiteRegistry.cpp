/*
 * Keeps the suites by name and answers acquire and release calls made through the basic suite,
 * whose plain functions forward to the current application's registry. Each successful acquisition
 * raises a count that Release lowers again.
 */
#include "SuiteRegistry.h"

#include "Application.h"

namespace host {
namespace {

// Served for suites whose calls no operation makes yet.
struct EmptySuite {
  const void* reserved = nullptr;
};
const EmptySuite kEmptySuite;

AIErr AcquireSuite(const char* name, int32_t version, const void** suite) {
  return App().suites.Acquire(name, version, suite);
}

AIErr ReleaseSuite(const char* name, int32_t version) { return App().suites.Release(name, version); }

void* FindLibrarySymbol(const char* library, const char* symbol) {
  if (library == nullptr || symbol == nullptr) return nullptr;
  if (std::string(library) == kPlugPlugLibrary) return FindPanelLibrarySymbol(symbol);
  return nullptr;
}

const SPBasicSuite kBasicSuite = {AcquireSuite, ReleaseSuite, FindLibrarySymbol};

}  // namespace

SuiteRegistry::SuiteRegistry() {
  // Every name gets the empty table first. RegisterHostSuites has to come second, because Register
  // replaces the whole entry, its count included.
  for (const SuiteId& id : kAllHostSuites) Register(id, &kEmptySuite);
  RegisterHostSuites(*this);
}

void SuiteRegistry::Register(SuiteId id, const void* table) { suites_[id.name] = Entry{id.version, table, 0}; }

AIErr SuiteRegistry::Acquire(const char* name, int32_t version, const void** suite) {
  if (name == nullptr || suite == nullptr) return kBadParameterErr;
  auto found = suites_.find(name);
  // The version must match exactly, and a withheld suite looks to the caller just like an unknown
  // one.
  if (found == suites_.end() || found->second.version != version || App().faults.IsWithheld(name))
    return kSuiteNotFoundErr;
  if (AIErr err = App().faults.Check(name, "Acquire")) return err;
  *suite = App().faults.IsServedNull(name) ? nullptr : found->second.table;
  // A suite served as null still counts as acquired, while the failures above leave the count
  // alone.
  ++found->second.outstanding;
  return kNoErr;
}

AIErr SuiteRegistry::Release(const char* name, int32_t version) {
  auto found = suites_.find(name ? name : "");
  if (found == suites_.end() || found->second.version != version) return kSuiteNotFoundErr;
  // The count stops at zero, and a surplus Release still returns kNoErr.
  if (found->second.outstanding > 0) --found->second.outstanding;
  return kNoErr;
}

int SuiteRegistry::Outstanding(const std::string& name) const {
  auto found = suites_.find(name);
  return found == suites_.end() ? 0 : found->second.outstanding;
}

const SPBasicSuite& BasicSuite() { return kBasicSuite; }

AIErr CheckFault(const char* suite, const char* function) { return App().faults.Check(suite, function); }

}  // namespace host
