// The parameter block of the host's action manager and the setters that turn one option of an
// export job into one parameter of it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "AIActionManager.h"

// Names a request may give for an enumerated option (compared exactly, case included) and the
// host's numbers for them. A number is handed to the host as a signed 32-bit value.
using NameTable = std::map<std::string, uint32_t>;

// One boolean option: its job key, its parameter and the value it takes when the job is silent.
struct BoolRow {
  const char* jsonKey;
  ActionParamKeyID parameter;
  bool defaultValue;
};

// One enumerated option: its job key, its parameter, its names and the number it takes when the
// job is silent or gives a name outside the table.
struct EnumRow {
  const char* jsonKey;
  ActionParamKeyID parameter;
  NameTable names;
  uint32_t defaultValue;
};

// The job key that makes the setters leave parameters the job doesn't give to the named PDF
// option set.
inline constexpr const char* kPreserveOptionSetKey = "_preservePdfOptionSetDefaults";

// The block of one writer call. It is deleted when the scope ends, whatever path ends it; Delete
// does it early and reports the host's answer.
class ActionParamBlock {
 public:
  ActionParamBlock() = default;
  ~ActionParamBlock();
  ActionParamBlock(const ActionParamBlock&) = delete;
  ActionParamBlock& operator=(const ActionParamBlock&) = delete;

  AIErr Create();
  AIErr Delete();
  ActionParamValue*& Handle() { return block_; }

 private:
  ActionParamValue* block_ = nullptr;
};

// "Can't set the " + key + " parameter".
std::string CantSetMessage(const std::string& jsonKey);

// Each setter leaves the parameter to the option set when the job asks to preserve it and doesn't
// give the key; otherwise it sets the job's value (or the default) and returns the message of a
// refused value, empty on success. A member of the wrong JSON type raises the JSON library's
// type error.
std::string SetActionParamEnum(nlohmann::json& job, const std::string& jsonKey, const NameTable& names,
                               ActionParamKeyID key, uint32_t defaultValue, const char* enumName,
                               ActionParamValue*& block);
std::string SetActionParamBool(nlohmann::json& job, const std::string& jsonKey, ActionParamKeyID key, bool defaultValue,
                               ActionParamValue*& block);
std::string SetActionParamInt(nlohmann::json& job, const std::string& jsonKey, ActionParamKeyID key,
                              int32_t defaultValue, ActionParamValue*& block);
std::string SetActionParamReal(nlohmann::json& job, const std::string& jsonKey, ActionParamKeyID key,
                               double defaultValue, ActionParamValue*& block);
std::string SetActionParamUnicodeString(nlohmann::json& job, const std::string& jsonKey, ActionParamKeyID key,
                                        const std::string& defaultValue, ActionParamValue*& block);

// The number the job's name stands for, or the default for a missing key or a name not in the
// table. A member that is not text raises the JSON library's type error.
bool GetEnumParamFromJson(const nlohmann::json& job, const std::string& jsonKey, const NameTable& names,
                          uint32_t defaultValue, uint32_t& number);

// Sets the rows in order through SetActionParamBool; the first refusal's message, or empty.
std::string SetBoolRows(nlohmann::json& job, const std::vector<BoolRow>& rows, ActionParamValue*& block);

// Sets the rows in order through SetActionParamEnum (with the empty name); the first refusal's
// message, or empty.
std::string SetEnumRows(nlohmann::json& job, std::initializer_list<const EnumRow*> rows, ActionParamValue*& block);

// A row the writer sets itself, whatever the preserve rule says: the job's boolean when it has
// the key, else the default. A member that is not a boolean raises the JSON library's type error.
bool DirectBool(const nlohmann::json& job, const std::string& jsonKey, bool defaultValue);
