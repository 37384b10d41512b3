// Start-up, notifications, the election timer and shut-down of the plug-in object.
#include <random>
#include <string>
#include <string_view>

#include "AINotifier.h"
#include "AITimer.h"
#include "Platform.h"
#include "Suites.h"
#include "TolvPanelController.h"
#include "base/TolvUtilsPlugin.h"

// Both suite functions walk this table up to the row whose name is null, so that closing row must
// stay last.
extern ImportSuite gPostStartupSuites[];

namespace {

constexpr const char* kElectionTimerName = "Zelvo Instance Election";
constexpr int32_t kElectionPeriod = 600;  // ten seconds of the host's 60-tick clock

// A timer that exists but is switched off until every panel listener is in place; null when the
// host has no timers for us.
AITimerHandle AddInactiveElectionTimer(SPPluginRef self) {
  if (sAITimer == nullptr) return nullptr;
  AITimerHandle timer = nullptr;
  if (sAITimer->AddTimer(self, kElectionTimerName, kElectionPeriod, &timer) != kNoErr || timer == nullptr)
    return nullptr;
  // A timer that can't be switched off counts as none: electionTimer stays null and GoTimer
  // ignores its ticks.
  if (sAITimer->SetTimerActive(timer, false) != kNoErr) return nullptr;
  return timer;
}

// The return type is 64 bits wide, but the value drawn stays within 0 to UINT32_MAX.
uint64_t DrawExtensionUID() {
  uint32_t seed = 0;
  sdk::platform::ReadRandomDevice("/dev/urandom", &seed, sizeof seed);
  std::mt19937 engine(seed);
  return std::uniform_int_distribution<uint32_t>(0, UINT32_MAX)(engine);
}

}  // namespace

// The first notifier that can't be added ends start-up with its error; the ones added before it
// stay registered.
AIErr TolvUtilsPlugin::StartupPlugin(SPInterfaceMessage* message) {
  if (AIErr err = Plugin::StartupPlugin(message)) return err;
  if (!panelController) panelController = std::make_unique<TolvPanelController>();
  electionTimer = AddInactiveElectionTimer(message->d.self);

  struct Registration {
    const char* owner;
    const char* type;
    AINotifierHandle* handle;
  };
  const Registration registrations[] = {
      {"TolvUtilsPlugin", kAIUIBrightnessChangedNotifier, &brightnessNotifier},
      {"Register Event Notify", kAICSXSPlugPlugSetupCompleteNotifier, &panelSetupNotifier},
      {"TolvUtilsPlugin", kAIApplicationShutdownNotifier, &appShutdownNotifier},
      {"TolvUtilsPlugin", kSymbolListNotifier, &symbolListNotifier},
      {"TolvUtilsPlugin", kAIArtSelectionChangedNotifier, &selectionNotifier},
  };
  for (const Registration& registration : registrations) {
    if (AIErr err =
            sAINotifier->AddNotifier(message->d.self, registration.owner, registration.type, registration.handle))
      return err;
  }
  return kNoErr;
}

// A failed row doesn't stop the walk, so later suites are still acquired. The first error is the
// one returned: results of kNoErr, A, B give A.
AIErr TolvUtilsPlugin::AcquirePostStartupSuites() {
  AIErr first = kNoErr;
  for (ImportSuite* row = gPostStartupSuites; row->name != nullptr; ++row) {
    if (row->global == nullptr) continue;
    AIErr err = sSPBasic->AcquireSuite(row->name, row->version, row->global);
    if (first == kNoErr) first = err;
  }
  return first;
}

AIErr TolvUtilsPlugin::ReleasePostStartupSuites() {
  AIErr first = kNoErr;
  for (ImportSuite* row = gPostStartupSuites; row->name != nullptr; ++row) {
    // A null pointer marks a suite that isn't held, so a second call releases nothing twice.
    if (row->global == nullptr || *row->global == nullptr) continue;
    AIErr err = sSPBasic->ReleaseSuite(row->name, row->version);
    *row->global = nullptr;
    if (first == kNoErr) first = err;
  }
  return first;
}

// The identifier is drawn only once every suite in the table was acquired.
AIErr TolvUtilsPlugin::PostStartupPlugin() {
  if (AIErr err = AcquirePostStartupSuites()) return err;
  extensionUID = DrawExtensionUID();
  return kNoErr;
}

// No exception may cross into the host, so whatever is thrown becomes an error code.
AIErr TolvUtilsPlugin::Notify(AINotifierMessage* message) {
  try {
    if (message->notifier == panelSetupNotifier && activeInstance) {
      AIErr registered = panelController ? panelController->RegisterCSXSEventListeners() : kCantHappenErr;
      // HandleVersionElection clears activeInstance when this copy loses, so the flag is read
      // again before the timer starts. A failed registration leaves the timer off and isn't
      // reported in the result.
      if (registered == kNoErr && sAITimer != nullptr && activeInstance && electionTimer != nullptr)
        sAITimer->SetTimerActive(electionTimer, true);
    }
    AIErr result = kNoErr;
    if (message->notifier == brightnessNotifier && panelController) result = panelController->SendTheme();
    // A missing type becomes empty text, which keeps the comparisons below from reading a null
    // pointer.
    const std::string_view type = message->type ? message->type : "";
    // Served by every copy, also one that lost the election: the list is sent as it is.
    if (type == kSymbolListNotifier && panelController) panelController->SendResult(getSymbolList());
    // Losing the election clears tagNotifyEnabled, so a silenced copy stops here.
    if (type == kAIArtSelectionChangedNotifier && tagNotifyEnabled) {
      // The panel follows the selection: the tags of what is selected now, unasked.
      const std::string tags = getTags("{}").text;
      if (panelController) panelController->SendResult(tags, kHostAppId);
    }
    return result;
  } catch (...) {
    return FourCharCode("EPN ");
  }
}

AIErr TolvUtilsPlugin::GoTimer(AITimerMessage* message) {
  if (message == nullptr || message->timer == nullptr || message->timer != electionTimer) return kNoErr;
  try {
    // The timer is periodic; switching it off before the broadcast makes it fire once for each
    // time Notify starts it.
    if (sAITimer != nullptr) sAITimer->SetTimerActive(electionTimer, false);
    return RunVersionElection();
  } catch (...) {
    return kCantHappenErr;
  }
}

AIErr TolvUtilsPlugin::ShutdownPlugin(SPInterfaceMessage* message) {
  // The timer goes first, because its tick leads to RunVersionElection, which uses the panel
  // controller. With the handle null, a late tick no longer matches in GoTimer.
  if (sAITimer != nullptr && electionTimer != nullptr) {
    sAITimer->SetTimerActive(electionTimer, false);
    electionTimer = nullptr;
  }
  // The listeners are removed while the controller still exists. Since the controller is then
  // gone, a repeated shut-down skips this block and its unlock.
  if (panelController) {
    panelController->RemoveEventListeners();
    panelController.reset();
    LockPlugin(false);
  }
  // Releasing sets the table's suite pointers to null, so it comes after the timer and panel work.
  ReleasePostStartupSuites();
  return Plugin::ShutdownPlugin(message);
}
