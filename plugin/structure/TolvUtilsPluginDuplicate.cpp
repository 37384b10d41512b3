// The duplicate and z-order requests: copies of the art a search finds go next to target art,
// into or next to a layer, possibly in another open document; z-order then removes the sources,
// so the art moves. Copies and sources are tagged and numbered in series.
#include <algorithm>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "AIArt.h"
#include "AIDocument.h"
#include "AIDocumentList.h"
#include "DuplicateTargets.h"
#include "StructureRequests.h"
#include "art/ArtOrdering.h"
#include "art/DocumentLookup.h"
#include "art/LayerLookups.h"
#include "art/RequestTagTexts.h"
#include "art/TagEntries.h"
#include "art/TagNames.h"
#include "base/NestingLimit.h"
#include "base/RequestKeys.h"
#include "base/TolvUtilsPlugin.h"
#include "tags/TagSearch.h"

using nlohmann::json;

namespace {

constexpr const char* kNoTargetDocument = "Target document not found";
// The copies one request may make, over all sources and targets: as many objects as a document
// is built to hold. More would only let one request exhaust the host's memory.
constexpr double kMostCopies = 100000;
constexpr const char* kTooManyCopies = "Too many copies";
constexpr const char* kNotCopied = "Some art could not be copied";
constexpr const char* kNotMoved = "Some art could not be copied and was not moved";

struct DuplicateRequest {
  std::string tagSearch;
  std::string targetTagSearch;
  std::string location;
  bool useSingleTarget = true;
  int32_t layerNumber = -1;
  std::string layerName;
  int32_t targetLayerNumber = -1;
  std::string targetLayerName;
  int32_t documentNumber = -1;
  std::string documentName;
  bool replace = false;
  TagSet tags;
  int32_t numberOfCopies = 0;
  std::string seriesTag;
  int32_t seriesStart = 1;
  bool tagOriginal = true;
};

DuplicateRequest ReadDuplicateRequest(const json& request) {
  DuplicateRequest read;
  read.tagSearch = ReadPresent<std::string>(request, "tagSearch", "");
  read.targetTagSearch = ReadPresent<std::string>(request, "targetTagSearch", "");
  read.location = ReadPresent<std::string>(request, "location", "");
  read.useSingleTarget = ReadPresent(request, "useSingleTarget", true);
  read.layerNumber = ReadPresentInt(request, "layerNumber", -1);
  read.layerName = ReadPresent<std::string>(request, "layerName", "");
  read.targetLayerNumber = ReadPresentInt(request, "targetLayerNumber", -1);
  read.targetLayerName = ReadPresent<std::string>(request, "targetLayerName", "");
  read.documentNumber = ReadPresentInt(request, "documentNumber", -1);
  read.documentName = ReadPresent<std::string>(request, "documentName", "");
  read.replace = ReadPresent(request, "replace", false);
  read.tags = ReadTagTexts(request, "tags");
  read.numberOfCopies = ReadPresentInt(request, "numberOfCopies", 0);
  read.seriesTag = ReadTagText(request, "seriesTag");
  read.seriesStart = ReadPresentInt(request, "seriesStart", 1);
  read.tagOriginal = ReadPresent(request, "tagOriginal", true);
  return read;
}

TagSet TagsWithSeries(const DuplicateRequest& read, int64_t number) {
  TagSet tags = read.tags;
  if (!read.seriesTag.empty()) tags.insert(SerialTag(read.seriesTag, number));
  return tags;
}

// The top-most found objects in document order, only those lying on the layer when there is one.
ArtList TopMostOnLayer(const std::string& search, AILayerHandle layer) {
  if (search.empty()) return {};
  ArtList found = SortArtByPaintOrder(RemoveLeaves2(SearchTaggedArt(search)), false);
  if (layer != nullptr) std::erase_if(found, [layer](AIArtHandle art) { return !LiesOnLayer(art, layer); });
  return found;
}

AIDocumentHandle CurrentDocumentHandle() {
  AIDocumentHandle document = nullptr;
  return sAIDocument->GetDocument(&document) == kNoErr ? document : nullptr;
}

// Makes the target document current for the copies and the starting one current again when it
// ends, on every path.
class TargetDocumentScope {
 public:
  TargetDocumentScope(AIDocumentHandle start, AIDocumentHandle target) : start_(start) {
    if (target == start) return;
    switched_ = sAIDocumentList->Activate(target, true) == kNoErr;
    ready_ = switched_;
  }
  ~TargetDocumentScope() {
    if (switched_) sAIDocumentList->Activate(start_, true);
  }
  TargetDocumentScope(const TargetDocumentScope&) = delete;
  TargetDocumentScope& operator=(const TargetDocumentScope&) = delete;

  // False when the target document could not be made current.
  bool Ready() const { return ready_; }

