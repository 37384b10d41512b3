// Suites of the application itself: notifiers, timers, contexts, plug-ins, theme, preferences,
// user interaction and the platform services.
#include <cstring>

#include "AIAppContext.h"
#include "AINotifier.h"
#include "AIPreference.h"
#include "AITimer.h"
#include "AIUITheme.h"
#include "AIUser.h"
#include "ASUserInteraction.h"
#include "HostSuites.h"
#include "PlatformServices.h"
#include "SPPlugins.h"
#include "runtime/Application.h"

namespace host {
namespace {

// ---- notifiers

AIErr AddNotifier(SPPluginRef self, const char* owner, const char* type, AINotifierHandle* notifier) {
  // Fault is asked first, with the suite's and the function's name, and an error from it is
  // answered before an argument is checked or any state changes. The other functions here that
  // open with this call work the same way.
  if (AIErr err = Fault(kAINotifierSuite.name, "AddNotifier")) return err;
  if (self == nullptr || type == nullptr) return kBadParameterErr;
  // The owner may be null and is then stored as an empty string; the plug-in and the type are
  // required.
  AINotifierHandle added = App().notifiers.Add(ObjectOf(self), owner ? owner : "", type);
  // The notifier is added even when the caller passes no place for its handle; it then just gets
  // no handle back.
  if (notifier != nullptr) *notifier = added;
  return kNoErr;
}

// Switches a notifier on or off without removing it, so its handle stays good for switching it
// back.
AIErr SetNotifierActive(AINotifierHandle notifier, bool active) {
  if (AIErr err = Fault(kAINotifierSuite.name, "SetNotifierActive")) return err;
  // Ownership is asked before the object is followed: a handle that the list does not hold is
  // refused here, and the next line relies on that.
  if (!App().notifiers.Owns(ObjectOf(notifier))) return kBadParameterErr;
  ObjectOf(notifier)->active = active;
  return kNoErr;
}

// Each suite has two constants here: the SDK's identifier (kAINotifierSuite), used for Fault and
// registration, and this table of functions. The entries are positional and must stand in the
// order the SDK header declares them.
const AINotifierSuite kNotifierSuite = {AddNotifier, SetNotifierActive};

// ---- timers

AIErr AddTimer(SPPluginRef self, const char* name, int32_t period, AITimerHandle* timer) {
  if (AIErr err = Fault(kAITimerSuite.name, "AddTimer")) return err;
  // A period of 0 or less is refused, so a timer added here has a period of at least 1.
  if (self == nullptr || name == nullptr || period <= 0) return kBadParameterErr;
  AITimerHandle added = App().timers.Add(ObjectOf(self), name, period);
  if (timer != nullptr) *timer = added;
  return kNoErr;
}

// Goes through the timer list rather than writing the flag, unlike SetNotifierActive; keep it so,
// since the list is then told of the change.
AIErr SetTimerActive(AITimerHandle timer, bool active) {
  if (AIErr err = Fault(kAITimerSuite.name, "SetTimerActive")) return err;
  if (!App().timers.Owns(ObjectOf(timer))) return kBadParameterErr;
  App().timers.SetActive(ObjectOf(timer), active);
  return kNoErr;
}

// Reads the flag from the timer itself, but only after the list has confirmed that it owns the
// timer.
AIErr GetTimerActive(AITimerHandle timer, bool* active) {
  if (AIErr err = Fault(kAITimerSuite.name, "GetTimerActive")) return err;
  if (!App().timers.Owns(ObjectOf(timer)) || active == nullptr) return kBadParameterErr;
  *active = ObjectOf(timer)->active;
  return kNoErr;
}

// Answers the period that AddTimer was given, under the same ownership check as GetTimerActive.
AIErr GetTimerPeriod(AITimerHandle timer, int32_t* period) {
  if (AIErr err = Fault(kAITimerSuite.name, "GetTimerPeriod")) return err;
  if (!App().timers.Owns(ObjectOf(timer)) || period == nullptr) return kBadParameterErr;
  *period = ObjectOf(timer)->period;
  return kNoErr;
}

const AITimerSuite kTimerSuite = {AddTimer, SetTimerActive, GetTimerActive, GetTimerPeriod};

// ---- application contexts

// A context handle is the depth it began at (see Contexts.h). A context begins where the
// change journal stands, so that the undo suite can take back exactly its changes.
// NOLINTNEXTLINE(performance-no-int-to-ptr): the handle is an opaque number, never followed
AIAppContextHandle ContextHandle(size_t depth) { return reinterpret_cast<AIAppContextHandle>(depth); }
// The inverse of ContextHandle: the number is cast back and no memory is read through it, so
// whether it names an open context is for App().contexts to decide.
size_t ContextDepth(AIAppContextHandle context) { return reinterpret_cast<size_t>(context); }

AIErr PushAppContext(SPPluginRef self, AIAppContextHandle* context) {
  if (AIErr err = Fault(kAIAppContextSuite.name, "PushAppContext")) return err;
  // Tested before the push, so that a refused call leaves no context on the stack that nobody has
  // a handle to.
  if (context == nullptr) return kBadParameterErr;
  *context = ContextHandle(App().contexts.Push(self, App().documents.Undo().Mark()));
  return kNoErr;
}

// The stack judges the depth: if Pop turns it down, the caller gets a parameter error.
AIErr PopAppContext(AIAppContextHandle context) {
  if (AIErr err = Fault(kAIAppContextSuite.name, "PopAppContext")) return err;
  return App().contexts.Pop(ContextDepth(context)) ? kNoErr : kBadParameterErr;
}

// Begins a context as PushAppContext does, at the current undo mark, but ties it to a document
// instead of a plug-in.
AIErr SuspendDocumentContext(AIDocumentHandle document, AIAppContextHandle* context) {
  if (AIErr err = Fault(kAIAppContextSuite.name, "SuspendDocumentContext")) return err;
  DocumentObject* found = App().documents.Find(ObjectOf(document));
  // Both arguments are settled before Suspend runs, so a failing call leaves the stack as it was.
  if (found == nullptr || context == nullptr) return kBadParameterErr;
  *context = ContextHandle(App().contexts.Suspend(*found, App().documents.Undo().Mark()));
  return kNoErr;
}

// Resuming makes the document current again: the work of the contexts in between may have
// opened and made current other documents.
AIErr ResumeDocumentContext(AIDocumentHandle document, AIAppContextHandle context) {
  if (AIErr err = Fault(kAIAppContextSuite.name, "ResumeDocumentContext")) return err;
  DocumentObject* found = App().documents.Find(ObjectOf(document));
  // The order matters: Resume is tried only with a document that was found, and the document
  // becomes current only once Resume has accepted the depth and the document together.
  if (found == nullptr || !App().contexts.Resume(ContextDepth(context), *found)) return kBadParameterErr;
  App().documents.MakeCurrent(*found);
  return kNoErr;
}

const AIAppContextSuite kAppContextSuite = {PushAppContext, PopAppContext, SuspendDocumentContext,
                                            ResumeDocumentContext};

// ---- plug-ins

AIErr SetPluginName(SPPluginRef self, const char* name) {
  if (AIErr err = Fault(kSPPluginsSuite.name, "SetPluginName")) return err;
  if (self == nullptr || name == nullptr) return kBadParameterErr;
  // The text is assigned to the plug-in's own name, which GetPluginName then reads from.
  ObjectOf(self)->name = name;
  return kNoErr;
}

// Hands out a pointer into the plug-in's own name, not a copy. A later SetPluginName may leave
// that pointer stale, so a caller that needs the text longer must copy it.
AIErr GetPluginName(SPPluginRef self, const char** name) {
  if (AIErr err = Fault(kSPPluginsSuite.name, "GetPluginName")) return err;
  if (self == nullptr || name == nullptr) return kBadParameterErr;
  *name = ObjectOf(self)->name.c_str();
  return kNoErr;
}

// Only records the flag on the plug-in object; nothing is loaded or unloaded by this call.
AIErr SetPluginLocked(SPPluginRef self, bool locked) {
  if (AIErr err = Fault(kSPPluginsSuite.name, "SetPluginLocked")) return err;
  if (self == nullptr) return kBadParameterErr;
  ObjectOf(self)->locked = locked;
  return kNoErr;
}

const SPPluginsSuite kPluginsSuite = {SetPluginName, GetPluginName, SetPluginLocked};

// ---- interface theme

AIErr GetUIThemeColor(int32_t, int32_t colorNumber, AIUIThemeColor* color) {
  if (AIErr err = Fault(kAIUserInterfaceThemeSuite.name, "GetUIThemeColor")) return err;
  // The first argument has no name and is not used: the colour depends on the colour number alone.
  // Valid numbers run from 0 to the theme's size less one.
  if (color == nullptr || colorNumber < 0 || colorNumber >= int32_t(App().theme.size())) return kBadParameterErr;
  *color = App().theme[colorNumber];
  return kNoErr;
}

const AIUIThemeSuite kUIThemeSuite = {GetUIThemeColor};

// ---- preferences

template <typename T>
AIErr GetPreference(const char* function, const char* prefix, const char* suffix, T* value) {
  // One body serves the typed getters. T follows from the type of the value pointer, and the
  // function's name is passed in so that Fault still sees the name of the suite entry that was
  // called.
  if (AIErr err = Fault(kAIPreferenceSuite.name, function)) return err;
  if (suffix == nullptr || value == nullptr) return kBadParameterErr;
  auto stored = App().preferences.Get<T>(prefix ? prefix : "", suffix);
  // A missing entry leaves the caller's value untouched, so a default put there before the call
  // survives.
  if (!stored) return kNotFoundErr;
  *value = *stored;
  return kNoErr;
}

template <typename T>
AIErr PutPreference(const char* function, const char* prefix, const char* suffix, T value) {
  if (AIErr err = Fault(kAIPreferenceSuite.name, function)) return err;
  if (suffix == nullptr) return kBadParameterErr;
  // A null prefix becomes an empty one here just as in GetPreference, so that a value put without
  // a prefix is found again without one. The suffix is required in both.
  App().preferences.Put(prefix ? prefix : "", suffix, value);
  return kNoErr;
}

// The type of the last parameter picks the instance of GetPreference or PutPreference, so a bool,
// an int32_t and a double each reach the store as their own type. Changing a parameter type here
// changes what is stored.
const AIPreferenceSuite kPreferenceSuite = {
    [](const char* p, const char* s, bool* v) { return GetPreference("GetBooleanPreference", p, s, v); },
    [](const char* p, const char* s, bool v) { return PutPreference("PutBooleanPreference", p, s, v); },
    [](const char* p, const char* s, int32_t* v) { return GetPreference("GetIntegerPreference", p, s, v); },
    [](const char* p, const char* s, int32_t v) { return PutPreference("PutIntegerPreference", p, s, v); },
    [](const char* p, const char* s, double* v) { return GetPreference("GetRealPreference", p, s, v); },
    [](const char* p, const char* s, double v) { return PutPreference("PutRealPreference", p, s, v); },
    [](const char* p, const char* s, ai::UnicodeString* v) {
      std::string text;
      AIErr err = GetPreference("GetStringPreference", p, s, &text);
      if (err == kNoErr) *v = ai::UnicodeString(text);
      return err;
    },
    [](const char* p, const char* s, const ai::UnicodeString* v) {
      // Tested here because the text is converted before PutPreference is entered; a null value is
      // therefore answered before Fault is asked.
      if (v == nullptr) return kBadParameterErr;
      return PutPreference("PutStringPreference", p, s, v->as_UTF8());
    },
    [](const char* p, const char* s, bool* exists) {
      if (AIErr err = Fault(kAIPreferenceSuite.name, "PreferenceExists")) return err;
      // A preference that is missing is no error for this call: it answers kNoErr with exists set
      // to false.
      if (s == nullptr || exists == nullptr) return kBadParameterErr;
      *exists = App().preferences.Has(p ? p : "", s);
      return kNoErr;
    },
};

// ---- user interaction

AIErr GetInteractionAllowed(ASInteractionAllowed* level) {
  if (AIErr err = Fault(kASUserInteractionSuite.name, "GetInteractionAllowed")) return err;
  if (level == nullptr) return kBadParameterErr;
  *level = App().interactionLevel;
  return kNoErr;
}

AIErr SetInteractionAllowed(ASInteractionAllowed level) {
  if (AIErr err = Fault(kASUserInteractionSuite.name, "SetInteractionAllowed")) return err;
  // The level is stored as given, without a range check, and GetInteractionAllowed answers the
  // same value.
  App().interactionLevel = level;
  return kNoErr;
}

const ASUserInteractionSuite kUserInteractionSuite = {GetInteractionAllowed, SetInteractionAllowed};

// ---- messages to the user

AIErr ShowMessage(const ai::UnicodeString* text) {
  if (AIErr err = Fault(kAIUserSuite.name, "ShowMessage")) return err;
  if (text == nullptr) return kBadParameterErr;
  // Nothing is displayed and the call does not wait: the text is appended to the application's
  // list of messages, in the order of the calls.
  App().userMessages.push_back(text->as_UTF8());
  return kNoErr;
}

const AIUserSuite kUserSuite = {ShowMessage};

// ---- platform services

AIErr CopyText(const std::string& text, char* buffer, std::size_t size) {
  // The size must include the closing null. A name of 4 characters needs a buffer of 5; with 4 the
  // call is refused and the buffer is left as it was, since text is never cut short.
  if (buffer == nullptr || text.size() + 1 > size) return kBadParameterErr;
  // The extra byte copies the terminator that c_str guarantees.
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return kNoErr;
}

// The four entries for computer name, user name, home folder and temporary folder have the same
// signature. Swapping two of them would still compile and give callers the wrong text, so their
// order has to be checked by hand against the header.
const PlatformServicesSuite kPlatformServicesSuiteTable = {
    [](const char* device, void* buffer, std::size_t size) -> AIErr {
      if (AIErr err = Fault(kPlatformServicesSuite.name, "ReadRandomDevice")) return err;
      if (device == nullptr || buffer == nullptr) return kBadParameterErr;
      // The random bytes come from the application's world object, as do the time and the names
      // below. A read that fails is answered as not found.
      return App().world.ReadRandom(device, buffer, size) ? kNoErr : kNotFoundErr;
    },
    [](int64_t* microseconds) -> AIErr {
      if (AIErr err = Fault(kPlatformServicesSuite.name, "GetCurrentTime")) return err;
      if (microseconds == nullptr) return kBadParameterErr;
      *microseconds = App().world.Now();
      return kNoErr;
    },
    [](char* buffer, std::size_t size) { return CopyText(App().world.ComputerName(), buffer, size); },
    [](char* buffer, std::size_t size) { return CopyText(App().world.UserName(), buffer, size); },
    [](char* buffer, std::size_t size) { return CopyText(App().world.HomeFolder(), buffer, size); },
    [](char* buffer, std::size_t size) { return CopyText(App().world.TemporaryFolder(), buffer, size); },
    [](SPPluginRef self, const char*, char* buffer, std::size_t size) -> AIErr {
      // The second argument has no name and is ignored: the answer is the path of the plug-in
      // itself, whatever was asked for.
      if (self == nullptr) return kBadParameterErr;
      return CopyText(ObjectOf(self)->path, buffer, size);
    },
};

}  // namespace

// Pairs each identifier with its table. The tables are constants with static storage, so their
// addresses stay valid for as long as the program runs. A new suite in this part of the host needs
// its line here to be registered.
void RegisterApplicationSuites(SuiteRegistry& registry) {
  registry.Register(kAINotifierSuite, &kNotifierSuite);
  registry.Register(kAITimerSuite, &kTimerSuite);
  registry.Register(kAIAppContextSuite, &kAppContextSuite);
  registry.Register(kSPPluginsSuite, &kPluginsSuite);
  registry.Register(kAIUserInterfaceThemeSuite, &kUIThemeSuite);
  registry.Register(kAIPreferenceSuite, &kPreferenceSuite);
  registry.Register(kASUserInteractionSuite, &kUserInteractionSuite);
  registry.Register(kPlatformServicesSuite, &kPlatformServicesSuiteTable);
  registry.Register(kAIUserSuite, &kUserSuite);
}

}  // namespace host
