// The getDocumentUnits and setDocumentColorMode requests.
#include <nlohmann/json.hpp>

#include "AIDocument.h"
#include "DocumentFiles.h"
#include "art/LengthUnits.h"
#include "base/RequestKeys.h"
#include "base/TolvUtilsPlugin.h"

// An empty text from GetDocumentLenUnits is the failure signal, so the reply carries either the
// units or an error, not both.
Reply TolvUtilsPlugin::GetDocumentUnits(const Request& request) {
  nlohmann::json reply = StartReply(ParseRequest(request), "getDocumentUnits");
  const std::string units = GetDocumentLenUnits();
  if (units.empty()) reply["error"] = "Can't determine document units";
  else reply["documentUnits"] = units;
  return DumpReply(reply);
}

// The first check to fail gives the only error: with no document open, a bad word still reports
// "Document not found".
Reply TolvUtilsPlugin::SetDocumentColorMode(const Request& request) {
  const nlohmann::json& parsed = ParseRequest(request);
  nlohmann::json reply = StartReply(parsed, "setDocumentColorMode");
  const std::string word = ReadPresent<std::string>(parsed, "colorMode", "");
  AIDocumentHandle document = nullptr;
  if (sAIDocument->GetDocument(&document) != kNoErr || document == nullptr) {
    reply["error"] = "Document not found";
  } else if (const std::optional<int16_t> model = ColorModelOfWord(word); !model) {
    // The optional is tested for being empty, not for its number, so a model of 0 still goes on to
    // the host.
    reply["error"] = "No valid color mode";
  } else if (sAIDocument->SetDocumentColorModel(*model) != kNoErr) {
    reply["error"] = "Can't set a color mode";
  }
  return DumpReply(reply);
}
