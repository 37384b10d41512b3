// copyToDictionary and restoreFromDictionary: a snapshot of each found object kept in the
// object's own dictionary, and the object replaced by its snapshot later.
#include "AIArt.h"
#include "AIDictionary.h"
#include "TagSearch.h"
#include "art/LayerLookups.h"
#include "art/LockScopes.h"
#include "art/MadeArtLimit.h"
#include "base/NestingLimit.h"
#include "base/RequestKeys.h"
#include "base/TolvUtilsPlugin.h"

using nlohmann::json;

namespace {

// The art-dictionary entry that holds the copy. The document dictionary uses the same text for
// its undo-context flag; the two never meet.
constexpr const char* kArtCopyKey = "com.zelvo.TolvUtils_Tag";

// The reply's common part and the art of "tagSearch"; "error" when nothing was found.
std::vector<AIArtHandle> FindArt(const json& request, json& reply) {
  const std::string search = ReadPresent<std::string>(request, "tagSearch", "");
  reply["tagSearch"] = search;
  std::vector<AIArtHandle> found = SearchTaggedArt(search);
  if (found.empty()) reply["error"] = "No artwork found";
  return found;
}

AIDictKey ArtCopyKey() {
  AIDictKey key = nullptr;
  sAIDictionary->Key(kArtCopyKey, &key);
  return key;
}

// The art of `found` whose dictionary holds a copy under the key.
std::vector<AIArtHandle> HoldingCopies(const std::vector<AIArtHandle>& found, AIDictKey key) {
  std::vector<AIArtHandle> holding;
  for (AIArtHandle art : found) {
    bool hasDictionary = false;
    if (sAIArt->HasDictionary(art, &hasDictionary) != kNoErr || !hasDictionary) continue;
    AIDictionaryRef dictionary = nullptr;
    if (sAIArt->GetDictionary(art, &dictionary) != kNoErr) continue;
    bool known = false;
    if (sAIDictionary->IsKnown(dictionary, key, &known) == kNoErr && known) holding.push_back(art);
    sAIDictionary->Release(dictionary);
  }
  return holding;
}

}  // namespace

Reply TolvUtilsPlugin::CopyToDictionary(const Request& request) {
  const json& parsed = ParseRequest(request);
  json reply = StartReply(parsed, "copyToDictionary");
  const std::vector<AIArtHandle> found = FindArt(parsed, reply);
  if (found.empty()) return DumpReply(reply);
  const AIDictKey key = ArtCopyKey();
  for (AIArtHandle art : found) {
    AIDictionaryRef dictionary = nullptr;
    if (sAIArt->GetDictionary(art, &dictionary) != kNoErr) continue;
    bool known = false;
    sAIDictionary->IsKnown(dictionary, key, &known);
    // The old copy goes first, so that the new copy does not carry it inside.
    if (!known || sAIDictionary->DeleteEntry(dictionary, key) == kNoErr)
      RefuseTooDeep(sAIDictionary->SetArtEntry(dictionary, key, art));
    sAIDictionary->Release(dictionary);
  }
  return DumpReply(reply);
}

Reply TolvUtilsPlugin::RestoreFromDictionary(const Request& request) {
  const json& parsed = ParseRequest(request);
  json reply = StartReply(parsed, "restoreFromDictionary");
  const std::vector<AIArtHandle> found = FindArt(parsed, reply);
  if (found.empty()) return DumpReply(reply);
  const AIDictKey key = ArtCopyKey();
  // Found art that holds no copy has nothing to restore: no layer is opened for it, so that a
  // request that changes nothing leaves undo and redo as they were.
  const std::vector<AIArtHandle> holding = HoldingCopies(found, key);
  if (holding.empty()) return DumpReply(reply);
  // The host refuses to place art into a locked or hidden layer and to dispose locked art; the
  // copy would then be placed beside an object that stays. Inside the scope both work; the copy
  // is locked again as the object was, since it carries the object's attributes, and the
  // disposed objects are skipped when the scope ends.
  UnlockLayersSublayersArt openForRestore;
  // A copy taken where the object lay beyond the geometry limit can't come back: the request is
  // refused and taken back whole.
  const MadeArtLimit made;
  for (AIArtHandle art : holding) {
    AIDictionaryRef dictionary = nullptr;
    if (sAIArt->GetDictionary(art, &dictionary) != kNoErr) continue;
    // The copy takes the object's place in the stacking order; a failed placement leaves the
    // object as it was.
    AIArtHandle placed = nullptr;
    if (RefuseTooDeep(sAIDictionary->PlaceArtEntry(dictionary, key, GetNumLocation("above"), art, &placed)) == kNoErr)
      sAIArt->DisposeArt(art);
    sAIDictionary->Release(dictionary);
  }
  made.Require();
  return DumpReply(reply);
}
