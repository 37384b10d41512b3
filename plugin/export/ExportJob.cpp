#include "ExportJob.h"

#include <map>

#include "AIUndo.h"
#include "ExportRaster.h"
#include "ExportRasterImage.h"
#include "ExportVector.h"
#include "JobExpansion.h"
#include "JobFinalPath.h"
#include "PrepareRasterExport.h"
#include "PrepareVectorExport.h"
#include "PrivateTempFolder.h"
#include "XmpMetadata.h"
#include "base/ContextScopes.h"
#include "base/FailureSentence.h"
#include "base/RequestKeys.h"
#include "document/FileHelpers.h"

using nlohmann::json;

namespace {

struct JobPaths : JobFinalPath {
  std::string tempPath;
};

// The job's final path, checked and with its folder made, and its temporary file, created anew
// and empty with the permissions of a new file: the writers keep them and the copy hands them on
// to the final file. The run's folder keeps it private.
bool PrepareJobPaths(const json& job, const PrivateTempFolder& tempFolder, JobPaths& paths, std::string& error) {
  if (!FindJobFinalPath(job, paths, error)) return false;
  paths.tempPath = tempFolder.NewEmptyFile("zelvoTempFile." + paths.format, kEveryone);
  if (paths.tempPath.empty()) {
    error = "Can't create a temp file";
    return false;
  }
  return true;
}

ai::FilePath HostPath(const std::string& path) { return {ai::UnicodeString(path), true, false}; }

bool WriteRasterFile(json& job, const std::string& format, const ai::FilePath& path, const AIDoubleRect& bounds,
                     std::string& error) {
  if (format == "jpg") return ExportJpeg(job, path, bounds, error);
  if (format == "png") return ExportPng(job, path, bounds, error);
  return ExportPsdTiff(job, path, format, bounds, error);
}

std::string CantExport(const std::string& format) { return "Can't export a file of type '" + format + "'"; }

bool ExportRasterJob(json& job, const ArtList& selectedArt, const std::string& packet, const JobPaths& paths,
                     std::string& error) {
  AIDoubleRect bounds{};
  if (!PrepareRasterExport(job, selectedArt, bounds, error)) return false;
  if (!WriteXAP(packet, job, error)) return false;
  const bool written = WriteRasterFile(job, paths.format, HostPath(paths.tempPath), bounds, error);
  // Lets the host settle its context after the writer.
  SuspendedContext().Resume();
  // An image too large or too small to make keeps its own sentence; any other failure names the
  // format.
  if (!written && error != kImageTooLarge && error != kImageTooSmall) error = CantExport(paths.format);
  return written;
}

using VectorWriter = bool (*)(json&, const ai::FilePath&, std::string&);

VectorWriter VectorWriterFor(const std::string& format) {
  static const std::map<std::string, VectorWriter> kWriters{
      {"ai", ExportAi}, {"eps", ExportEps}, {"pdf", ExportPdf}, {"svg", ExportSvg}};
  return kWriters.at(format);
}

// Suspends the plug-in's context for as long as it lives, so that the host's save-a-copy action
// runs outside it, and resumes it however the writer ends.
class OutsidePluginContext {
 public:
  OutsidePluginContext() = default;
  ~OutsidePluginContext() { context_.Resume(); }
  OutsidePluginContext(const OutsidePluginContext&) = delete;
  OutsidePluginContext& operator=(const OutsidePluginContext&) = delete;

 private:
  SuspendedContext context_;
};

enum class VectorOutcome { NotPrepared, NotWritten, Written };

// The preparation (skipped for "as_is" AI and PDF files), the metadata and the writer.
VectorOutcome PrepareAndWriteVector(json& job, const ArtList& selectedArt, const std::string& packet,
                                    const JobPaths& paths, std::string& error) {
  // Every option is read before the preparation changes anything, those it skips too.
  const bool asIs = ReadPresent<bool>(job, "as_is", false);
  const VectorFinish finish = ReadVectorFinish(job);
  const bool unchanged = asIs && (paths.format == "ai" || paths.format == "pdf");
  if (!unchanged && !PrepareVectorExport(job, finish, selectedArt, error)) return VectorOutcome::NotPrepared;
  // A vector file is written whether or not the host takes the packet.
  std::string metadataError;
  WriteXAP(packet, job, metadataError);
  const OutsidePluginContext outside;
  return VectorWriterFor(paths.format)(job, HostPath(paths.tempPath), error) ? VectorOutcome::Written
                                                                             : VectorOutcome::NotWritten;
}

// Whatever the preparation, the metadata edit and the writer changed is taken back before the
// job ends, also when one of them threw.
bool ExportVectorJob(json& job, const ArtList& selectedArt, const std::string& packet, const JobPaths& paths,
                     std::string& error) {
  VectorOutcome outcome = VectorOutcome::NotPrepared;
  try {
    outcome = PrepareAndWriteVector(job, selectedArt, packet, paths, error);
  } catch (...) {
    error = FailureSentence();
  }
  if (sAIUndo->UndoChanges() != kNoErr) {
    error = "Can't restore the document after export";
    return false;
  }
  if (outcome == VectorOutcome::NotWritten) error = CantExport(paths.format);
  return outcome == VectorOutcome::Written;
}

}  // namespace

bool ExportJob(json job, const ArtList& selectedArt, const PrivateTempFolder& tempFolder, std::string& error) {
  JobPaths paths;
  if (!PrepareJobPaths(job, tempFolder, paths, error)) return false;
  const std::string packet = ReadXAP();
  const bool written = GetExportFileFormat(job) == "raster" ? ExportRasterJob(job, selectedArt, packet, paths, error)
                                                            : ExportVectorJob(job, selectedArt, packet, paths, error);
  if (!written) return false;
  if (!ReplaceFileByCopy(paths.tempPath, paths.finalPath)) {
    error = kCantWriteFinalFile;
    return false;
  }
  RemoveFile(paths.tempPath);
  return true;
}
