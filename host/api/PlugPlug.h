// The host's panel library: events exchanged with HTML panels over the host's event bus.
#pragma once

#include <cstdint>

namespace csxs::event {

enum EventScope : int32_t { kEventScope_Global = 0, kEventScope_Application = 1 };

// Texts only need to live until the call that receives the record returns.
struct Event {
  const char* type = nullptr;
  int32_t scope = kEventScope_Application;
  const char* appId = nullptr;
  const char* extensionId = nullptr;  // may be null
  const char* data = nullptr;         // may be null
};

using EventListenerFn = void (*)(const Event* event, void* context);

}  // namespace csxs::event

// Entry points of the panel library, looked up by these names.
using PlugPlugLoadExtensionFn = int32_t (*)(const char* extensionId);
using PlugPlugUnloadExtensionFn = int32_t (*)(const char* extensionId);
using PlugPlugAddEventListenerFn = int32_t (*)(const char* type, csxs::event::EventListenerFn listener, void* context);
using PlugPlugRemoveEventListenerFn = int32_t (*)(const char* type, csxs::event::EventListenerFn listener,
                                                  void* context);
using PlugPlugDispatchEventFn = int32_t (*)(const csxs::event::Event* event);

inline constexpr const char* kPlugPlugLibrary = "/Frameworks/PlugPlugOwl.framework";
