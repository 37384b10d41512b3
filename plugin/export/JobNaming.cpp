/*
 * Carries each export job from name templates to a finished folder and file name, adding keys to
 * the job's JSON object on the way. The name step turns templates into part lists and then fires
 * the counter triggers, so a job's own name shows the counts from before its triggers and the next
 * job sees the raised ones. The suffix step needs those lists and settles whether an artboard
 * number follows. Path formation comes last and joins the parts, because time parts stay
 * unformatted until then. The shared state is the plugin's counters, which are changed in the
 * order of the job list.
 */
#include "JobNaming.h"

#include <optional>

#include "ArtboardList.h"
#include "NameTemplates.h"
#include "PluginCounters.h"
#include "TimeStamps.h"
#include "art/ArtboardHelpers.h"
#include "base/JsonReaders.h"
#include "base/RequestKeys.h"
#include "base/TextHelpers.h"

using nlohmann::json;

namespace {

// The order here is the order of the texts in the file name.
const char* const kNameKeys[] = {"prefix", "fileName", "suffix"};

bool IsTimeCommand(const std::string& command) {
  return command == "time_stamp" || command == "date" || command == "time";
}

// Whether the job ends its request job: it is the last, or the next comes from another one.
// nullopt when that can't be told (a "jobNumber" that is not an integer).
std::optional<bool> EndsRequestJob(const ExportJobs& jobs, size_t index) {
  if (index + 1 == jobs.size()) return true;
  const json& job = jobs[index];
  const json& next = jobs[index + 1];
  if (!ExistsInJSON(job, "jobNumber") || !job["jobNumber"].is_number_integer() || !ExistsInJSON(next, "jobNumber") ||
      !next["jobNumber"].is_number_integer())
    return std::nullopt;
  // Jobs numbered 1, 1, 2 give false, true, true: the first is followed by its own kind, the
  // second by another number, and the third is last.
  return job["jobNumber"] != next["jobNumber"];
}

// The job with its templates resolved; nullopt when its folder or its name resolves to nothing.
std::optional<json> WithResolvedNames(const json& job) {
  json named = job;
  const json folder = JsonToNamePartArray(job, "folderPath");
  if (folder.empty()) return std::nullopt;
  // An artboard name or number in the folder counts as much as one in the file name: either turns
  // the default suffix off below.
  bool artboardPart = ArtboardNameNumberCommandPresent(job, "folderPath");
  json name = json::array();
  for (const char* key : kNameKeys) {
    for (json& part : JsonToNamePartArray(job, key)) name.push_back(std::move(part));
    artboardPart = ArtboardNameNumberCommandPresent(job, key) || artboardPart;
  }
  if (name.empty()) return std::nullopt;
  named["finalFolderPath"] = folder;
  named["finalFileName"] = name;
  // The templates go once their lists exist, so later steps work from the final lists alone.
  for (const char* key : {"folderPath", "prefix", "fileName", "suffix"}) named.erase(key);
  if (ExistsInJSON(named, "defaultAppendArtboardNumbers")) {
    const bool append = named["defaultAppendArtboardNumbers"].get<bool>();
    named["defaultAppendArtboardNumbers"] = append && !artboardPart;
  }
  return named;
}

// "file" once, then "artboard" once for each artboard the job's file covers.
void FireFileTriggers(Counters& counters, const json& job) {
  counters.ResetAndIncrement("file");
  if (!ExistsInJSON(job, "artboardsQuantity") || !job["artboardsQuantity"].is_number_integer()) return;
  // A file over three artboards fires "artboard" three times; a quantity of 0 or less fires none.
  const auto artboards = job["artboardsQuantity"].get<int64_t>();
  for (int64_t i = 0; i < artboards; ++i) counters.ResetAndIncrement("artboard");
}

// The counting of one named job: the request job's own counters when it ends one, then the
// standard triggers.
void FireJobTriggers(Counters& counters, const json& job, bool endsRequestJob, bool triggerStandards) {
  // "job" fires before the request job's own counters, and both before "file" and "artboard".
  if (endsRequestJob) {
    if (triggerStandards) counters.ResetAndIncrement("job");
    counters.Increment(job);
  }
  if (triggerStandards) FireFileTriggers(counters, job);
}

// Compares whole characters, not bytes, because the broken bar among the delimiters takes two
// bytes in UTF-8.
bool EndsWithDelimiter(const std::string& name) {
  const std::vector<std::string_view> characters = SplitCharacters(name);
  if (characters.empty()) return false;
  for (std::string_view delimiter : SplitCharacters(kNameDelimiters)) {
    if (characters.back() == delimiter) return true;
  }
  return false;
}

}  // namespace

