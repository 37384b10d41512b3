/*
 * Creates the plug-in object, publishes it through gPlugin and resets its state after a reload.
 * Each new object draws its own instanceUUID, which the election uses to tell copies apart.
 */
#include "base/TolvUtilsPlugin.h"

#include <new>

#include "TolvPanelController.h"
#include "base/InstanceElection.h"
#include "export/Counters.h"

TolvUtilsPlugin* gPlugin = nullptr;

Plugin* AllocatePlugin(SPPluginRef pluginRef) { return new TolvUtilsPlugin(pluginRef); }

// The cast holds because AllocatePlugin creates no other type.
void FixupReload(Plugin* plugin) { static_cast<TolvUtilsPlugin*>(plugin)->ResetForReload(); }

TolvUtilsPlugin::TolvUtilsPlugin(SPPluginRef pluginRef)
    : Plugin(pluginRef),
      counters(std::make_unique<Counters>()),
      instanceUUID(zelvo::instance_election::GenerateInstanceUuid()) {
  SetPluginName(kPluginName);
}

TolvUtilsPlugin::~TolvUtilsPlugin() = default;

void TolvUtilsPlugin::ResetForReload() {
  fApplicationStartedNotifier = nullptr;
  fApplicationShutdownNotifier = nullptr;
  *counters = Counters();
  instanceUUID.clear();
}

AIErr TolvUtilsPlugin::SetGlobal(Plugin* plugin) {
  gPlugin = static_cast<TolvUtilsPlugin*>(plugin);
  return kNoErr;
}
