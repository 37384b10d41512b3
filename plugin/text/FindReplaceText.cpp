/*
 * Answers a find and replace request in fixed steps: read all keys, check that there is something
 * to do, collect the art, drop templates where the mode calls for it, then edit. Stories are
 * either formatted or emptied whole, or handed art by art to FindAndReplaceTextArt. Both ways
 * change a threaded story once, by its key, and share one OversetWatch, whose result becomes the
 * reply's warning.
 */
#include "FindReplaceText.h"

#include <cstdint>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "FindAndReplaceTextArt.h"
#include "TextOverset.h"
#include "TextTemplate.h"
#include "art/ArtEnumeration.h"
#include "art/TextLayoutLimit.h"
#include "art/TextRanges.h"
#include "art/TextUnits.h"
#include "art/UnicodeText.h"
#include "base/RequestKeys.h"
#include "tags/TagSearch.h"

namespace {

constexpr int32_t kWholeTextMode = 4;
constexpr int32_t kForgetTemplateMode = 5;

// The request's keys once read, line feeds already turned into paragraph breaks.
struct ReplaceRequest {
  std::string tagSearch;
  std::string searchText;
  std::string replaceText;
  // Tells an empty replacement that was asked for, which deletes whole stories, from an absent
  // one, which only formats them.
  bool replaceTextGiven = false;
  int32_t mode = 0;
  std::string flags;
  TextFormatting formatting;
};

TextFormatting ReadFormatting(const nlohmann::json& request) {
  TextFormatting formatting;
  if (ExistsInJSON(request, "textFeatures")) formatting.features = TextFeatures(request.at("textFeatures"));
  formatting.clearOverridesChar = ReadPresent<bool>(request, "clearOverridesChar", false);
  formatting.clearOverridesPara = ReadPresent<bool>(request, "clearOverridesPara", false);
  formatting.clearOverridesOfWholeParagraph = ReadPresent<bool>(request, "clearOverridesOfWholeParagraph", false);
  return formatting;
}

// Tells apart a story that a change left overset, at the first art whose both tests answer.
class OversetWatch {
 public:
  void Before(AIArtHandle art) { before_ = CheckTextForOverset(art, wasOverset_); }
  void After(AIArtHandle art) {
    bool overset = false;
    // A story already overset before the edit does not count, nor does one whose first test
    // failed. Once set, the flag stays set whatever later stories do.
    if (before_ && CheckTextForOverset(art, overset) && !wasOverset_ && overset) became_ = true;
  }
  bool Became() const { return became_; }

 private:
  bool before_ = false;
  bool wasOverset_ = false;
  bool became_ = false;
};

// Formats each story whole or, when the request gave the empty replacement, deletes its text.
void FormatWholeStories(const std::vector<AIArtHandle>& arts, const ReplaceRequest& read, OversetWatch& watch) {
  std::set<int> done;
  for (AIArtHandle art : arts) {
    ATE::ITextRange story;
    int storyKey = 0;
    if (!ArtToTextRange(art, story, storyKey) || !done.insert(storyKey).second) continue;
    watch.Before(art);
    const TextLayoutCheck layout(art);
    try {
      const TextFormatting& formatting = read.formatting;
      if (read.replaceTextGiven) {
        story.Remove();
      } else {
        FormatTextRange(story, formatting.features, formatting.clearOverridesChar, formatting.clearOverridesPara,
                        formatting.clearOverridesOfWholeParagraph);
      }
    } catch (const ATE::Exception&) {
      // an edit the host refused leaves the story as it is
    }
    // Stands outside the try, so the catch above can't swallow what this check reports. The check
    // object itself is made before the edit.
    layout.RequireWithinLimit();
    watch.After(art);
  }
}

void ReplaceInStories(const std::vector<AIArtHandle>& arts, const ReplaceRequest& read, OversetWatch& watch) {
  // In mode 4 a search text given in the request is ignored: the empty search stands for the whole
  // text further down.
  const std::u32string search = read.mode == kWholeTextMode ? std::u32string() : ToUtf32(read.searchText);
  const std::u32string replacement = ToUtf32(read.replaceText);
  std::set<int> done;
  for (AIArtHandle art : arts) {
    watch.Before(art);
    const TextLayoutCheck layout(art);
    // The widening keeps a negative mode out of the valid range: -1 becomes the largest 64-bit
    // value, above 5, and the call changes nothing.
    FindAndReplaceTextArt(art, search, replacement, uint64_t(int64_t(read.mode)), read.flags, read.formatting, done);
    layout.RequireWithinLimit();
    watch.After(art);
  }
}

// Reads every key, each of the type the request documents (another type throws the JSON
// library's type error), before the request changes anything.
ReplaceRequest ReadReplaceRequest(const nlohmann::json& request) {
  ReplaceRequest read;
  read.tagSearch = ReadPresent<std::string>(request, "tagSearch", "");
  read.searchText = ReadPresent<std::string>(request, "searchText", "");
  read.replaceTextGiven = ExistsInJSON(request, "replaceText");
  // Falls back to the search text before its line feeds are converted, so both texts are converted
  // exactly once and stay equal. Equal texts mean that matches are only formatted.
  read.replaceText = ReadPresent<std::string>(request, "replaceText", read.searchText);
  read.searchText = ReplaceLineFeed(read.searchText);
  read.replaceText = ReplaceLineFeed(read.replaceText);
  read.mode = ReadPresentInt(request, "mode", read.searchText.empty() ? kWholeTextMode : 3);
  read.formatting = ReadFormatting(request);
  read.flags = ReadPresent<std::string>(request, "regExFlag", "");
  return read;
}

// False, with the error written, when the request names nothing to do.
bool CheckSearch(const ReplaceRequest& read, nlohmann::json& reply) {
  if (read.tagSearch.empty() && read.searchText.empty()) {
    reply["error"] = kNoSearchStringError;
    return false;
  }
  // Reached with a tag search alone. Without a "mode" key the mode is then 4 and passes; an
  // explicit 0 to 3 needs a text to look for.
  if (read.searchText.empty() && read.mode != kWholeTextMode && read.mode != kForgetTemplateMode) {
    reply["error"] = "No search text found";
    return false;
  }
  return true;
}

}  // namespace

Reply FindReplaceText2(const Request& request) {
  const nlohmann::json& parsed = ParseRequest(request);
  nlohmann::json reply = StartReply(parsed, "text");
  const ReplaceRequest read = ReadReplaceRequest(parsed);
  reply["tagSearch"] = read.tagSearch;
  if (!CheckSearch(read, reply)) return DumpReply(reply);
  const std::vector<AIArtHandle> arts = read.tagSearch.empty() ? GetAllObjects(false) : SearchTaggedArt(read.tagSearch);
  if (arts.empty()) {
    reply["error"] = "No artwork found";
    return DumpReply(reply);
  }
  // Done for all the art up front: FormatWholeStories does not touch templates, and
  // FindAndReplaceTextArt returns early for further frames of a story already done, before it
  // would drop theirs.
  if (read.mode == 0 || read.mode == kWholeTextMode || read.mode == kForgetTemplateMode)
    for (AIArtHandle art : arts) TextTemplate::RemoveTemplateText(art);
  OversetWatch watch;
  // An absent replacement equals the search text, so an empty search alone leads here too. Search
  // "a" with an empty replacement takes the other way, even in mode 4.
  if (read.searchText.empty() && read.replaceText.empty()) {
    FormatWholeStories(arts, read, watch);
  } else {
    ReplaceInStories(arts, read, watch);
  }
  if (watch.Became()) reply["warning"] = "Some text is overset because a text was replaced";
  return DumpReply(reply);
}
