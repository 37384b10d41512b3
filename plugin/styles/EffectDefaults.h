// The complete records that new live effects start from, for the effects whose parameters the
// plug-in knows.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

// A copy of the default effect record of the name (exact, letter case counts); an empty object
// when the effect has no defaults.
nlohmann::json GetEffectDefaults(const std::string& name);
