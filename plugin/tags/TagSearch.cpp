#include "TagSearch.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "AIArt.h"
#include "TagSearchEvaluation.h"
#include "art/ArtBounds.h"
#include "art/ArtEnumeration.h"
#include "art/ArtKeys.h"
#include "art/TagEntries.h"

namespace {

// The node of each art handle met while snapshotting: open addressing over a power-of-two table,
// kept at most half full. A slot holds only the node; the node's handle is read from the
// snapshot's own list, which keeps the table small for documents of a million objects. A
// snapshot asks once per object, so this is on the search's hot path.
class NodesOfHandles {
 public:
  explicit NodesOfHandles(const std::vector<AIArtHandle>& handles) : handles_(handles) {}

  void Reserve(size_t count) { Rehash(std::bit_ceil(std::max<size_t>(16, 2 * count))); }

  // The node of the handle, or kNoNode.
  NodeId Find(AIArtHandle art) const {
    if (slots_.empty()) return kNoNode;
    for (size_t slot = Home(art);; slot = (slot + 1) & (slots_.size() - 1)) {
      if (slots_[slot] == kNoNode || handles_[slots_[slot]] == art) return slots_[slot];
    }
  }

  // Records a node whose handle is not recorded yet.
  void Add(NodeId node) {
    if (2 * (used_ + 1) > slots_.size()) Rehash(std::max<size_t>(16, 2 * slots_.size()));
    Place(node);
    ++used_;
  }

 private:
  size_t Home(AIArtHandle art) const {
    constexpr uint64_t kFibonacci = 0x9E3779B97F4A7C15ull;
    return size_t((reinterpret_cast<uintptr_t>(art) * kFibonacci) >> 32) & (slots_.size() - 1);
  }

  void Place(NodeId node) {
    size_t slot = Home(handles_[node]);
    while (slots_[slot] != kNoNode) slot = (slot + 1) & (slots_.size() - 1);
    slots_[slot] = node;
  }

  void Rehash(size_t size) {
    if (size <= slots_.size()) return;
    std::vector<NodeId> old = std::exchange(slots_, std::vector<NodeId>(size, kNoNode));
    for (const NodeId node : old) {
      if (node != kNoNode) Place(node);
    }
  }

  const std::vector<AIArtHandle>& handles_;  // by node
  std::vector<NodeId> slots_;
  size_t used_ = 0;
};

// The UUID texts of the nodes, one after another in one string. A search reads every object's
// text for its key, and its reply takes the texts of the objects found from here.
class NodeUUIDTexts {
 public:
  void Reserve(size_t nodes) {
    constexpr size_t kUsualLength = 36;
    bytes_.reserve(nodes * kUsualLength);
    ends_.reserve(nodes);
  }
  void Clear() {
    bytes_.clear();
    ends_.clear();
  }
  // Reads the next node's text and gives it back; it stays valid until the next one is read.
  std::string_view Add(AIUUIDRef uuid) {
    const size_t start = bytes_.size();
    AppendUUIDText(uuid, bytes_);
    ends_.push_back(bytes_.size());
    return std::string_view(bytes_).substr(start);
  }
  std::string_view Text(NodeId node) const {
    const size_t start = node == 0 ? 0 : ends_[node - 1];
    return std::string_view(bytes_).substr(start, ends_[node] - start);
  }

 private:
  std::string bytes_;
  std::vector<size_t> ends_;  // by node
};

// Snapshots the host's art tree into the builder: the enumerated objects first, in document
// order, then (when the tree is wanted) their children in child order and the parents above
// them, each object once. Every node's UUID text is kept for the reply.
class HostTreeSnapshot {
 public:
  HostTreeSnapshot(ArtIndexBuilder& builder, NodeUUIDTexts& uuids) : builder_(builder), uuids_(uuids) {}

  void Take(bool withTree) {
    withTree_ = withTree;
    const auto listed = EnumerateArt();
    builder_.Reserve(listed.size() + 1);  // and the root
    uuids_.Reserve(listed.size() + 1);
    if (withTree) {
      nodeOf_.Reserve(listed.size() + 1);
      handles_.reserve(listed.size() + 1);
    }
    for (const EnumeratedArt& found : listed) AddListed(found);
    if (withTree) LinkTree();
  }

 private:
  void LinkTree() {
    size_t expanded = 0;
    size_t parentsAsked = 0;
    while (expanded < handles_.size()) {
      while (expanded < handles_.size()) LinkChildren(NodeId(expanded++));
      while (parentsAsked < handles_.size() && expanded == handles_.size()) AskParent(NodeId(parentsAsked++));
    }
  }

  void AddListed(const EnumeratedArt& found) {
    const NodeId node = Add(found.art, found.type == kGroupArt, found.layerGroup);
    if (found.layerGroup) return;
    builder_.List(node);
    // A stored value that is not UTF-8 (written by someone else) can be named by no search.
    ViewOwnTagValues(found.art, tagValues_);
    for (const char* tag : tagValues_) builder_.AddStoredTag(node, tag);
  }

  // With the tree, every node is kept findable by its handle, which linking the tree needs.
  NodeId Add(AIArtHandle art, bool group, bool layerGroup) {
    const NodeId node = builder_.AddObject(art, KeyOfUUID(uuids_.Add(ArtUUIDRef(art))), group, layerGroup);
    if (!withTree_) return node;
    handles_.push_back(art);
    nodeOf_.Add(node);
    return node;
  }

