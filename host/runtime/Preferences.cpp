/*
 * Builds the starting set of preferences, all under an empty prefix.
 */
#include "Preferences.h"

namespace host {

Preferences HostPreferences() {
  Preferences preferences;
  preferences.Put("", "includeStrokeInBounds", false);
  // Stored as int32_t, so only Get<int32_t> finds it; Get<bool> returns nullopt.
  preferences.Put("", "policyForPreservingCorners", int32_t(1));
  preferences.Put("", "DontShowMissingFontDialogPreference", false);
  for (const char* warning :
       {"warning/colorConversion", "warning/fontProblem", "warning/legacyTextConversion", "warning/liveTrace"})
    preferences.Put("", warning, true);
  return preferences;
}

}  // namespace host
