// Pushes the host's application context for a plug-in for as long as the object lives.
#pragma once

#include "AIAppContext.h"

class AppContext {
 public:
  explicit AppContext(SPPluginRef pluginRef);
  ~AppContext();
  AppContext(const AppContext&) = delete;
  AppContext& operator=(const AppContext&) = delete;

 private:
  AIAppContextHandle fContext = nullptr;
  bool fPushed = false;
};