  // An object the enumeration skipped but the tree holds (the root above the layers).
  NodeId NodeFor(AIArtHandle art) {
    if (const NodeId known = nodeOf_.Find(art); known != kNoNode) return known;
    int16_t type = kUnknownArt;
    const bool group = sAIArt->GetArtType(art, &type) != kNoErr || type == kGroupArt;
    bool layerGroup = false;
    sAIArt->IsArtLayerGroup(art, &layerGroup);
    return Add(art, group, layerGroup);
  }

  void LinkChildren(NodeId node) {
    AIArtHandle child = nullptr;
    if (sAIArt->GetArtFirstChild(handles_[node], &child) != kNoErr) return;
    while (child != nullptr) {
      builder_.AppendChild(node, NodeFor(child));
      AIArtHandle next = nullptr;
      if (sAIArt->GetArtSibling(child, &next) != kNoErr) return;
      child = next;
    }
  }

  // A parent met here is new: linking its children places the node among its siblings.
  void AskParent(NodeId node) {
    if (builder_.HasParent(node)) return;
    AIArtHandle parent = nullptr;
    if (sAIArt->GetArtParent(handles_[node], &parent) != kNoErr || parent == nullptr) return;
    if (nodeOf_.Find(parent) == kNoNode) NodeFor(parent);
  }

  ArtIndexBuilder& builder_;
  NodeUUIDTexts& uuids_;
  bool withTree_ = false;
  std::vector<AIArtHandle> handles_;  // by node, with the tree
  NodesOfHandles nodeOf_{handles_};
  std::vector<const char*> tagValues_;  // reused from object to object
};

// Fills both indexes from the current document, and `uuids` with every node's UUID text. Without
// the tree, the art index holds the listed objects alone.
void IndexDocument(ArtIndex& artIndex, TagIndex& tagIndex, NodeUUIDTexts& uuids, bool withTree) {
  ArtIndexBuilder builder;
  uuids.Clear();
  HostTreeSnapshot(builder, uuids).Take(withTree);
  builder.Build(artIndex, tagIndex);
}

}  // namespace

void MakeArtIndex(ArtIndex& artIndex, TagIndex& tagIndex) {
  NodeUUIDTexts uuids;
  IndexDocument(artIndex, tagIndex, uuids, true);
}

std::vector<AIArtHandle> SearchTaggedArt(const std::string& text) {
  std::vector<AIArtHandle> arts;
  SearchTaggedArt(text, arts);
  return arts;
}

namespace {

// The tokens of a search that can be run; nothing for a text SearchTaggedArt refuses.
std::optional<Tokens> RunnableSearch(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::optional<Tokens> tokens = ReadTagSearch(text);
  if (!tokens || tokens->empty()) return std::nullopt;
  return tokens;
}

// The indexes of the current document, made on first use: with the art tree only once a search
// reads it.
class DocumentIndexes {
 public:
  std::vector<NodeId> Find(const Tokens& tokens) {
    const bool withTree = ReadsArtTree(tokens);
    if (!made_ || (withTree && !withTree_)) IndexDocument(artIndex_, tagIndex_, uuids_, withTree);
    made_ = true;
    withTree_ = withTree_ || withTree;
    return FindTaggedNodes(tokens, artIndex_, tagIndex_);
  }
  AIArtHandle Art(NodeId node) const { return artIndex_.Node(node).art; }
  std::string_view UUIDText(NodeId node) const { return uuids_.Text(node); }

 private:
  bool made_ = false;
  bool withTree_ = false;
  ArtIndex artIndex_;
  TagIndex tagIndex_;
  NodeUUIDTexts uuids_;
};

}  // namespace

bool SearchTaggedArt(const std::string& text, std::vector<AIArtHandle>& arts) {
  const std::optional<Tokens> tokens = RunnableSearch(text);
  if (!tokens) return false;
  DocumentIndexes indexes;
  arts.clear();
  for (NodeId node : indexes.Find(*tokens)) arts.push_back(indexes.Art(node));
  return true;
}

bool SearchTaggedUUIDs(const std::string& text, std::vector<std::string>& uuids) {
  const std::optional<Tokens> tokens = RunnableSearch(text);
  if (!tokens) return false;
  DocumentIndexes indexes;
  const std::vector<NodeId> found = indexes.Find(*tokens);
  uuids.clear();
  uuids.reserve(found.size());
  for (const NodeId node : found) uuids.emplace_back(indexes.UUIDText(node));
  return true;
}

bool SearchStringToBoundingBox(const std::string& tagSearch, AIDoubleRect& bounds, bool previewBounds,
                               bool clippingBounds) {
  if (tagSearch.empty()) return false;
  return GetArtVectorBounds(SearchTaggedArt(tagSearch), bounds, previewBounds, clippingBounds);
}

std::vector<TagSearchCheck> CheckTagSearches(const std::vector<std::string>& texts) {
  DocumentIndexes indexes;
  std::vector<TagSearchCheck> checks;
  for (const std::string& text : texts) {
    const std::optional<Tokens> tokens = RunnableSearch(text);
    checks.push_back(tokens ? TagSearchCheck{true, !indexes.Find(*tokens).empty()} : TagSearchCheck{});
  }
  return checks;
}

std::vector<AIArtHandle> FilterByLayer(const std::vector<AIArtHandle>& arts, AILayerHandle layer) {
  std::vector<AIArtHandle> onLayer;
  if (layer == nullptr) return onLayer;
  for (AIArtHandle art : arts) {
    AILayerHandle artLayer = nullptr;
    if (art != nullptr && sAIArt->GetLayerOfArt(art, &artLayer) == kNoErr && artLayer == layer) onLayer.push_back(art);
  }
  return onLayer;
}
