// The loaded plug-in modules and the messages the host sends them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "SPBasic.h"
#include "model/Handles.h"

// A loaded copy of a plug-in module; its address is the plug-in reference the copy is given.
struct PluginObject : SPPluginOpaque {
  std::string path;        // the module file as given
  std::string loadedPath;  // the file actually loaded (a private copy when the file was loaded before)
  void* module = nullptr;  // dlopen handle
  PluginMainFunction main = nullptr;
  std::string name;  // registered at start-up
  bool locked = false;
  bool started = false;
};

template <>
struct host::HandleTraits<SPPluginOpaque> {
  using Object = PluginObject;
};

namespace host {

class Plugins {
 public:
  ~Plugins();
  // Loads a module; a file loaded before is loaded again from a private copy so that each load
  // is an independent copy with its own globals. Throws std::runtime_error with a clear message.
  PluginObject& Load(const std::string& path);
  // Unloads every module (after they were shut down).
  void UnloadAll();

  const std::vector<std::unique_ptr<PluginObject>>& All() const { return plugins_; }
  PluginObject* FindByName(const std::string& name) const;

 private:
  std::vector<std::unique_ptr<PluginObject>> plugins_;
  std::vector<std::string> privateCopies_;
};

// Sends one message to a plug-in's entry point with the host's basic suite filled in.
AIErr SendMessage(PluginObject& plugin, const char* caller, const char* selector, SPMessageData* data, void* message);

}  // namespace host
