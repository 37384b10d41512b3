// Host preferences read, switched and put back. Only preferences the host already has are
// touched: a name it doesn't know is never created, read or written. An empty prefix reaches the
// host as no prefix at all. None of these throws; a failing host call counts as not done.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

using OptionsMap = std::map<std::string, bool>;
using OptionNames = std::set<std::string>;

// True, with the value set, when the host has the boolean preference and reads it; the host's 1
// is true and any other value false. Otherwise the value keeps the caller's default.
bool ReadPluginPrefBool(const std::string& prefix, const std::string& name, bool& value);
// True when the host has the integer preference and reads it into the value.
bool ReadPluginPrefInt(const std::string& prefix, const std::string& name, int32_t& value);
// True when the host has the integer preference and takes the value.
bool WritePluginPrefInt(const std::string& prefix, const std::string& name, int32_t value);

// The current values of the named boolean preferences, without prefix; names the host doesn't
// have or can't read are left out.
OptionsMap ReadIllustratorOptionsBool(const OptionNames& names);
// Writes each value whose preference the host has; true when at least one write succeeded.
bool WriteIllustratorOptionsBool(const OptionsMap& options);
// Sets the wanted values of the preferences the host has and answers their values before, to be
// written back with WriteIllustratorOptionsBool once the step is done.
OptionsMap RepalceExistingIllustratorOptionsBool(const OptionsMap& wanted);

// What an open without dialogs switches: no missing-font dialog and none of the open warnings.
extern const OptionsMap openNoWarningsOptions;
