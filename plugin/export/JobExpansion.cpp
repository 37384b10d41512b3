/*
 * Expands one export request into a flat list of jobs, each with one file format and its artboards
 * settled. The stages run in a fixed order, each reading the list the previous one filled: inherit
 * the request's settings, split by format, split by artboard, build paths and names, append
 * artboard numbers. The first stage that fails leaves its message and no jobs. The finished list
 * is ordered with vector formats before raster ones.
 */
#include "JobExpansion.h"

#include <set>

#include "ArtboardList.h"
#include "PluginCounters.h"
#include "base/JsonReaders.h"
#include "base/RequestKeys.h"
#include "base/TextHelpers.h"

using nlohmann::json;

namespace {

const std::set<std::string> kVectorFormats = {"ai", "eps", "pdf", "svg"};
const std::set<std::string> kRasterFormats = {"psd", "tif", "jpg", "png"};
// EPS holds one page: its artboards go into one file each unless the job asks otherwise.
const std::set<std::string> kMultiPageFormats = {"ai", "pdf"};

// The list itself is removed, so that no job inherits a copy of all jobs. A null request becomes
// an empty object, to which keys can be added.
json RequestWithoutJobs(const json& request) {
  if (request.is_null()) return json::object();
  json base = request;
  base.erase("jobs");
  return base;
}

// A null element gives a job that inherits nothing, not a copy of the base. An object is laid over
// the base as a JSON merge patch, in which a null member removes the inherited key: {"document":
// null} drops the request's "document". Any other element makes the whole list unreadable.
bool InheritListedJobs(const json& base, const json& elements, ExportJobs& requestJobs) {
  int32_t number = 0;
  for (const json& element : elements) {
    ++number;
    if (!element.is_object() && !element.is_null()) return false;
    json job = element.is_null() ? json::object() : base;
    if (element.is_object()) job.merge_patch(element);
    // Written after the merge, so an element can't override its number. Numbers start at 1.
    job["jobNumber"] = number;
    requestJobs.push_back(std::move(job));
  }
  return true;
}

// A single job with "triggerStandards" false turns them off for the whole request.
bool StandardTriggersUsed(const ExportJobs& requestJobs) {
  for (const json& job : requestJobs) {
    bool trigger = true;
    if (SafeReadFromJSON(job, "triggerStandards", trigger) && !trigger) return false;
  }
  return true;
}

struct ArtboardChoice {
  bool withoutArtboards = false;  // one job for the selection or the tag search
  bool dropRange = false;         // that job loses its "artboardRange"
  std::string range;              // the range resolved otherwise
};

ArtboardChoice ChooseArtboards(const json& job, int32_t count, std::vector<int32_t>& numbers,
                               std::vector<std::string>& names) {
  auto range = ReadPresent<std::string>(job, "artboardRange", "");
  const auto selected = ReadPresent<bool>(job, "exportSelected", false);
  const auto tagSearch = ReadPresent<std::string>(job, "tagSearch", "");
  const auto document = ReadPresent<bool>(job, "document", false);
  // "document" wins over a selection or a tag search, and it also discards a given range below.
  const bool ownArt = !document && (selected || !tagSearch.empty());
  if (document) range.clear();
  const std::string all = "1-" + std::to_string(count);
  if (range.empty()) {
    if (ownArt) return {true, false, ""};
    GetArtboardNumbersAndNames(all, numbers, names);
    return {false, false, all};
  }
  // A range that can't be resolved isn't an error: a job with its own art goes on without
  // artboards and loses the range, any other job falls back to all artboards.
  if (GetArtboardNumbersAndNames(range, numbers, names)) return {false, false, range};
  if (ownArt) return {true, true, ""};
  GetArtboardNumbersAndNames(all, numbers, names);
  return {false, false, all};
}

// True when one file takes all chosen artboards. A "pdf" job does so by default; with
// "exportAsMultiPage" false it is split, unless "exportAsSingleArtboard" or "document" is true. An
// "svg" job is split unless one of the three asks otherwise.
bool CoversAllArtboards(const json& job, const std::string& format) {
  const bool multiPageGiven = ExistsInJSON(job, "exportAsMultiPage");
  const bool multiPage = ReadPresent<bool>(job, "exportAsMultiPage", false);
  bool single = false;
  SafeReadFromJSON(job, "exportAsSingleArtboard", single);
  const bool document = ReadPresent<bool>(job, "document", false);
  return (kMultiPageFormats.contains(format) && !multiPageGiven) || multiPage || single || document;
}

void AddArtboardJobs(const json& job, const ArtboardChoice& choice, int32_t count, const std::vector<int32_t>& numbers,
                     const std::vector<std::string>& names, ExportJobs& artboardJobs) {
  if (!ExistsInJSON(job, "fileFormat") || numbers.empty()) return;
  const auto format = job.at("fileFormat").get<std::string>();
  if (CoversAllArtboards(job, format)) {
    json all = job;
    // The number and name are those of the first artboard only; the range and the quantity
    // describe the whole group.
    all["artboardNumber"] = numbers.front();
    all["artboardName"] = names.front();
    all["artboardsQuantity"] = numbers.size();
    all["artboardRange"] = choice.range;
    all["defaultAppendArtboardNumbers"] = false;
    all["exportAsMultiPage"] = true;
    all["documentArtboardsQuantity"] = count;
    if (ReadPresent<bool>(job, "document", false)) all["exportAsSingleArtboard"] = true;
    artboardJobs.push_back(std::move(all));
    return;
  }
  for (size_t i = 0; i < numbers.size(); ++i) {
    // Artboard numbers count from 0 but ranges from 1: the numbers 1 and 2 give two jobs with the
    // ranges "2" and "3".
    json one = job;
    one["artboardRange"] = std::to_string(numbers[i] + 1);
    one["artboardNumber"] = numbers[i];
    one["artboardName"] = names[i];
    one["artboardsQuantity"] = 1;
    // Several files from one job need numbers to tell them apart; a lone artboard doesn't.
    one["defaultAppendArtboardNumbers"] = numbers.size() > 1;
    one["exportAsMultiPage"] = false;
    one["documentArtboardsQuantity"] = count;
    artboardJobs.push_back(std::move(one));
  }
}

// Two passes keep the jobs of each kind in their previous order. A job whose format is in neither
// set would match no pass and drop out.
ExportJobs InRunOrder(const ExportJobs& jobs) {
  ExportJobs ordered;
  for (const char* kind : {"vector", "raster"}) {
    for (const json& job : jobs) {
      if (GetExportFileFormat(job) == kind) ordered.push_back(job);
    }
  }
  return ordered;
}

}  // namespace

