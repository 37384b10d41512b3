// The vector writers: each fills a parameter block from the job's options and has the host's
// save-a-copy action write the current document to the target file. Each returns true when the
// action was played and its block deleted; false with a message in `error` otherwise. A job
// member of the wrong JSON type raises the JSON library's type error (the block is deleted first).
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "FilePath.h"

bool ExportSvg(nlohmann::json& job, const ai::FilePath& target, std::string& error);
bool ExportAi(nlohmann::json& job, const ai::FilePath& target, std::string& error);
bool ExportEps(nlohmann::json& job, const ai::FilePath& target, std::string& error);
// A non-empty "optionSet" adds "_preservePdfOptionSetDefaults" true to the job.
bool ExportPdf(nlohmann::json& job, const ai::FilePath& target, std::string& error);
