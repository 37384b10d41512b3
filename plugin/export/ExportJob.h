// One export job carried out: the document prepared for the job, the file written by the
// format's writer and copied to the job's final path.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "art/ArtTrees.h"

// The job (with its final folder and file-name texts) is a copy that the preparation may write
// into; `selectedArt` is the selection the run gathered before the first job. True when the file
// was written; otherwise `error` holds the reason.
bool ExportJob(nlohmann::json job, const ArtList& selectedArt, std::string& error);
