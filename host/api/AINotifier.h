// Notifications: a plug-in asks to be told when something happens in the host.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"

// Names the host events a plug-in can listen for and declares the function table for it:
// AddNotifier takes an event name as its type and hands back a handle, which SetNotifierActive
// then uses to switch that one registration on or off.
inline constexpr const char* kAIApplicationStartedNotifier = "AI Application Started Notifier";
inline constexpr const char* kAIApplicationShutdownNotifier = "AI Application Shutdown Notifier";
inline constexpr const char* kAIUIBrightnessChangedNotifier = "AI UI Brightness Changed Notifier";
// Unlike its neighbours, this string does not end in "Notifier", so the text can't be worked out
// from the constant's name.
inline constexpr const char* kAICSXSPlugPlugSetupCompleteNotifier = "AI CSXS PlugPlug Setup Complete";
inline constexpr const char* kAIArtSelectionChangedNotifier = "AI Art Selection Changed Notifier";

struct AINotifierSuite {
  // Must come before SetNotifierActive, whose handle comes from the last argument here.
  AIErr (*AddNotifier)(SPPluginRef self, const char* owner, const char* type, AINotifierHandle* notifier);
  AIErr (*SetNotifierActive)(AINotifierHandle notifier, bool active);
};

extern const AINotifierSuite* sAINotifier;
