// A test job shows that the job's file could be written, and leaves no file behind.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

class PrivateTempFolder;

// Checks the job's final path as the export does (FindJobFinalPath: its folder is made), creates
// an empty file in the run's private folder and shows that a file can be put at the final path as
// the export puts it (CanReplaceFile): whatever stands there is kept. False with the reason in
// `error` otherwise. A final text or format that is not
// text throws the JSON library's type error.
bool ExportTestJob(const nlohmann::json& job, const PrivateTempFolder& tempFolder, std::string& error);
