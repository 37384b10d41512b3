// The steps every vector writer shares: a parameter block with the document name, the file format
// and the two fixed flags, the format's own options, then the host's save-a-copy action played
// without dialogs.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "FilePath.h"
#include "export/ActionParams.h"

struct SaveACopyFormat {
  const char* extension;
  bool extensionAsUnicode;  // a Unicode string; else a byte string
  const char* formatName;
  bool formatBeforeExtension;  // 'frmt' set before 'extn'
};

// Sets the format's options on the block; the message of the first refused one, or empty.
using OptionSteps = std::function<std::string(nlohmann::json& job, ActionParamValue*& block)>;

// Runs the steps and plays the action. True when the host played it and the block was deleted;
// false with the failed step's message in `error` otherwise. The block is deleted on every path,
// a type error raised by a step included (which then leaves this function).
bool SaveACopy(nlohmann::json& job, const ai::FilePath& target, std::string& error, const SaveACopyFormat& format,
               const OptionSteps& steps);
