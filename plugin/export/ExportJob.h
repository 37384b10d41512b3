// One export job carried out: the document prepared for the job, the file written by the
// format's writer into the run's private folder and copied to the job's final path.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "art/ArtTrees.h"

class PrivateTempFolder;

// The job (with its final folder and file-name texts) is a copy that the preparation may write
// into; `selectedArt` is the selection the run gathered before the first job. True when the file
// was written to the final path (an existing file there is replaced whole, or left as it was when
// the copy fails); otherwise `error` holds the reason. A vector job leaves the document restored,
// also when it failed or something it called threw; a raster job leaves the prepared document to
// its caller, which undoes it. A final text that is not text, and whatever a raster job's
// preparation or writer throws (a wrongly typed option, a library error), leave it: the run
// fails that job alone.
bool ExportJob(nlohmann::json job, const ArtList& selectedArt, const PrivateTempFolder& tempFolder, std::string& error);
