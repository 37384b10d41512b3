// The steps that give every export job its folder and file name: the name step resolves the
// templates and fires the standard counter triggers, the suffix step decides the artboard-number
// suffix, and path formation turns the resolved lists into texts just before the job runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

using ExportJobs = std::vector<nlohmann::json>;

// Resolves "folderPath" and "prefix" + "fileName" + "suffix" into the lists "finalFolderPath" and
// "finalFileName", drops jobs whose folder or name list is empty, and fires "job" (after the last
// job of each request job, with that request job's own "counters"), "file" and "artboard" (once
// per artboard). False when no job was kept.
bool ProcessFilePathsNames(const ExportJobs& jobs, ExportJobs& named);
// Writes "strArtboardNumber" (the 1-based artboard number, zero-padded to
// "artboardNumberLength") where the suffix is on. False when no job was passed on.
bool AppendArtboardNumbers(const ExportJobs& jobs, ExportJobs& suffixed);
// The concatenated text of one final list; time parts are formatted now, other command parts
// add nothing.
std::string FilePathNameToString(const nlohmann::json& job, const std::string& key);
// `out` becomes a copy of the job with the final folder and file-name texts (case, delimiters
// and the artboard-number suffix applied to the name). False when either text is empty.
bool FilePathNameToString(const nlohmann::json& job, nlohmann::json& out);
// The indices (from 0) and names of the artboards of the range, in the range's order; boards
// whose name can't be read are left out. False when none was listed.
bool GetArtboardNumbersAndNames(const std::string& range, std::vector<int32_t>& numbers,
                                std::vector<std::string>& names);
