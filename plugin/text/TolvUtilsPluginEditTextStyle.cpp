// The editTextStyle request: creates or changes a named character style and/or a named paragraph
// style of the current document, from a text features record or from the first character where
// a text is found, and warns when the change leaves more text overset than before.
#include <set>

#include <nlohmann/json.hpp>

#include "art/ArtEnumeration.h"
#include "art/TextLayoutLimit.h"
#include "art/TextUnits.h"
#include "base/RequestKeys.h"
#include "base/TolvUtilsPlugin.h"
#include "styles/TextFeatures.h"
#include "text/TextOverset.h"
#include "text/TextRangeFinders.h"

namespace {

// The calls of the document's text resources for one kind of named style.
template <typename HostFeatures>
struct NamedStyleCalls {
  HostFeatures (ATE::IDocumentTextResources::*get)(const char16_t*) const;
  void (ATE::IDocumentTextResources::*define)(const char16_t*, const HostFeatures&);
  void (ATE::IDocumentTextResources::*merge)(const char16_t*, const HostFeatures&);
};

constexpr NamedStyleCalls<ATE::ICharFeatures> kCharStyleCalls = {&ATE::IDocumentTextResources::GetCharStyleFeatures,
                                                                 &ATE::IDocumentTextResources::DefineCharStyle,
                                                                 &ATE::IDocumentTextResources::MergeCharStyle};
constexpr NamedStyleCalls<ATE::IParaFeatures> kParaStyleCalls = {&ATE::IDocumentTextResources::GetParaStyleFeatures,
                                                                 &ATE::IDocumentTextResources::DefineParaStyle,
                                                                 &ATE::IDocumentTextResources::MergeParaStyle};

// Creates the style with the features, or changes the one of that name: with replace its values
// become exactly the features', otherwise the features are merged into it. False when the host
// refuses, or there is still no style afterwards.
template <typename HostFeatures>
bool WriteNamedStyle(ATE::IDocumentTextResources& resources, const NamedStyleCalls<HostFeatures>& calls,
                     const std::string& name, const HostFeatures& features, bool replace) {
  const std::vector<char16_t> units = AIUnicodeToASUnicode(ai::UnicodeString(name));
  try {
    bool exists = true;
    try {
      (resources.*calls.get)(units.data());
    } catch (const ATE::Exception& missing) {
      if (missing.Error() != kNotFoundErr) throw;
      exists = false;
    }
    if (exists && !replace) {
      (resources.*calls.merge)(units.data(), features);
    } else {
      (resources.*calls.define)(units.data(), features);
    }
    (resources.*calls.get)(units.data());
    return true;
  } catch (const ATE::Exception&) {
    return false;
  }
}

bool WriteCharStyle(ATE::IDocumentTextResources& resources, const std::string& name, const TextFeatures& record,
                    bool replace) {
  ATE::ICharFeatures features;
  record.SetCharFeatures(features, true);
  return WriteNamedStyle(resources, kCharStyleCalls, name, features, replace);
}

bool WriteParaStyle(ATE::IDocumentTextResources& resources, const std::string& name, const TextFeatures& record,
                    bool replace) {
  try {
    ATE::IParaFeatures features;
    record.SetParaFeatures(features, true);
    return WriteNamedStyle(resources, kParaStyleCalls, name, features, replace);
  } catch (const ATE::Exception&) {
    return false;  // the default character features could not be set
  }
}

// The art whose text runs out of its frames.
std::set<AIArtHandle> OversetText(const std::vector<AIArtHandle>& arts) {
  std::set<AIArtHandle> overset;
  for (AIArtHandle art : arts) {
    bool isOverset = false;
    if (CheckTextForOverset(art, isOverset) && isOverset) overset.insert(art);
  }
  return overset;
}

// Writes the named styles; a failure sets the error and leaves the styles written before.
void WriteStyles(ATE::IDocumentTextResources& resources, const std::string& charStyle, const std::string& paraStyle,
                 const TextFeatures& features, bool replace, nlohmann::json& reply) {
  if (!charStyle.empty()) {
    reply["charStyle"] = charStyle;
    if (!WriteCharStyle(resources, charStyle, features, replace)) {
      reply["error"] = "Can't create a character style";
      return;
    }
  }
  if (!paraStyle.empty()) {
    reply["paraStyle"] = paraStyle;
    if (!WriteParaStyle(resources, paraStyle, features, replace)) reply["error"] = "Can't create a paragraph style";
  }
}

// The features to write: those of the first character where the search text is first found in
// the art of the tag search, or the request's "newStyle". Empty, with the error set, when there
// are none.
TextFeatures SourceFeatures(const nlohmann::json& request, const std::string& tagSearch, const std::string& searchText,
                            nlohmann::json& reply) {
  if (tagSearch.empty()) {
    if (!ExistsInJSON(request, "newStyle")) return {};
    return TextFeatures(request.at("newStyle"));
  }
  reply["tagSearch"] = tagSearch;
  if (searchText.empty()) {
    reply["error"] = "No search text found";
    return {};
  }
  ATE::ITextRange found;
  if (!FindTextRange(tagSearch, searchText, found)) {
    reply["error"] = "No text found";
    return {};
  }
  return TextFeatures(found, false);
}

}  // namespace

Reply TolvUtilsPlugin::CreateTextStyle(const Request& request) {
  const nlohmann::json& parsed = ParseRequest(request);
  nlohmann::json reply = StartReply(parsed, "editTextStyle");
  const std::string tagSearch = ReadPresent<std::string>(parsed, "tagSearch", "");
  const std::string searchText = ReadPresent<std::string>(parsed, "searchText", "");
  const std::string charStyle = ReadPresent<std::string>(parsed, "charStyle", "");
  const std::string paraStyle = ReadPresent<std::string>(parsed, "paraStyle", "");
  const bool replace = ReadPresent<bool>(parsed, "replace", false);
  const TextFeatures features = SourceFeatures(parsed, tagSearch, searchText, reply);
  if (reply.contains("error")) return DumpReply(reply);
  if (!features.Check()) {
    reply["error"] = "No input style found";
    return DumpReply(reply);
  }
  ATE::IDocumentTextResources resources;
  try {
    resources = ATE::IDocumentTextResources::OfCurrentDocument();
  } catch (const ATE::Exception&) {
    reply["error"] = "Can't init document text resources";
    return DumpReply(reply);
  }
  if (charStyle.empty() && paraStyle.empty()) return DumpReply(reply);
  // A named style relays out every text that uses it; the overset test lays all text out anyway.
  const std::vector<AIArtHandle> arts = GetAllObjects(false);
  const std::set<AIArtHandle> oversetBefore = OversetText(arts);
  const std::vector<TextLayoutCheck> layouts(arts.begin(), arts.end());
  WriteStyles(resources, charStyle, paraStyle, features, replace, reply);
  for (const TextLayoutCheck& layout : layouts) layout.RequireWithinLimit();
  if (reply.contains("error")) return DumpReply(reply);
  const std::set<AIArtHandle> oversetAfter = OversetText(arts);
  for (AIArtHandle art : oversetAfter) {
    if (oversetBefore.count(art) == 0) {
      reply["warning"] = "Some text is overset because a text style was modified";
      break;
    }
  }
  return DumpReply(reply);
}
