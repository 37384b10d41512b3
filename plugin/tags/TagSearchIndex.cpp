#include "TagSearchIndex.h"

#include <algorithm>
#include <array>
#include <utility>

#include <utf8.h>

#include "art/UnicodeText.h"

namespace {

using KeyedNodes = std::vector<std::pair<ArtKey, NodeId>>;

bool KeyBefore(const std::pair<ArtKey, NodeId>& entry, ArtKey key) { return entry.first < key; }

// Sorts by key and keeps entries of one key in their order: four counting passes over the key's
// bytes, the sign bit flipped so negative keys come first. A document's keys number in the
// hundreds of thousands; short lists take the comparison sort.
template <typename Value>
void StableSortByKey(std::vector<std::pair<ArtKey, Value>>& entries) {
  using Entry = std::pair<ArtKey, Value>;
  constexpr size_t kShortList = 256;
  if (entries.size() < kShortList) {
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.first < b.first; });
    return;
  }
  auto digit = [](const Entry& entry, int pass) {
    return ((uint32_t(entry.first) ^ 0x80000000u) >> (8 * pass)) & 0xFFu;
  };
  std::array<std::array<size_t, 256>, 4> counts{};
  for (const Entry& entry : entries) {
    for (int pass = 0; pass < 4; ++pass) ++counts[pass][digit(entry, pass)];
  }
  std::vector<Entry> sorted(entries.size());
  for (int pass = 0; pass < 4; ++pass) {
    if (std::find(counts[pass].begin(), counts[pass].end(), entries.size()) != counts[pass].end()) continue;
    size_t start = 0;
    for (size_t& count : counts[pass]) start += std::exchange(count, start);
    for (const Entry& entry : entries) sorted[counts[pass][digit(entry, pass)]++] = entry;
    entries.swap(sorted);
  }
}

// The first entry at or after `from` whose key is not below `key`. Galloping from the previous
// find makes a run of ascending look-ups cost O(k log(n/k)): a set of many keys is one pass.
KeyedNodes::const_iterator SeekKey(KeyedNodes::const_iterator from, KeyedNodes::const_iterator end, ArtKey key) {
  ptrdiff_t step = 1;
  while (end - from > step && KeyBefore(from[step], key)) {
    from += step;
    step *= 2;
  }
  return std::lower_bound(from, end - from > step ? from + step + 1 : end, key, KeyBefore);
}

}  // namespace

NodeId ArtIndex::Owner(ArtKey key) const {
  auto entry = std::lower_bound(entries_.begin(), entries_.end(), key, KeyBefore);
  return entry != entries_.end() && entry->first == key ? entry->second : kNoNode;
}

std::vector<NodeId> ArtIndex::Owners(const ArtKeySet& keys) const {
  std::vector<NodeId> owners;
  auto entry = entries_.cbegin();
  for (ArtKey key : keys) {
    entry = SeekKey(entry, entries_.cend(), key);
    if (entry == entries_.cend()) break;
    if (entry->first == key) owners.push_back(entry->second);
  }
  return owners;
}

std::span<const NodeId> ArtIndex::Children(NodeId node) const {
  const ArtNode& n = nodes_[node];
  return std::span<const NodeId>(children_).subspan(n.firstChildSlot, n.childCount);
}

NodeId ArtIndex::Sibling(NodeId node, int offset) const {
  const ArtNode& n = nodes_[node];
  if (n.parent == kNoNode) return kNoNode;
  const int64_t position = int64_t(n.siblingPosition) + offset;
  const std::span<const NodeId> siblings = Children(n.parent);
  if (position < 0 || position >= int64_t(siblings.size())) return kNoNode;
  return siblings[position];
}

std::span<const NodeId> ArtIndex::Subtree(NodeId node) const {
  const ArtNode& n = nodes_[node];
  return std::span<const NodeId>(preorder_).subspan(n.preorder, n.subtreeEnd - n.preorder);
}

std::vector<uint8_t> ArtIndex::MarkKeys(const ArtKeySet& keys) const {
  std::vector<uint8_t> marks(nodes_.size(), 0);
  auto node = nodesByKey_.cbegin();
  for (ArtKey key : keys) {
    node = SeekKey(node, nodesByKey_.cend(), key);
    for (; node != nodesByKey_.cend() && node->first == key; ++node) marks[node->second] = 1;
  }
  return marks;
}

void ArtIndexBuilder::Reserve(size_t objects) {
  constexpr size_t kTagsPerObject = 4;
  nodes_.reserve(objects);
  links_.reserve(objects);
  documentOrder_.reserve(objects);
  tags_.reserve(objects * kTagsPerObject);
}

NodeId ArtIndexBuilder::AddObject(AIArtHandle art, ArtKey key, bool group, bool layerGroup) {
  ArtNode node;
  node.art = art;
  node.key = key;
  node.group = group;
  node.layerGroup = layerGroup;
  nodes_.push_back(node);
  return NodeId(nodes_.size() - 1);
}

void ArtIndexBuilder::AppendChild(NodeId parent, NodeId child) {
  if (parent == child || HasParent(child)) return;
  nodes_[child].parent = parent;
  links_.emplace_back(parent, child);
}

void ArtIndexBuilder::List(NodeId node) { documentOrder_.push_back(node); }

void ArtIndexBuilder::AddTag(NodeId node, std::u32string tag) { tags_.emplace_back(node, InternTag(std::move(tag))); }

void ArtIndexBuilder::AddStoredTag(NodeId node, const char* utf8) {
  const int64_t id = storedTagIds_.NumberOf(utf8, [this](std::string_view text) { return NewStoredTagId(text); });
  if (id >= 0) tags_.emplace_back(node, TagId(id));
}

