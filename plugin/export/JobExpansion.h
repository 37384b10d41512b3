// An export request expanded into its export jobs: one JSON object per output file, in the
// order the run writes them. Steps in order: inheritance (each element of "jobs" merged over the
// request), formats, artboards, names and suffix (JobNaming.h), then vector formats before raster.
#pragma once

#include <string>

#include "JobNaming.h"

// Each element of "jobs" merged over the request without "jobs" (RFC 7386), with its 1-based
// "jobNumber"; one job without "jobs" or for an empty list. False when "jobs" is not a list or
// holds an element that is neither an object nor null. A request that is neither an object nor
// null throws the JSON library's type error.
bool InheritJobs(const nlohmann::json& request, ExportJobs& requestJobs);
// One job per accepted name of "formats", with "fileFormat" set. False when none resulted.
bool AddFileFormats(const ExportJobs& requestJobs, ExportJobs& formatJobs);
// One job per artboard, one job over all listed artboards, or one job without artboards (for
// the selection or a tag search). False without a document or board, or when none resulted.
bool ProcessArtboards(const ExportJobs& formatJobs, ExportJobs& artboardJobs);
// "vector" (ai, eps, pdf, svg), "raster" (psd, tif, jpg, png) or "" for the job's "fileFormat".
std::string GetExportFileFormat(const nlohmann::json& job);

struct ExpandedRequest {
  ExportJobs jobs;               // in run order
  bool triggerStandards = true;  // no request job turned the standard triggers off
  std::string error;             // the failed step's text; empty when the expansion worked
};

// Runs every step; the "export" reset fires before the names are resolved when the standard
// triggers are on. Counter changes stay whatever happens later.
ExpandedRequest ExpandExportRequest(const nlohmann::json& request);
