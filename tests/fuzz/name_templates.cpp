// Any bytes as an export job's file-name templates: the command parts resolved, then the name
// step, the artboard-number suffix and the final path texts, against a document with artboards.
// Widths, decimals and delimiters from the job must stay bounded, whatever they ask for.
#include <cstdint>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "base/JsonReaders.h"
#include "base/TolvUtilsPlugin.h"
#include "export/JobNaming.h"
#include "export/NameTemplates.h"
#include "fuzz_host.h"

namespace {

// The plug-in code linked here keeps its counters in its own plug-in object.
TolvUtilsPlugin& LinkedPlugin() {
  static TolvUtilsPlugin plugin(nullptr);
  gPlugin = &plugin;
  return plugin;
}

void NameJob(const nlohmann::json& job) {
  for (const char* key : {"folderPath", "prefix", "fileName", "suffix"}) JsonToNamePartArray(job, key);
  ExportJobs named;
  ExportJobs suffixed;
  if (!ProcessFilePathsNames({job}, named) || !AppendArtboardNumbers(named, suffixed)) return;
  for (const nlohmann::json& one : suffixed) {
    nlohmann::json out;
    FilePathNameToString(one, out);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzHost();
  AcquireLinkedSuites();
  LinkedPlugin();
  nlohmann::json job;
  try {
    job = ParseRequest(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
    return 0;
  }
  try {
    NameJob(job);
  } catch (const std::exception&) {
    // Wrongly typed keys and names too long for a path: the export's own refusals.
  }
  return 0;
}