int64_t ArtIndexBuilder::NewStoredTagId(std::string_view utf8) {
  if (!utf8::is_valid(utf8.begin(), utf8.end())) return -1;
  return InternTag(ToUtf32(std::string(utf8)));
}

ArtIndexBuilder::TagId ArtIndexBuilder::InternTag(std::u32string tag) {
  auto [known, isNew] = tagIds_.try_emplace(std::move(tag), TagId(tagTexts_.size()));
  if (isNew) tagTexts_.push_back(known->first);
  return known->second;
}

void ArtIndexBuilder::Build(ArtIndex& artIndex, TagIndex& tagIndex) {
  artIndex.nodes_ = std::move(nodes_);
  artIndex.documentOrder_ = std::move(documentOrder_);
  LinkChildren(artIndex);
  NumberPreorder(artIndex);
  IndexKeys(artIndex);
  IndexTags(artIndex, tagIndex);
}

// Children of one parent become one run of ArtIndex::children_, in the order they were appended.
void ArtIndexBuilder::LinkChildren(ArtIndex& index) const {
  std::vector<ArtNode>& nodes = index.nodes_;
  for (const auto& [parent, child] : links_) ++nodes[parent].childCount;
  uint32_t slot = 0;
  for (ArtNode& node : nodes) {
    node.firstChildSlot = slot;
    slot += node.childCount;
  }
  index.children_.assign(slot, kNoNode);
  std::vector<uint32_t> filled(nodes.size(), 0);
  for (const auto& [parent, child] : links_) {
    nodes[child].siblingPosition = filled[parent]++;
    index.children_[nodes[parent].firstChildSlot + nodes[child].siblingPosition] = child;
  }
}

void ArtIndexBuilder::NumberPreorder(ArtIndex& index) const {
  std::vector<ArtNode>& nodes = index.nodes_;
  index.preorder_.clear();
  index.preorder_.reserve(nodes.size());
  // Entering a node pushes a marker that closes its subtree once its children are done.
  std::vector<std::pair<NodeId, bool>> stack;
  for (NodeId root = 0; root < NodeId(nodes.size()); ++root) {
    if (nodes[root].parent != kNoNode) continue;
    stack.emplace_back(root, false);
    while (!stack.empty()) {
      auto [node, closing] = stack.back();
      stack.pop_back();
      if (closing) {
        nodes[node].subtreeEnd = uint32_t(index.preorder_.size());
        continue;
      }
      nodes[node].preorder = uint32_t(index.preorder_.size());
      index.preorder_.push_back(node);
      stack.emplace_back(node, true);
      const std::span<const NodeId> children = index.Children(node);
      for (auto child = children.rbegin(); child != children.rend(); ++child) stack.emplace_back(*child, false);
    }
  }
}

// A key belongs to the first listed object that has it; objects without a UUID own nothing. The
// nodes of one key come out of the sort in node order, and the owner is the one listed first.
void ArtIndexBuilder::IndexKeys(ArtIndex& index) const {
  std::vector<std::pair<ArtKey, NodeId>>& byKey = index.nodesByKey_;
  byKey.clear();
  for (NodeId node = 0; node < NodeId(index.nodes_.size()); ++node) {
    if (index.nodes_[node].key != kNoArtKey) byKey.emplace_back(index.nodes_[node].key, node);
  }
  StableSortByKey(byKey);

  constexpr uint32_t kUnlisted = UINT32_MAX;
  std::vector<uint32_t> listedAt(index.nodes_.size(), kUnlisted);
  for (uint32_t place = 0; place < index.documentOrder_.size(); ++place) {
    uint32_t& at = listedAt[index.documentOrder_[place]];
    at = std::min(at, place);
  }
  index.entries_.clear();
  for (auto run = byKey.cbegin(); run != byKey.cend();) {
    const ArtKey key = run->first;
    NodeId owner = kNoNode;
    for (; run != byKey.cend() && run->first == key; ++run) {
      if (listedAt[run->second] != kUnlisted && (owner == kNoNode || listedAt[run->second] < listedAt[owner]))
        owner = run->second;
    }
    if (owner != kNoNode) index.entries_.emplace_back(key, owner);
  }
}

void ArtIndexBuilder::IndexTags(const ArtIndex& index, TagIndex& tagIndex) const {
  // The tag entries of keyed nodes as (key, tag), read in the order they were added and sorted by
  // key: every tag's keys then come out ascending.
  std::vector<std::pair<ArtKey, TagId>> keyedTags;
  keyedTags.reserve(tags_.size());
  std::vector<size_t> entriesOfTag(tagTexts_.size(), 0);
  for (const auto& [node, tag] : tags_) {
    const ArtKey key = index.nodes_[node].key;
    if (key == kNoArtKey) continue;
    keyedTags.emplace_back(key, tag);
    ++entriesOfTag[tag];
  }
  StableSortByKey(keyedTags);
  std::vector<std::vector<ArtKey>> keysByTag(tagTexts_.size());
  for (TagId tag = 0; tag < keysByTag.size(); ++tag) keysByTag[tag].reserve(entriesOfTag[tag]);
  for (const auto& [key, tag] : keyedTags) keysByTag[tag].push_back(key);
  tagIndex.clear();
  for (TagId tag = 0; tag < keysByTag.size(); ++tag) {
    if (!keysByTag[tag].empty()) tagIndex.emplace(tagTexts_[tag], ArtKeySet(std::move(keysByTag[tag])));
  }
}
