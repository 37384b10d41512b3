// One host with the built plug-in loaded and started, shared by every benchmark of the process
// that sends requests without documents of its own.
#pragma once

#include <memory>

#include "app/CommandLine.h"
#include "app/HostSession.h"
#include "shared_host.h"

namespace bench {

inline host::HostSession& StartedSession() {
  return HostTenant([] {
    auto started = std::make_unique<host::HostSession>();
    started->Load(host::DefaultPluginPath());
    started->Start();
    return started;
  });
}

}  // namespace bench
