// The plug-in framework: the base class whose virtual operations the host's messages reach.
#pragma once

#include <cstddef>

#include "SPBasic.h"

class Plugin {
 public:
  explicit Plugin(SPPluginRef pluginRef) : fPluginRef(pluginRef) {}
  virtual ~Plugin() = default;

  Plugin(const Plugin&) = delete;
  Plugin& operator=(const Plugin&) = delete;

  // Allocation never throws: a failed allocation yields null.
  static void* operator new(std::size_t size) noexcept;
  static void operator delete(void* memory) noexcept;

  // Sets the global plug-in pointer, acquires the suite table, registers the plug-in's name and
  // the framework's own notifications and keeps the plug-in in memory.
  virtual AIErr StartupPlugin(SPInterfaceMessage* message);
  // Called once the host reports that the application has started.
  virtual AIErr PostStartupPlugin();
  virtual AIErr PreShutdownPlugin(SPInterfaceMessage* message);
  // Releases the suite table and clears the global plug-in pointer.
  virtual AIErr ShutdownPlugin(SPInterfaceMessage* message);
  virtual AIErr UnloadPlugin(SPInterfaceMessage* message);
  virtual AIErr ReloadPlugin(SPInterfaceMessage* message);
  // Messages of any other caller, script messages among them.
  virtual AIErr Message(const char* caller, const char* selector, void* message);
  virtual AIErr SetGlobal(Plugin* plugin);
  virtual AIErr Notify(AINotifierMessage* message);
  virtual AIErr GoTimer(AITimerMessage* message);
  virtual AIErr LockPlugin(bool lock);
  virtual void ReportError(AIErr error, const char* caller, const char* selector);
  virtual const char* GetPluginName() const { return fPluginName; }

  SPPluginRef GetPluginRef() const { return fPluginRef; }
  AINotifierHandle ApplicationStartedNotifier() const { return fApplicationStartedNotifier; }

 protected:
  static constexpr std::size_t kMaxPluginNameLength = 256;
  void SetPluginName(const char* name);

  SPPluginRef fPluginRef;
  char fPluginName[kMaxPluginNameLength + 1] = {};
  AINotifierHandle fApplicationStartedNotifier = nullptr;
  AINotifierHandle fApplicationShutdownNotifier = nullptr;
  bool fLocked = false;
};

// Hooks every plug-in supplies.
Plugin* AllocatePlugin(SPPluginRef pluginRef);
void FixupReload(Plugin* plugin);
