// "AI Action Manager Suite": parameter blocks and the actions the host plays with them. Besides
// the usual faults per function, a test can make the host refuse one key ("Set:crtr" as the
// function name) or one play ("PlayActionEvent", with a skip count for a later play).
#include <memory>

#include "AIActionManager.h"
#include "runtime/Application.h"
#include "runtime/SuiteRegistry.h"
#include "suites/SaveACopyAction.h"

namespace host {
namespace {

const char* const kActionSuite = kAIActionManagerSuite.name;

// The application's list owns the block, and the plug-in gets a bare pointer to it. Nothing is
// written to the out-argument when a fault is armed for this function.
AIErr CreateValueBlock(ActionParamValue** block) {
  if (AIErr err = Fault(kActionSuite, "CreateValueBlock")) return err;
  if (block == nullptr) return kBadParameterErr;
  App().actionBlocks.push_back(std::make_unique<ActionParamValue>());
  *block = App().actionBlocks.back().get();
  return kNoErr;
}

// The live block of the handle, or null.
ActionParamValue* LiveBlock(ActionParamValue* block) {
  // Compares addresses only, so a pointer that was not made here is turned down without being
  // read.
  for (const auto& made : App().actionBlocks)
    if (made.get() == block) return made->live ? block : nullptr;
  return nullptr;
}

AIErr DeleteValueBlock(ActionParamValue* block) {
  if (AIErr err = Fault(kActionSuite, "DeleteValueBlock")) return err;
  if (block == nullptr) return kBadParameterErr;
  ActionParamValue* live = LiveBlock(block);
  if (live == nullptr) return kInvalidHandleErr;
  // The object stays in the list, merely marked. Later use of the handle can therefore be answered
  // with kInvalidHandleErr, and a new block can't take its address while it is there.
  live->live = false;
  return kNoErr;
}

AIErr SetParameter(const char* function, ActionParamValue* block, ActionParameter parameter) {
  if (AIErr err = Fault(kActionSuite, function)) return err;
  // Asked after the setter's own name, so a fault on the function wins over one on the key.
  if (AIErr err = Fault(kActionSuite, ("Set:" + ActionKeyText(parameter.key)).c_str())) return err;
  if (block == nullptr) return kBadParameterErr;
  ActionParamValue* live = LiveBlock(block);
  if (live == nullptr) return kInvalidHandleErr;
  // Appended, not replaced: setting a key twice leaves both entries, in the order of the calls.
  live->parameters.push_back(std::move(parameter));
  return kNoErr;
}

AIErr SetInteger(ActionParamValue* block, ActionParamKeyID key, int32_t value) {
  // The braces go by position: key, type, integer, real, text. Slots that a type doesn't use get
  // zero or an empty text.
  return SetParameter("SetInteger", block, {key, ActionValueType::Integer, value, 0, ""});
}

AIErr SetReal(ActionParamValue* block, ActionParamKeyID key, double value) {
  return SetParameter("SetReal", block, {key, ActionValueType::Real, 0, value, ""});
}

AIErr SetBoolean(ActionParamValue* block, ActionParamKeyID key, bool value) {
  // A boolean travels in the integer slot, true as 1 and false as 0; the type tells it from a real
  // integer.
  return SetParameter("SetBoolean", block, {key, ActionValueType::Boolean, value ? 1 : 0, 0, ""});
}

AIErr SetString(ActionParamValue* block, ActionParamKeyID key, const char* value) {
  // Checked before SetParameter asks for faults, so a null text answers kBadParameterErr even
  // while a fault is armed for this setter.
  if (value == nullptr) return kBadParameterErr;
  return SetParameter("SetString", block, {key, ActionValueType::String, 0, 0, value});
}

AIErr SetUnicodeString(ActionParamValue* block, ActionParamKeyID key, const ai::UnicodeString& value) {
  return SetParameter("SetUnicodeString", block, {key, ActionValueType::Unicode, 0, 0, value.as_UTF8()});
}

AIErr SetEnumerated(ActionParamValue* block, ActionParamKeyID key, const char* name, int32_t value) {
  if (name == nullptr) return kBadParameterErr;
  // Fills two slots, the name as text and the value as integer.
  return SetParameter("SetEnumerated", block, {key, ActionValueType::Enum, value, 0, name});
}

// Every play that reaches the host is recorded with its block, a refused one included.
AIErr PlayActionEvent(const char* event, int32_t dialogStatus, ActionParamValue* block) {
  if (event == nullptr || block == nullptr) return kBadParameterErr;
  ActionParamValue* live = LiveBlock(block);
  if (live == nullptr) return kInvalidHandleErr;
  // Entered with a provisional kNoErr ahead of the fault check, which is how a refused play gets
  // its entry. Null arguments and deleted blocks have already returned and leave none.
  App().actionPlays.push_back({event, dialogStatus, live->parameters, kNoErr});
  // A fault skips the action itself. Without one, kSaveACopyAsAction is carried out and its result
  // passed on, and any other event gives kBadParameterErr.
  AIErr result = Fault(kActionSuite, "PlayActionEvent");
  if (result == kNoErr)
    result = std::string(event) == kSaveACopyAsAction ? PlaySaveACopy(live->parameters) : kBadParameterErr;
  App().actionPlays.back().result = result;
  return result;
}

// Filled by position, so the order here must follow the members of AIActionManagerSuite.
const AIActionManagerSuite kActionManagerSuite = {CreateValueBlock, DeleteValueBlock, SetInteger,
                                                  SetReal,          SetBoolean,       SetString,
                                                  SetUnicodeString, SetEnumerated,    PlayActionEvent};

}  // namespace

void RegisterActionManagerSuites(SuiteRegistry& registry) {
  registry.Register(kAIActionManagerSuite, &kActionManagerSuite);
}

}  // namespace host
