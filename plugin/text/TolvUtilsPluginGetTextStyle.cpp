// The getTextStyle request: the text features of a named character or paragraph style of the
// current document, or of the first character where a text is first found. It changes nothing.
#include <nlohmann/json.hpp>

#include "base/RequestKeys.h"
#include "base/TolvUtilsPlugin.h"
#include "styles/TextFeatures.h"
#include "text/TextRangeFinders.h"

Reply TolvUtilsPlugin::GetTextStyle(const Request& request) {
  const nlohmann::json& parsed = ParseRequest(request);
  nlohmann::json reply = StartReply(parsed, "getTextStyle");
  const std::string tagSearch = ReadPresent<std::string>(parsed, "tagSearch", "");
  const std::string searchText = ReadPresent<std::string>(parsed, "searchText", "");
  const std::string charStyle = ReadPresent<std::string>(parsed, "charStyle", "");
  const std::string paraStyle = ReadPresent<std::string>(parsed, "paraStyle", "");
  // A style the document doesn't hold reads as a record with nothing set.
  if (!charStyle.empty()) {
    reply["textFeatures"] = TextFeatures(charStyle, true).WriteJson();
    reply["charStyle"] = charStyle;
  } else if (!paraStyle.empty()) {
    reply["textFeatures"] = TextFeatures(paraStyle, false).WriteJson();
    reply["paraStyle"] = paraStyle;
  } else if (!searchText.empty()) {
    reply["tagSearch"] = tagSearch;
    ATE::ITextRange found;
    if (FindTextRange(tagSearch, searchText, found)) {
      reply["textFeatures"] = TextFeatures(found, false).WriteJson();
    } else {
      reply["error"] = "No text found";
    }
  } else {
    reply["error"] = "No search text found";
  }
  return DumpReply(reply);
}
