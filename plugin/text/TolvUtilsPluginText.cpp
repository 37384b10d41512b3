// The text request: find and replace in the text art a tag search finds, then, when the request
// names a fitting method, fitting that text to its frames (or the frames to it).
#include <optional>

#include <nlohmann/json.hpp>

#include "base/RequestKeys.h"
#include "base/TakeBackPoint.h"
#include "base/TolvUtilsPlugin.h"
#include "text/FindReplaceText.h"
#include "text/FitText.h"

Reply TolvUtilsPlugin::Text(const Request& request) {
  const nlohmann::json& parsed = ParseRequest(request);
  // The fitting's keys are read before the replacing changes anything: a refused one changes nothing.
  std::optional<FitOrder> fitting;
  if (ExistsInJSON(parsed, "fittingMethod")) fitting = ReadFitOrder(parsed);
  // So is the fitting method's name: the fitting answers an unknown one at once, with nothing
  // replaced.
  if (fitting && !IsFittingMethod(fitting->method)) return FitText(parsed, *fitting);
  // The fitting takes back what it tries from a point of its own, set after the replacing: where
  // the host can't set one, the replacing is taken back from this point too, and the request is
  // refused with nothing changed.
  std::optional<TakeBackPoint> beforeReplacing;
  if (fitting) beforeReplacing.emplace();
  nlohmann::json reply = nlohmann::json::parse(FindReplaceText2(request).text);
  const std::string error = reply.value("error", "");
  if ((error.empty() || error == kNoSearchStringError) && fitting) {
    reply.erase("error");
    try {
      const nlohmann::json fitted = nlohmann::json::parse(FitText(parsed, *fitting).text);
      if (fitted.contains("error")) reply["error"] = fitted.at("error");
    } catch (const NoPointToGoBackTo&) {
      beforeReplacing->TakeBack();
      throw;
    }
  }
  return DumpReply(reply);
}
