/*
 * Wraps the host's preference calls so that each one is preceded by a check that the preference
 * exists. A temporary switch reads the current values, writes new ones for just the names that
 * could be read, and hands the old values back. The caller keeps that map and passes it to the
 * writer to restore them.
 */
#include "PreferenceHelpers.h"

#include "AIPreference.h"

namespace {

const char* PrefixOrNull(const std::string& prefix) { return prefix.empty() ? nullptr : prefix.c_str(); }

bool PreferenceExists(const std::string& prefix, const std::string& name) {
  bool exists = false;
  return sAIPreference->PreferenceExists(PrefixOrNull(prefix), name.c_str(), &exists) == kNoErr && exists;
}

}  // namespace

// The first name is worded negatively, so true turns its dialog off, while the warnings go off
// with false.
const OptionsMap openNoWarningsOptions = {
    {"DontShowMissingFontDialogPreference", true}, {"warning/colorConversion", false}, {"warning/fontProblem", false},
    {"warning/legacyTextConversion", false},       {"warning/liveTrace", false},
};

bool ReadPluginPrefBool(const std::string& prefix, const std::string& name, bool& value) {
  if (!PreferenceExists(prefix, name)) return false;
  // A local flag keeps a failing host call from changing the caller's default.
  bool flag = false;
  if (sAIPreference->GetBooleanPreference(PrefixOrNull(prefix), name.c_str(), &flag) != kNoErr) return false;
  value = flag;
  return true;
}

bool ReadPluginPrefInt(const std::string& prefix, const std::string& name, int32_t& value) {
  if (!PreferenceExists(prefix, name)) return false;
  return sAIPreference->GetIntegerPreference(PrefixOrNull(prefix), name.c_str(), &value) == kNoErr;
}

bool WritePluginPrefInt(const std::string& prefix, const std::string& name, int32_t value) {
  if (!PreferenceExists(prefix, name)) return false;
  return sAIPreference->PutIntegerPreference(PrefixOrNull(prefix), name.c_str(), value) == kNoErr;
}

OptionsMap ReadIllustratorOptionsBool(const OptionNames& names) {
  OptionsMap values;
  for (const std::string& name : names) {
    bool value = false;
    if (ReadPluginPrefBool("", name, value)) values.emplace(name, value);
  }
  return values;
}

bool WriteIllustratorOptionsBool(const OptionsMap& options) {
  bool anyWritten = false;
  for (const auto& [name, value] : options) {
    if (!PreferenceExists("", name)) continue;
    // A failed write doesn't stop the remaining ones.
    if (sAIPreference->PutBooleanPreference(nullptr, name.c_str(), value) == kNoErr) anyWritten = true;
  }
  return anyWritten;
}

OptionsMap RepalceExistingIllustratorOptionsBool(const OptionsMap& wanted) {
  OptionNames names;
  for (const auto& [name, value] : wanted) names.insert(name);
  OptionsMap previous = ReadIllustratorOptionsBool(names);
  OptionsMap switched;
  // With A and B wanted false and the host having only B, at true, this writes B as false and
  // returns B as true. The lookup can't miss, since the names read came from the wanted map.
  for (const auto& [name, value] : previous) switched.emplace(name, wanted.at(name));
  WriteIllustratorOptionsBool(switched);
  return previous;
}
