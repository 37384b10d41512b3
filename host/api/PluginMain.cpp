// The module's entry point: turns the host's messages into calls of the plug-in object.
#include <cstring>

#include "AppContext.h"
#include "Plugin.h"
#include "Suites.h"

namespace {

// The module's single plug-in object. While it is null, Dispatch accepts nothing but the start-up
// message.
Plugin* gFrameworkPlugin = nullptr;

bool Is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

AIErr Startup(SPInterfaceMessage* message) {
  sSPBasic = message->d.basic;
  // A repeated start-up message refreshes the basic suite pointer but keeps the existing object.
  if (gFrameworkPlugin != nullptr) return kNoErr;
  Plugin* plugin = AllocatePlugin(message->d.self);
  if (plugin == nullptr) return kOutOfMemoryErr;
  // Set before StartupPlugin, so a message that arrives during that call already finds the object;
  // a failure clears it again.
  gFrameworkPlugin = plugin;
  AIErr err = plugin->StartupPlugin(message);
  if (err != kNoErr) {
    delete plugin;
    gFrameworkPlugin = nullptr;
  }
  return err;
}

AIErr Shutdown(SPInterfaceMessage* message) {
  if (gFrameworkPlugin == nullptr) return kNoErr;
  // The object is deleted whatever this answers, and the code still goes back to the host.
  AIErr err = gFrameworkPlugin->ShutdownPlugin(message);
  delete gFrameworkPlugin;
  gFrameworkPlugin = nullptr;
  return err;
}

AIErr Reload(SPInterfaceMessage* message) {
  // The basic suite pointer and FixupReload come before the virtual call on the object.
  sSPBasic = message->d.basic;
  FixupReload(gFrameworkPlugin);
  return gFrameworkPlugin->ReloadPlugin(message);
}

AIErr Notify(AINotifierMessage* message) {
  // Lives until the function returns, so both calls below run inside the pushed context, and it is
  // popped on the early return too.
  AppContext context(gFrameworkPlugin->GetPluginRef());
  // The null test matters because an unregistered notifier is null as well and would match a
  // message that carries none. The started notification goes on to Notify unless PostStartupPlugin
  // fails.
  if (message->notifier != nullptr && message->notifier == gFrameworkPlugin->ApplicationStartedNotifier()) {
    if (AIErr err = gFrameworkPlugin->PostStartupPlugin()) return err;
  }
  return gFrameworkPlugin->Notify(message);
}

AIErr Dispatch(const char* caller, const char* selector, void* message) {
  // Tested ahead of the null check, since this message is the one that creates the object.
  if (Is(caller, kSPInterfaceCaller) && Is(selector, kSPStartupSelector))
    return Startup(static_cast<SPInterfaceMessage*>(message));
  if (gFrameworkPlugin == nullptr) return kUnhandledMsgErr;
  if (Is(caller, kSPInterfaceCaller) && Is(selector, kSPShutdownSelector))
    return Shutdown(static_cast<SPInterfaceMessage*>(message));
  if (Is(caller, kSPAccessCaller) && Is(selector, kSPReloadSelector))
    return Reload(static_cast<SPInterfaceMessage*>(message));
  if (Is(caller, kAINotifierCaller) && Is(selector, kAINotifySelector))
    return Notify(static_cast<AINotifierMessage*>(message));
  if (Is(caller, kAITimerCaller) && Is(selector, kAIGoSelector))
    return gFrameworkPlugin->GoTimer(static_cast<AITimerMessage*>(message));
  return gFrameworkPlugin->Message(caller, selector, message);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) AIErr PluginMain(const char* caller, const char* selector,
                                                                   void* message) {
  AIErr err = Dispatch(caller, selector, message);
  if (err == kUnhandledMsgErr) return kNoErr;
  // After a failed start-up the pointer is null again, so that error is returned without a report.
  if (err != kNoErr && gFrameworkPlugin != nullptr) gFrameworkPlugin->ReportError(err, caller, selector);
  return err;
}
