// The host's basic suite and the messages it sends to a plug-in's entry point.
#pragma once

#include "AITypes.h"
#include "UnicodeString.h"

// The basic suite: everything else is reached through it.
struct SPBasicSuite {
  AIErr (*AcquireSuite)(const char* name, int32_t version, const void** suite);
  AIErr (*ReleaseSuite)(const char* name, int32_t version);
  // Resolves an entry point of a host library loaded by name; null when the library or the
  // symbol is not there.
  void* (*FindLibrarySymbol)(const char* library, const char* symbol);
};

// Callers and selectors of the entry point.
inline constexpr const char* kSPInterfaceCaller = "SP Interface";
inline constexpr const char* kSPStartupSelector = "Startup";
inline constexpr const char* kSPShutdownSelector = "Shutdown";
inline constexpr const char* kSPAccessCaller = "SP Access";
inline constexpr const char* kSPReloadSelector = "Reload";
inline constexpr const char* kAINotifierCaller = "AI Notifier";
inline constexpr const char* kAINotifySelector = "Notify";
inline constexpr const char* kAITimerCaller = "AI Timer";
inline constexpr const char* kAIGoSelector = "Go";
inline constexpr const char* kAIScriptCaller = "AI Script Message Caller";

struct SPMessageData {
  SPPluginRef self = nullptr;
  const SPBasicSuite* basic = nullptr;
};

struct SPInterfaceMessage {
  SPMessageData d;
};

struct AINotifierMessage {
  SPMessageData d;
  AINotifierHandle notifier = nullptr;
  const char* type = nullptr;
  void* notifyData = nullptr;
};

struct AITimerMessage {
  SPMessageData d;
  AITimerHandle timer = nullptr;
};

// A script message: the selector is the request name, input and output are UTF-16 text.
struct AIScriptMessage {
  SPMessageData d;
  ai::UnicodeString input;
  ai::UnicodeString output;
};

// The module's one exported symbol.
using PluginMainFunction = AIErr (*)(const char* caller, const char* selector, void* message);
inline constexpr const char* kPluginMainName = "PluginMain";
