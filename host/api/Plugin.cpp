/*
 * Supplies the default life cycle that derived plug-ins override step by step. Start-up passes the
 * object to SetGlobal, acquires the suites, registers the name and two notifiers and ends with the
 * lock; shutdown releases the suites and passes null to SetGlobal. The acquire must come early,
 * because the later steps call through the suite pointers it fills.
 */
#include "Plugin.h"

#include <cstdlib>
#include <cstring>

#include "AIAppContext.h"
#include "AIFilePath.h"
#include "AINotifier.h"
#include "AIUser.h"
#include "SPPlugins.h"
#include "Suites.h"

namespace {

// The framework's own suites, acquired before the plug-in's table.
ImportSuite gFrameworkSuites[] = {
    {kAINotifierSuite.name, kAINotifierSuite.version, reinterpret_cast<const void**>(&sAINotifier)},
    {kAIAppContextSuite.name, kAIAppContextSuite.version, reinterpret_cast<const void**>(&sAIAppContext)},
    {kSPPluginsSuite.name, kSPPluginsSuite.version, reinterpret_cast<const void**>(&sSPPlugins)},
    {kAIFilePathSuite.name, kAIFilePathSuite.version, reinterpret_cast<const void**>(&sAIFilePath)},
    {kAIUserSuite.name, kAIUserSuite.version, reinterpret_cast<const void**>(&sAIUser)},
    {nullptr, 0, nullptr},
};

}  // namespace

// Because this operator is noexcept, a new expression tests its result and skips the constructor
// on null, which is what lets Startup in PluginMain.cpp check for a failed allocation.
void* Plugin::operator new(std::size_t size) noexcept { return std::malloc(size); }
void Plugin::operator delete(void* memory) noexcept { std::free(memory); }

void Plugin::SetPluginName(const char* name) {
  // A name of 256 characters or more fills the copy without a closing zero, so the next line adds
  // one: of 300 characters the first 256 are kept.
  std::strncpy(fPluginName, name, kMaxPluginNameLength);
  fPluginName[kMaxPluginNameLength] = '\0';
}

AIErr Plugin::StartupPlugin(SPInterfaceMessage* message) {
  if (AIErr err = SetGlobal(this)) return err;
  // Fills sSPPlugins and sAINotifier, which the steps below use.
  if (AIErr err = sdk::AcquireSuites(gFrameworkSuites)) return err;
  if (AIErr err = sdk::AcquireSuites(gImportSuites)) return err;
  if (AIErr err = sSPPlugins->SetPluginName(message->d.self, fPluginName)) return err;
  if (AIErr err = sAINotifier->AddNotifier(message->d.self, fPluginName, kAIApplicationStartedNotifier,
                                           &fApplicationStartedNotifier))
    return err;
  if (AIErr err = sAINotifier->AddNotifier(message->d.self, fPluginName, kAIApplicationShutdownNotifier,
                                           &fApplicationShutdownNotifier))
    return err;
  return LockPlugin(true);
}

AIErr Plugin::PostStartupPlugin() { return kNoErr; }
AIErr Plugin::PreShutdownPlugin(SPInterfaceMessage*) { return kNoErr; }

AIErr Plugin::ShutdownPlugin(SPInterfaceMessage*) {
  // Released in the reverse order of acquiring, the framework's own suites last.
  sdk::ReleaseSuites(gImportSuites);
  sdk::ReleaseSuites(gFrameworkSuites);
  return SetGlobal(nullptr);
}

AIErr Plugin::UnloadPlugin(SPInterfaceMessage*) { return kNoErr; }
AIErr Plugin::ReloadPlugin(SPInterfaceMessage*) { return SetGlobal(this); }
// PluginMain turns this code into kNoErr, so a message nobody handles is no error to the host.
AIErr Plugin::Message(const char*, const char*, void*) { return kUnhandledMsgErr; }
// Receives this at start-up and reload and null at shutdown.
AIErr Plugin::SetGlobal(Plugin*) { return kNoErr; }
AIErr Plugin::Notify(AINotifierMessage*) { return kNoErr; }
AIErr Plugin::GoTimer(AITimerMessage*) { return kNoErr; }

AIErr Plugin::LockPlugin(bool lock) {
  // Without the suite the request counts as done, and fLocked keeps its old value.
  if (sSPPlugins == nullptr) return kNoErr;
  fLocked = lock;
  return sSPPlugins->SetPluginLocked(fPluginRef, lock);
}

void Plugin::ReportError(AIErr, const char*, const char*) {}
