// The action manager's parameter blocks and the record of every action played.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "AIActionManager.h"

namespace host {

enum class ActionValueType { Integer, Real, Boolean, String, Unicode, Enum };

// One value set on a block. Integers, booleans (0 or 1) and enumerated numbers are in `number`;
// byte strings, Unicode strings (as UTF-8) and enumerated names in `text`.
struct ActionParameter {
  ActionParamKeyID key = 0;
  ActionValueType type = ActionValueType::Integer;
  int32_t number = 0;
  double real = 0;
  std::string text;
};

struct ActionPlay {
  std::string event;
  int32_t dialogStatus = 0;
  std::vector<ActionParameter> parameters;  // in the order they were set
  AIErr result = kNoErr;
};

// The four characters of a key.
std::string ActionKeyText(ActionParamKeyID key);
// The last value set under the key, or null.
const ActionParameter* FindActionParameter(const std::vector<ActionParameter>& parameters, ActionParamKeyID key);
// One line of the action log: {"event", "dialogStatus", "parameters": [{"key", "type", "value"}]}.
// Password values are left out.
std::string ActionPlayLine(const ActionPlay& play);

}  // namespace host

// A block lives until the application is reset, so that a deleted one is told from a live one; it
// keeps what was set on it, so that tests can see where a writer stopped.
struct ActionParamValue {
  std::vector<host::ActionParameter> parameters;
  bool live = true;
};
