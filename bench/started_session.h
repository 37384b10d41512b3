// One host with the built plug-in loaded and started, shared by every benchmark of the process
// that sends requests without documents of its own.
#pragma once

#include "app/CommandLine.h"
#include "app/HostSession.h"
#include "runtime/Application.h"

namespace bench {

inline host::HostSession& StartedSession() {
  static host::HostSession* session = [] {
    host::ResetApp();
    auto* started = new host::HostSession();
    started->Load(host::DefaultPluginPath());
    started->Start();
    return started;
  }();
  return *session;
}

}  // namespace bench