bool InheritJobs(const json& request, ExportJobs& requestJobs) {
  const json base = RequestWithoutJobs(request);
  // A missing list and an empty one both mean a single job made of the request's own settings.
  if (!ExistsInJSON(request, "jobs") || (request["jobs"].is_array() && request["jobs"].empty())) {
    json job = base;
    job["jobNumber"] = 1;
    requestJobs.push_back(std::move(job));
    return true;
  }
  if (!request["jobs"].is_array()) return false;
  return InheritListedJobs(base, request["jobs"], requestJobs);
}

// Makes one job per known format, compared in lower case: ["PDF", "gif"] gives a single "pdf" job.
// Jobs without "formats" are skipped, and the result is false only when nothing is left in the
// list.
bool AddFileFormats(const ExportJobs& requestJobs, ExportJobs& formatJobs) {
  for (const json& job : requestJobs) {
    if (!ExistsInJSON(job, "formats")) continue;
    for (const std::string& name : job.at("formats").get<std::vector<std::string>>()) {
      const std::string format = ToLower(name);
      if (!kVectorFormats.contains(format) && !kRasterFormats.contains(format)) continue;
      json formatJob = job;
      formatJob.erase("formats");
      formatJob["fileFormat"] = format;
      formatJobs.push_back(std::move(formatJob));
    }
  }
  return !formatJobs.empty();
}

bool ProcessArtboards(const ExportJobs& formatJobs, ExportJobs& artboardJobs) {
  ai::ArtboardList list;
  int32_t count = 0;
  if (list.Open() != kNoErr || list.GetCount(count) != kNoErr || count <= 0) return false;
  for (const json& job : formatJobs) {
    std::vector<int32_t> numbers;
    std::vector<std::string> names;
    const ArtboardChoice choice = ChooseArtboards(job, count, numbers, names);
    if (!choice.withoutArtboards) {
      AddArtboardJobs(job, choice, count, numbers, names, artboardJobs);
      continue;
    }
    // A job without artboards covers none, whatever "artboardsQuantity" the request gave it: the
    // name step fires "artboard" once per covered artboard.
    json own = job;
    own.erase("artboardsQuantity");
    own["documentArtboardsQuantity"] = count;
    if (choice.dropRange) own.erase("artboardRange");
    artboardJobs.push_back(std::move(own));
  }
  return !artboardJobs.empty();
}

std::string GetExportFileFormat(const json& job) {
  std::string format;
  SafeReadFromJSON(job, "fileFormat", format);
  format = ToLower(format);
  if (kRasterFormats.contains(format)) return "raster";
  if (kVectorFormats.contains(format)) return "vector";
  return "";
}

ExpandedRequest ExpandExportRequest(const json& request) {
  ExpandedRequest expanded;
  ExportJobs requestJobs;
  if (!InheritJobs(request, requestJobs) || requestJobs.empty()) return {{}, true, "Can't read jobs"};
  expanded.triggerStandards = StandardTriggersUsed(requestJobs);
  Counters* counters = PluginCounters();
  // Happens before the formats and artboards are expanded, so the counters are reset even when a
  // later stage fails.
  if (expanded.triggerStandards && counters != nullptr) counters->Reset("export");
  ExportJobs formatJobs;
  ExportJobs artboardJobs;
  ExportJobs namedJobs;
  ExportJobs suffixedJobs;
  if (!AddFileFormats(requestJobs, formatJobs)) expanded.error = "Can't read file formats";
  else if (!ProcessArtboards(formatJobs, artboardJobs)) expanded.error = "Can't process artboard ranges";
  else if (!ProcessFilePathsNames(artboardJobs, namedJobs)) expanded.error = "Can't process file paths or names";
  else if (!AppendArtboardNumbers(namedJobs, suffixedJobs)) expanded.error = "Can't append artboard numbers";
  else expanded.jobs = InRunOrder(suffixedJobs);
  return expanded;
}
