// The process has one host, and benchmarks set it up in their own ways. A benchmark that keeps its
// set-up from one run to the next holds it as the host's tenant; any benchmark that starts the host
// afresh ends that tenancy first (its session stopped while its host still lives), and the
// tenant's next run sets the host up again. So every run finds its own documents and session in
// any order of runs, random interleaving included.
#pragma once

#include <cstdint>
#include <memory>

#include "model/text/Fonts.h"
#include "runtime/Application.h"

namespace bench {
namespace detail {

struct Tenancy {
  std::shared_ptr<void> setUp;
  uint64_t number = 0;
};

inline Tenancy& CurrentTenancy() {
  // The host is made first, so that it outlives the set-up it holds when the process ends.
  static Tenancy tenancy = (host::App(), Tenancy{});
  return tenancy;
}

}  // namespace detail

// Ends the tenancy, if any, and starts the host afresh. The fonts are listed and the default face
// opened here, outside any timing: the first text work of the process would pay for them.
inline void FreshHost() {
  detail::Tenancy& tenancy = detail::CurrentTenancy();
  tenancy.setUp.reset();
  ++tenancy.number;
  host::ResetApp();
  static const bool fontsReady = (host::FaceNamed(host::kDefaultFontName), true);
  (void)fontsReady;
}

// The set-up that `make()` (a unique_ptr) makes in a fresh host: kept while the host is not started
// afresh, made again after that. Each call site (each lambda) is a tenant of its own.
template <typename Make>
auto& HostTenant(Make make) {
  using SetUp = typename decltype(make())::element_type;
  static SetUp* mine = nullptr;
  static uint64_t myTenancy = 0;
  detail::Tenancy& tenancy = detail::CurrentTenancy();
  if (mine != nullptr && myTenancy == tenancy.number) return *mine;
  FreshHost();
  std::unique_ptr<SetUp> made = make();
  mine = made.get();
  tenancy.setUp = std::move(made);
  myTenancy = tenancy.number;
  return *mine;
}

}  // namespace bench
