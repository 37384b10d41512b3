// The action manager: blocks of typed parameters under four-character keys, and playing an action
// event by name with such a block.
#pragma once

#include <cstdint>

#include "AITypes.h"
#include "SuiteIds.h"
#include "UnicodeString.h"

// A block of parameter values, made by CreateValueBlock and owned by its maker until deleted.
struct ActionParamValue;
// A four-character code read big-endian: 'name' is 0x6E616D65.
using ActionParamKeyID = uint32_t;

constexpr ActionParamKeyID ActionKey(const char (&text)[5]) {
  return static_cast<ActionParamKeyID>(FourCharCode(text));
}

// Dialog status of a play: the action runs without showing any dialog.
inline constexpr int32_t kDialogOff = 3;

// The host's save-a-copy action: writes the current document to the block's 'name' path in the
// file format its 'frmt' names.
inline constexpr const char* kSaveACopyAsAction = "adobe_saveACopyAs";

// The save-a-copy action couldn't write the file (an earlier file at the path is left as it was).
inline constexpr AIErr kActionWriteErr = FourCharCode("AWR!");

// Every function answers kBadParameterErr for a null argument and kInvalidHandleErr for a block
// that was deleted. Setting a key again adds the new value; the last one counts.
struct AIActionManagerSuite {
  AIErr (*CreateValueBlock)(ActionParamValue** block);
  AIErr (*DeleteValueBlock)(ActionParamValue* block);
  AIErr (*SetInteger)(ActionParamValue* block, ActionParamKeyID key, int32_t value);
  AIErr (*SetReal)(ActionParamValue* block, ActionParamKeyID key, double value);
  AIErr (*SetBoolean)(ActionParamValue* block, ActionParamKeyID key, bool value);
  // A NUL-terminated byte string.
  AIErr (*SetString)(ActionParamValue* block, ActionParamKeyID key, const char* value);
  AIErr (*SetUnicodeString)(ActionParamValue* block, ActionParamKeyID key, const ai::UnicodeString& value);
  // An enumerated value: a name (NUL-terminated) and its number.
  AIErr (*SetEnumerated)(ActionParamValue* block, ActionParamKeyID key, const char* name, int32_t value);
  // Plays the event; kBadParameterErr for an event the host doesn't know; the action's own error
  // otherwise (for the save-a-copy action: kNoDocumentErr without a current document,
  // kBadParameterErr for a missing path or an unknown format, kActionWriteErr).
  AIErr (*PlayActionEvent)(const char* event, int32_t dialogStatus, ActionParamValue* block);
};
extern const AIActionManagerSuite* sAIActionManager;
