// cleanDocument: removes the swatches and symbol definitions that the document's art doesn't use.
#include "DocumentCleanUp.h"
#include "base/RequestKeys.h"
#include "base/TolvUtilsPlugin.h"

using nlohmann::json;

Reply TolvUtilsPlugin::CleanDocument(const Request& requestText) {
  const json& request = ParseRequest(requestText);
  json reply = StartReply(request, "cleanDocument");
  const bool swatches = ReadPresent(request, "swatches", true);
  const bool symbols = ReadPresent(request, "symbols", true);
  if (swatches && !CleanSwatches()) reply["error"] = "Can't find document colors";
  if (symbols && !CleanSymbols()) reply["error"] = "Can't find symbols in a Symbol palette";
  return DumpReply(reply);
}
