/*
 * Turns the options of an export job into parameters of the host's action manager block. The block
 * class owns the host handle, and the caller creates the block before passing that handle to the
 * setters. Each single setter asks the preserve rule first, then picks the job's value or the
 * default, hands it to the host and turns the host's answer into text, where empty means success.
 * The row functions run a table through those setters and stop at the first message, so parameters
 * set before a refusal stay in the block.
 */
#include "export/ActionParams.h"

#include <nlohmann/json.hpp>

#include "UnicodeString.h"
#include "base/JsonReaders.h"

using nlohmann::json;

ActionParamBlock::~ActionParamBlock() {
  // The handle is null when Create was never called or Delete has already run; the check keeps a
  // block from being deleted twice.
  if (block_ != nullptr) sAIActionManager->DeleteValueBlock(block_);
}

AIErr ActionParamBlock::Create() { return sAIActionManager->CreateValueBlock(&block_); }

AIErr ActionParamBlock::Delete() {
  ActionParamValue* block = block_;
  // Cleared before the host is asked, so the destructor finds null even when the host refuses the
  // deletion. A refused deletion is therefore reported once and not tried again.
  block_ = nullptr;
  return sAIActionManager->DeleteValueBlock(block);
}

std::string CantSetMessage(const std::string& jsonKey) { return "Can't set the " + jsonKey + " parameter"; }

namespace {

// The preserve rule: a named option set keeps the parameters the job doesn't give.
bool LeftToOptionSet(const json& job, const std::string& jsonKey) {
  // A missing flag counts as false; a flag that is not a boolean raises the JSON library's type
  // error, in whichever setter runs first.
  return job.value(kPreserveOptionSetKey, false) && !ExistsInJSON(job, jsonKey);
}

std::string Answer(AIErr err, const std::string& jsonKey) { return err == kNoErr ? "" : CantSetMessage(jsonKey); }

}  // namespace

bool GetEnumParamFromJson(const json& job, const std::string& jsonKey, const NameTable& names, uint32_t defaultValue,
                          uint32_t& number) {
  // Stored first, so that a missing key and an unknown name both leave the default in place. The
  // result is true on each path and doesn't tell a known name from an unknown one.
  number = defaultValue;
  if (!ExistsInJSON(job, jsonKey)) return true;
  const auto found = names.find(job.at(jsonKey).get<std::string>());
  if (found != names.end()) number = found->second;
  return true;
}

std::string SetActionParamEnum(json& job, const std::string& jsonKey, const NameTable& names, ActionParamKeyID key,
                               uint32_t defaultValue, const char* enumName, ActionParamValue*& block) {
  if (LeftToOptionSet(job, jsonKey)) return "";
  uint32_t number = defaultValue;
  GetEnumParamFromJson(job, jsonKey, names, defaultValue, number);
  // The cast keeps the bits: a table number of 0xFFFFFFFF reaches the host as -1.
  return Answer(sAIActionManager->SetEnumerated(block, key, enumName, static_cast<int32_t>(number)), jsonKey);
}

std::string SetActionParamBool(json& job, const std::string& jsonKey, ActionParamKeyID key, bool defaultValue,
                               ActionParamValue*& block) {
  if (LeftToOptionSet(job, jsonKey)) return "";
  return Answer(sAIActionManager->SetBoolean(block, key, DirectBool(job, jsonKey, defaultValue)), jsonKey);
}

std::string SetActionParamInt(json& job, const std::string& jsonKey, ActionParamKeyID key, int32_t defaultValue,
                              ActionParamValue*& block) {
  if (LeftToOptionSet(job, jsonKey)) return "";
  const int32_t value = ExistsInJSON(job, jsonKey) ? ToInt32(job.at(jsonKey)) : defaultValue;
  return Answer(sAIActionManager->SetInteger(block, key, value), jsonKey);
}

std::string SetActionParamReal(json& job, const std::string& jsonKey, ActionParamKeyID key, double defaultValue,
                               ActionParamValue*& block) {
  if (LeftToOptionSet(job, jsonKey)) return "";
  const double value = ExistsInJSON(job, jsonKey) ? ToNumber(job.at(jsonKey)) : defaultValue;
  return Answer(sAIActionManager->SetReal(block, key, value), jsonKey);
}

std::string SetActionParamUnicodeString(json& job, const std::string& jsonKey, ActionParamKeyID key,
                                        const std::string& defaultValue, ActionParamValue*& block) {
  if (LeftToOptionSet(job, jsonKey)) return "";
  const std::string value = ExistsInJSON(job, jsonKey) ? job.at(jsonKey).get<std::string>() : defaultValue;
  // The job's text is read as UTF-8, so names outside ASCII keep their characters in the host's
  // string.
  return Answer(sAIActionManager->SetUnicodeString(block, key, ai::UnicodeString::FromUTF8(value)), jsonKey);
}

std::string SetBoolRows(json& job, const std::vector<BoolRow>& rows, ActionParamValue*& block) {
  for (const BoolRow& row : rows) {
    std::string error = SetActionParamBool(job, row.jsonKey, row.parameter, row.defaultValue, block);
    if (!error.empty()) return error;
  }
  return "";
}

std::string SetEnumRows(json& job, std::initializer_list<const EnumRow*> rows, ActionParamValue*& block) {
  for (const EnumRow* row : rows) {
    std::string error = SetActionParamEnum(job, row->jsonKey, row->names, row->parameter, row->defaultValue, "", block);
    if (!error.empty()) return error;
  }
  return "";
}

bool DirectBool(const json& job, const std::string& jsonKey, bool defaultValue) {
  return ExistsInJSON(job, jsonKey) ? job.at(jsonKey).get<bool>() : defaultValue;
}
