// AddRef and Release of the suites that hand out counted objects (model/Counted.h).
#pragma once

#include <type_traits>

#include "ModelHandles.h"
#include "runtime/SuiteRegistry.h"

namespace host {

// Implements AddRef and Release once for every opaque type that Live can resolve, with the suite's
// name passed in for the fault check and for GiveBack.
template <typename Opaque>
AIErr AddCountedRef(const char* suite, Opaque* handle) {
  if (AIErr err = Fault(suite, "AddRef")) return err;
  auto* const object = Live(handle);
  if (object == nullptr) return kInvalidHandleErr;
  object->Lend();
  return kNoErr;
}

template <typename Opaque>
AIErr ReleaseCounted(const char* suite, Opaque* handle) {
  if (AIErr err = Fault(suite, "Release")) return err;
  auto* const object = Live(handle);
  if (object == nullptr) return kInvalidHandleErr;
  // GiveBack is a static member, reached here through the object's own type; when it refuses, the
  // caller gets kBadParameterErr.
  if (!std::remove_pointer_t<decltype(object)>::GiveBack(object, suite)) return kBadParameterErr;
  return kNoErr;
}

}  // namespace host
