/*
 * Lists the current document's art in one of two ways, chosen by a global switch: a single
 * matching-art query or a recursive walk over layers and children. Both yield the same records,
 * from which the public functions drop layer groups or take bare handles. The two differ when the
 * host fails on an object, so a change to one does not carry over to the other. The rest climbs
 * parent links to find the document's root and the common ancestor of several objects.
 */
#include "ArtEnumeration.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "AIArt.h"
#include "AILayer.h"
#include "ArtTrees.h"
#include "LayerLookups.h"
#include "MatchingArt.h"

uint8_t gUseLiveArtTraversal = 0;

namespace {

// In the query's mode a failing layer-group test counts as a layer group.
std::vector<EnumeratedArt> EnumerateByQuery(AIArtHandle within) {
  const std::vector<AIArtHandle> matching = QueryMatchingArt(kAllArtSpec, within);
  std::vector<EnumeratedArt> found;
  found.reserve(matching.size());
  for (AIArtHandle art : matching) {
    int16_t type = -1;
    if (sAIArt->GetArtType(art, &type) != kNoErr || type == kUnknownArt) continue;
    // Starts true so that a failed test leaves it so; GetAllObjects(false) then leaves the object
    // out.
    bool layerGroup = true;
    sAIArt->IsArtLayerGroup(art, &layerGroup);
    found.push_back({art, type, layerGroup});
  }
  return found;
}

// The live walk: each object before its children; a sublayer's group is met among its parent
// layer's content before the layer walk reaches the sublayer, and is listed once.
class LiveWalk {
 public:
  std::vector<EnumeratedArt> Run() {
    for (AILayerHandle layer : LayersInPreOrder()) Visit(GetLayerArt(layer));
    // The result is moved out and visited_ stays filled, so a walk object serves one run only.
    return std::move(found_);
  }

  std::vector<EnumeratedArt> RunWithin(AIArtHandle top) {
    Visit(top);
    return std::move(found_);
  }

 private:
  void Visit(AIArtHandle art) {
    // The insertion is both test and mark. It keeps a sublayer's group, reached once through its
    // parent and again by the layer loop, from being listed twice.
    if (art == nullptr || !visited_.insert(art).second) return;
    bool valid = false;
    sAIArt->ValidArt(art, true, &valid);
    // A failed validity call leaves the flag false, so the object is skipped together with
    // everything below it.
    if (!valid) return;
    int16_t type = -1;
    if (sAIArt->GetArtType(art, &type) != kNoErr || type == kUnknownArt) return;
    bool layerGroup = false;
    // Stricter than the query's mode: when this test fails, the object and its content are
    // dropped.
    if (sAIArt->IsArtLayerGroup(art, &layerGroup) != kNoErr) return;
    found_.push_back({art, type, layerGroup});
    AIArtHandle child = nullptr;
    if (sAIArt->GetArtFirstChild(art, &child) != kNoErr) return;
    while (child != nullptr) {
      Visit(child);
      AIArtHandle next = nullptr;
      // Ends only this level; the callers further up go on with their own siblings.
      if (sAIArt->GetArtSibling(child, &next) != kNoErr) return;
      child = next;
    }
  }

  std::unordered_set<AIArtHandle> visited_;
  std::vector<EnumeratedArt> found_;
};

std::vector<AIArtHandle> WithoutLayerGroups(const std::vector<EnumeratedArt>& enumerated) {
  std::vector<AIArtHandle> arts;
  for (const EnumeratedArt& found : enumerated) {
    if (!found.layerGroup) arts.push_back(found.art);
  }
  return arts;
}

// The object and its ancestors, the object first; empty for null.
std::vector<AIArtHandle> AncestorChain(AIArtHandle art) {
  std::vector<AIArtHandle> chain;
  for (; art != nullptr; art = ParentOf(art)) chain.push_back(art);
  return chain;
}

// Whether the object lies below the current document's root, in some layer.
bool InCurrentDocumentLayers(AIArtHandle art) {
  const AIArtHandle root = GetRootArt();
  // The root itself is refused, because it lies above the layers and not inside one.
  if (root == nullptr || art == root) return false;
  const std::vector<AIArtHandle> chain = AncestorChain(art);
  return std::find(chain.begin(), chain.end(), root) != chain.end();
}

}  // namespace

std::vector<EnumeratedArt> EnumerateArt() {
  return gUseLiveArtTraversal == 1 ? LiveWalk().Run() : EnumerateByQuery(nullptr);
}

std::vector<AIArtHandle> GetAllObjects(bool includeLayerGroups) {
  const std::vector<EnumeratedArt> enumerated = EnumerateArt();
  if (!includeLayerGroups) return WithoutLayerGroups(enumerated);
  std::vector<AIArtHandle> arts(enumerated.size());
  std::transform(enumerated.begin(), enumerated.end(), arts.begin(),
                 [](const EnumeratedArt& found) { return found.art; });
  return arts;
}

std::vector<AIArtHandle> GetAllObjectsWithin(AIArtHandle top) {
  // The check on the ancestors keeps art of another document from being searched as if it belonged
  // to this one.
  if (top == nullptr || !InCurrentDocumentLayers(top)) return GetAllObjects(false);
  return WithoutLayerGroups(gUseLiveArtTraversal == 1 ? LiveWalk().RunWithin(top) : EnumerateByQuery(top));
}

AIArtHandle CommonParent(const std::vector<AIArtHandle>& arts) {
  if (arts.empty()) return nullptr;
  // The chain starts at the first object's parent and runs upwards, so a higher index means
  // further out.
  const std::vector<AIArtHandle> chain = AncestorChain(ParentOf(arts.front()));
  std::unordered_map<AIArtHandle, size_t> depthFromBottom;
  for (size_t i = 0; i < chain.size(); ++i) depthFromBottom.emplace(chain[i], i);
  size_t highest = 0;
  // Each object climbs until it meets the chain, and the outermost meeting point wins. With the
  // chain G2 (0), G1 (1), L (2), an object directly in G1 meets it at 1 and one in a group inside
  // G2 at 0, so the answer is G1. If the first object has no parent the chain is empty, and the
  // first pass already returns null.
  for (AIArtHandle art : arts) {
    AIArtHandle ancestor = ParentOf(art);
    while (ancestor != nullptr && !depthFromBottom.contains(ancestor)) ancestor = ParentOf(ancestor);
    if (ancestor == nullptr) return nullptr;
    highest = std::max(highest, depthFromBottom.at(ancestor));
  }
  return chain[highest];
}

// The root is reached from below, through the first layer's group, so a document without layers
// has none to give.
AIArtHandle GetRootArt() {
  AIArtHandle layerGroup = GetFirstLayerArt();
  if (layerGroup == nullptr) return nullptr;
  AIArtHandle parent = nullptr;
  if (sAIArt->GetArtParent(layerGroup, &parent) != kNoErr) return nullptr;
  return parent;
}
