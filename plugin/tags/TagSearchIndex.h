// The two indexes of one tag search, built once per search and only read while it runs.
//
// The art index maps art keys to the art objects of the document (the first listed object with a
// key owns it) and also holds a snapshot of the art tree around them: parents, children in
// order, document order and pre-order ranges. Every operator and function reads relations from
// the snapshot, so none walks the host tree per element and each runs in time linear in the
// document. The tag index maps every stored tag text to the keys of the objects carrying it.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AITypes.h"
#include "StoredTagTable.h"
#include "TagSearchValues.h"

using NodeId = int32_t;
inline constexpr NodeId kNoNode = -1;

struct ArtNode {
  AIArtHandle art = nullptr;
  ArtKey key = kNoArtKey;
  NodeId parent = kNoNode;
  uint32_t firstChildSlot = 0;  // the children are ArtIndex::Children(), in child order
  uint32_t childCount = 0;
  uint32_t siblingPosition = 0;  // place among the parent's children, from 0
  uint32_t preorder = 0;         // place in a pre-order walk of the whole tree
  uint32_t subtreeEnd = 0;       // pre-order place just past the last descendant
  bool group = false;            // host art type group: plain, clip and layer groups
  bool layerGroup = false;
};

// Stored tag text (UTF-32, as stored) to the keys of the objects carrying it.
using TagIndex = std::map<std::u32string, ArtKeySet>;

class ArtIndex {
 public:
  bool empty() const { return entries_.empty(); }
  // The indexed keys ascending, each with the node that owns it.
  const std::vector<std::pair<ArtKey, NodeId>>& Entries() const { return entries_; }
  // The node owning a key; kNoNode when the key is not indexed (layer groups, unknown keys).
  NodeId Owner(ArtKey key) const;
  // The owning nodes of the indexed keys of a set, in ascending key order.
  std::vector<NodeId> Owners(const ArtKeySet& keys) const;

  const ArtNode& Node(NodeId node) const { return nodes_[node]; }
  size_t NodeCount() const { return nodes_.size(); }
  std::span<const NodeId> Children(NodeId node) const;
  // The sibling `offset` places away (-1 the previous one), or kNoNode.
  NodeId Sibling(NodeId node, int offset) const;
  // Every node in pre-order: a parent always comes before its children.
  const std::vector<NodeId>& Preorder() const { return preorder_; }
  // The subtree of a node, the node first, in pre-order.
  std::span<const NodeId> Subtree(NodeId node) const;
  // The listed objects (all but layer groups) in the enumeration's order.
  const std::vector<NodeId>& DocumentOrder() const { return documentOrder_; }
  // One flag per node: whether its key is in the set.
  std::vector<uint8_t> MarkKeys(const ArtKeySet& keys) const;

 private:
  friend class ArtIndexBuilder;

  std::vector<ArtNode> nodes_;
  std::vector<NodeId> children_;
  std::vector<NodeId> preorder_;
  std::vector<NodeId> documentOrder_;
  std::vector<std::pair<ArtKey, NodeId>> entries_;
  std::vector<std::pair<ArtKey, NodeId>> nodesByKey_;  // every node with a key, sorted
};

// Fills both indexes: from the host document in MakeArtIndex, from a hand-made tree in tests.
class ArtIndexBuilder {
 public:
  // Room for about this many objects, each with a few tags.
  void Reserve(size_t objects);
  NodeId AddObject(AIArtHandle art, ArtKey key, bool group, bool layerGroup);
  // Makes `child` the next child of `parent`; a node keeps its first parent.
  void AppendChild(NodeId parent, NodeId child);
  bool HasParent(NodeId node) const { return nodes_[node].parent != kNoNode; }
  // Appends the node to document order (the enumeration without layer groups).
  void List(NodeId node);
  void AddTag(NodeId node, std::u32string tag);
  // A tag value as the host stores it (UTF-8). A value that is not valid UTF-8 was written by
  // someone else and can be named by no search: it is left out. A document has few distinct
  // tags, so each text is checked and converted once.
  void AddStoredTag(NodeId node, const char* utf8);

  void Build(ArtIndex& artIndex, TagIndex& tagIndex);

 private:
  void LinkChildren(ArtIndex& index) const;
  void NumberPreorder(ArtIndex& index) const;
  void IndexKeys(ArtIndex& index) const;
  void IndexTags(const ArtIndex& index, TagIndex& tagIndex) const;

  using TagId = uint32_t;
  TagId InternTag(std::u32string tag);
  // The tag of a stored text met for the first time; -1 when it is not UTF-8.
  int64_t NewStoredTagId(std::string_view utf8);

  std::vector<ArtNode> nodes_;
  std::vector<std::pair<NodeId, NodeId>> links_;  // parent, child in the order appended
  std::vector<NodeId> documentOrder_;
  std::vector<std::pair<NodeId, TagId>> tags_;
  std::vector<std::u32string> tagTexts_;  // by TagId
  std::map<std::u32string, TagId> tagIds_;
  StoredTagTable storedTagIds_;  // -1: not UTF-8
};