bool ProcessFilePathsNames(const ExportJobs& jobs, ExportJobs& named) {
  Counters* counters = PluginCounters();
  for (size_t index = 0; index < jobs.size(); ++index) {
    std::optional<json> job = WithResolvedNames(jobs[index]);
    // A job dropped here fires no triggers and leaves no entry in `named`.
    if (!job) continue;
    const bool triggerStandards = ReadPresent<bool>(*job, "triggerStandards", true);
    const std::optional<bool> endsRequestJob = EndsRequestJob(jobs, index);
    if (!endsRequestJob) continue;
    // Without counters the job is still named and kept; just the counting is skipped.
    if (counters != nullptr) FireJobTriggers(*counters, *job, *endsRequestJob, triggerStandards);
    named.push_back(std::move(*job));
  }
  return !named.empty();
}

bool AppendArtboardNumbers(const ExportJobs& jobs, ExportJobs& suffixed) {
  for (const json& job : jobs) {
    // A job without a name list or artboard number passes through unchanged, its two append keys
    // included.
    if (!ExistsInJSON(job, "finalFileName") || !ExistsInJSON(job, "artboardNumber")) {
      suffixed.push_back(job);
      continue;
    }
    json out = job;
    // The suffix is on unless told otherwise. The default key can switch it, and
    // "appendArtboardNumbers" then overrides that with "yes" or "no" in either letter case;
    // another text leaves the default's answer standing.
    bool append = true;
    SafeReadFromJSON(job, "defaultAppendArtboardNumbers", append);
    std::string forced;
    if (SafeReadFromJSON(job, "appendArtboardNumbers", forced)) {
      forced = ToLower(forced);
      if (forced == "yes") append = true;
      if (forced == "no") append = false;
    }
    // Read, and refused when of another type, whether or not the suffix is on.
    const auto width = ReadPresent<int64_t>(job, "artboardNumberLength", 0);
    // The stored number counts from 0: number 4 with length 3 is written as "005".
    if (append) out["strArtboardNumber"] = ArtboardNumberText(ReadPresent<int64_t>(job, "artboardNumber", -1), width);
    out.erase("defaultAppendArtboardNumbers");
    out.erase("appendArtboardNumbers");
    suffixed.push_back(std::move(out));
  }
  return !suffixed.empty();
}

std::string FilePathNameToString(const json& job, const std::string& key) {
  std::string text;
  if (!ExistsInJSON(job, key) || !job.at(key).is_array()) return text;
  for (const json& element : job.at(key)) {
    if (element.is_string()) {
      text += element.get_ref<const std::string&>();
    } else if (element.is_object() && element.contains("command") && element["command"].is_string() &&
               IsTimeCommand(element["command"].get<std::string>())) {
      text += JsonToTimeStr(element);
    }
  }
  return text;
}

bool FilePathNameToString(const json& job, json& out) {
  // `out` is filled before the checks, so after a false result it holds a partly converted job.
  out = job;
  const std::string folder = FilePathNameToString(job, "finalFolderPath");
  if (folder.empty()) return false;
  out["finalFolderPath"] = folder;
  std::string name = FilePathNameToString(job, "finalFileName");
  if (name.empty()) return false;
  // Case and delimiters are applied before the suffix is joined, so neither alters the number nor
  // the space in front of it.
  if (ExistsInJSON(job, "fileNameCase")) name = ChangeCase(name, job.at("fileNameCase").get<std::string>());
  if (ExistsInJSON(job, "fileNameDelimiter"))
    name = ReplaceDelimiters(name, kNameDelimiters, job.at("fileNameDelimiter").get<std::string>());
  const auto suffix = ReadPresent<std::string>(job, "strArtboardNumber", "");
  if (!suffix.empty()) {
    // "Card" with "03" becomes "Card 03", while "Card_" becomes "Card_03".
    if (!EndsWithDelimiter(name)) name += ' ';
    name += suffix;
  }
  out["finalFileName"] = name;
  return true;
}

bool GetArtboardNumbersAndNames(const std::string& range, std::vector<int32_t>& numbers,
                                std::vector<std::string>& names) {
  ai::ArtboardList list;
  if (list.Open() != kNoErr) return false;
  bool listed = false;
  for (int32_t index : ArtboardRangeIndexes(range)) {
    ai::ArtboardProperties properties;
    ai::UnicodeString name;
    if (list.GetArtboardProperties(index, properties) != kNoErr || properties.GetName(name) != kNoErr) continue;
    // Both vectors grow together and are not cleared first, so entries added here match by
    // position if the caller passed vectors of equal length.
    numbers.push_back(index);
    names.push_back(name.as_UTF8());
    listed = true;
  }
  return listed;
}