 private:
  AIDocumentHandle start_;
  bool switched_ = false;
  bool ready_ = true;
};

// Where the copies go: the paint order and, per target, the reference object.
struct Placement {
  int16_t paintOrder = kPlaceDefault;
  ArtList targets;
};

// The placement in the target document, or the reply's failure ("error" or "warning").
std::optional<Placement> PlaceCopies(const DuplicateRequest& read, const ArtList& sources, json& reply) {
  const AILayerHandle targetLayer = GetLayer(read.targetLayerNumber, read.targetLayerName);
  if (targetLayer == nullptr && (read.targetLayerNumber >= 0 || !read.targetLayerName.empty())) {
    reply["warning"] = "Target layer not found";
    return std::nullopt;
  }
  Placement placement{GetNumLocation(read.location), TopMostOnLayer(read.targetTagSearch, targetLayer)};
  if (!placement.targets.empty()) {
    if (placement.paintOrder == kPlaceDefault) placement.paintOrder = kPlaceAbove;
  } else if (targetLayer == nullptr) {
    if (placement.paintOrder == kPlaceDefault) placement.paintOrder = kPlaceAboveAll;
    placement.targets = sources;
  } else {
    const int16_t location = placement.paintOrder == kPlaceDefault ? int16_t{kPlaceInsideOnTop} : placement.paintOrder;
    AIArtHandle reference = nullptr;
    if (!TargetAndLocationForDuplicate(targetLayer, location, placement.paintOrder, reference)) {
      reply["error"] = "No target artwork found";
      return std::nullopt;
    }
    placement.targets = {reference};
  }
  if (read.useSingleTarget && placement.targets.size() > 1) placement.targets.resize(1);
  return placement;
}

int32_t CopySets(const DuplicateRequest& read) { return std::max(read.numberOfCopies, 1); }

// Copies every source against every target, copy set by copy set, and tags each set. The order
// of the calls keeps the sources' stacking order and puts lower-numbered sets on top. Returns
// the sources of which at least one copy was made.
std::set<AIArtHandle> MakeCopies(const DuplicateRequest& read, const ArtList& sources, const Placement& placement) {
  const int16_t order = placement.paintOrder;
  const bool rising = order == kPlaceAbove || order == kPlaceInsideOnBottom || order == kPlaceBelowAll;
  const int32_t copies = CopySets(read);
  const int64_t first = read.tagOriginal ? int64_t{read.seriesStart} + 1 : read.seriesStart;
  ArtList inCallOrder = sources;
  if (!rising) std::reverse(inCallOrder.begin(), inCallOrder.end());
  std::set<AIArtHandle> copied;
  for (AIArtHandle target : placement.targets) {
    for (int32_t set = 0; set < copies; ++set) {
      ArtList made;
      for (AIArtHandle source : inCallOrder) {
        AIArtHandle copy = nullptr;
        if (RefuseTooDeep(sAIArt->DuplicateArt(source, order, target, &copy)) != kNoErr || copy == nullptr) continue;
        made.push_back(copy);
        copied.insert(source);
      }
      SetTags(made, TagsWithSeries(read, first + (rising ? set : copies - 1 - set)), read.replace);
    }
  }
  return copied;
}

// Copies into the target document; the reply's failure when no copy could be attempted.
std::set<AIArtHandle> CopyToTarget(const DuplicateRequest& read, const ArtList& sources, json& reply) {
  const AIDocumentHandle start = CurrentDocumentHandle();
  AIDocumentHandle target = GetDocument(read.documentNumber, read.documentName);
  if (target == nullptr && read.documentNumber < 0 && read.documentName.empty()) target = start;
  if (target == nullptr) {
    reply["error"] = kNoTargetDocument;
    return {};
  }
  const TargetDocumentScope scope(start, target);
  if (!scope.Ready()) {
    reply["error"] = kNoTargetDocument;
    return {};
  }
  const std::optional<Placement> placement = PlaceCopies(read, sources, reply);
  if (!placement) return {};
  if (double(CopySets(read)) * double(sources.size()) * double(placement->targets.size()) > kMostCopies) {
    reply["error"] = kTooManyCopies;
    return {};
  }
  // Checked inside the target document, where the copies are made.
  std::set<AIArtHandle> copied;
  MakeWithinLimit(reply, [&] { copied = MakeCopies(read, sources, *placement); });
  return copied;
}

// The sources of which a copy was made, in their order; the reply warns with the sentence when
// the host could not copy one of them. z-order removes only these: art not copied stays.
ArtList SettleCopies(const ArtList& sources, const std::set<AIArtHandle>& copied, const char* uncopied, json& reply) {
  ArtList settled;
  for (AIArtHandle source : sources) {
    if (copied.contains(source)) settled.push_back(source);
  }
  if (settled.size() < sources.size()) reply["warning"] = uncopied;
  return settled;
}

}  // namespace

Reply TolvUtilsPlugin::DuplicateObjects(const Request& request, bool move) {
  const json& parsed = ParseRequest(request);
  json reply = StartReply(parsed, move ? "move" : "duplicate");
  const DuplicateRequest read = ReadDuplicateRequest(parsed);
  reply["tagSearch"] = read.tagSearch;
  reply["targetTagSearch"] = read.targetTagSearch;
  reply["tags"] = read.tags;
  reply["replace"] = read.replace;

  const ArtList sources = TopMostOnLayer(read.tagSearch, GetLayer(read.layerNumber, read.layerName));
  if (sources.empty()) {
    reply["error"] = "No source artwork found";
    return DumpReply(reply);
  }
  if (!SourcesWithinLimit(sources, reply)) return DumpReply(reply);
  const std::set<AIArtHandle> copied = CopyToTarget(read, sources, reply);
  if (reply.contains("error") || reply.contains("warning")) return DumpReply(reply);
  if (read.tagOriginal) SetTags(sources, TagsWithSeries(read, read.seriesStart), read.replace);
  const ArtList settled = SettleCopies(sources, copied, move ? kNotMoved : kNotCopied, reply);
  if (move) DisposeAll(settled);
  return DumpReply(reply);
}
