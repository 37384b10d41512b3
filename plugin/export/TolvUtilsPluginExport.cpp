// The "exportFile" request: the request expanded into export jobs, each job's final folder and
// file name formed just before it runs, each job tested or written, and one result per job.
#include <utility>

#include <nlohmann/json.hpp>

#include "AIUndo.h"
#include "Counters.h"
#include "ExportJob.h"
#include "ExportTestJob.h"
#include "JobExpansion.h"
#include "PrivateTempFolder.h"
#include "SourceDocument.h"
#include "art/ArtOrdering.h"
#include "art/ArtSelection.h"
#include "base/ContextScopes.h"
#include "base/FailureSentence.h"
#include "base/RequestKeys.h"
#include "base/TolvUtilsPlugin.h"
#include "document/DocumentFiles.h"

using nlohmann::json;

namespace {

// The selection without layer groups, top-most objects only, in document order.
ArtList GetSelectedArtToExport() { return SortArtByPaintOrder(RemoveLeaves2(GetAllSelectedObjects(false)), false); }

// A raster job prepares the document inside a context of its own, whose changes are taken back
// once the file is written, or the job failed or threw.
bool RunRasterJob(const json& job, const ArtList& selected, const PrivateTempFolder& tempFolder, std::string& error) {
  InnerContext context;
  if (!context.IsActive()) {
    error = "Can't create a bitmap export context";
    return false;
  }
  bool written = false;
  try {
    written = ExportJob(job, selected, tempFolder, error);
  } catch (...) {
    error = FailureSentence();
  }
  if (!written) {
    sAIUndo->UndoChanges();
    context.Off();
    return false;
  }
  context.Off();
  if (sAIUndo->UndoEndedContextChanges() != kNoErr) {
    error = "Can't restore the document after bitmap export";
    return false;
  }
  return true;
}

// Runs the job as a test, a raster or a vector job; whatever it throws fails this job alone.
bool RunJobOfItsKind(const json& job, const ArtList& selected, const PrivateTempFolder& tempFolder,
                     std::string& error) {
  try {
    if (ReadPresent<bool>(job, "testExport", false)) return ExportTestJob(job, tempFolder, error);
    if (GetExportFileFormat(job) == "raster") return RunRasterJob(job, selected, tempFolder, error);
    return ExportJob(job, selected, tempFolder, error);
  } catch (...) {
    error = FailureSentence();
    return false;
  }
}

json RunJob(const json& job, const ArtList& selected, const PrivateTempFolder& tempFolder) {
  std::string error;
  const bool succeeded = RunJobOfItsKind(job, selected, tempFolder, error);
  json result = {{"exportSuccessful", succeeded}};
  for (const auto& [resultKey, jobKey] :
       {std::pair{"folderPath", "finalFolderPath"}, std::pair{"fileName", "finalFileName"},
        std::pair{"fileFormat", "fileFormat"}}) {
    std::string text;
    SafeReadFromJSON(job, jobKey, text);
    result[resultKey] = text;
  }
  if (!error.empty()) result["error"] = error;
  return result;
}

// Closes the source document and opens it again when the request asked for it; a failure adds
// "error" beside the results.
void ReopenSource(bool reopen, const std::string& path, int16_t colorModel, json& reply) {
  if (!reopen) return;
  if (!CloseCurrentDocument()) reply["error"] = "Can't close a source file";
  else if (!OpenIllustratorFile(path, colorModel)) reply["error"] = "Can't reopen a source file";
}

// The request expanded into jobs, and in `afterRun` the counters as the run will leave them, with
// "export" incremented. Everything that counts happens here, before any file is written: a
// request refused meanwhile (a count that would leave the 32-bit range, say) leaves every counter
// as it was.
ExpandedRequest ExpandCounting(const json& request, Counters& counters, Counters& afterRun) {
  const Counters before = counters;
  try {
    ExpandedRequest expanded = ExpandExportRequest(request);
    afterRun = counters;
    if (expanded.triggerStandards) afterRun.Increment(std::string("export"));
    return expanded;
  } catch (...) {
    counters = before;
    throw;
  }
}

}  // namespace

Reply TolvUtilsPlugin::ExportFile(const Request& request) {
  const json& parsed = ParseRequest(request);
  json reply = StartReply(parsed, "exportFile");
  const bool reopen = ReadPresent<bool>(parsed, "reopenSourceFile", false);
  Counters afterRun;
  const ExpandedRequest expanded = ExpandCounting(parsed, *counters, afterRun);
  if (!expanded.error.empty()) {
    reply["error"] = expanded.error;
    return DumpReply(reply);
  }
  std::string sourcePath;
  int16_t colorModel = -1;
  if (!GetCurDocSpecs(sourcePath, colorModel)) {
    reply["error"] = "Can't get specs of a current document";
    return DumpReply(reply);
  }
  const ArtList selected = GetSelectedArtToExport();
  const PrivateTempFolder tempFolder;
  json results = json::array();
  for (const json& job : expanded.jobs) {
    json named;
    if (!FilePathNameToString(job, named)) {
      reply["error"] = "Can't process a file name or path";
      return DumpReply(reply);
    }
    results.push_back(RunJob(named, selected, tempFolder));
  }
  reply["Results"] = std::move(results);
  *counters = std::move(afterRun);
  ReopenSource(reopen, sourcePath, colorModel, reply);
  return DumpReply(reply);
}
