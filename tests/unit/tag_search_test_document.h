// A hand-made document for tag-search tests: layers, groups and paths with chosen keys and tags,
// indexed without the host. Objects are listed in the order they are added, as the host's
// enumeration lists a document in pre-order.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "art/UnicodeText.h"
#include "tags/TagSearchEvaluation.h"
#include "tags/TagSearchIndex.h"

class TagSearchTestDocument {
 public:
  using TagList = std::vector<std::string>;

  NodeId Layer(ArtKey key) { return Add(kNoNode, key, {}, true, true); }
  NodeId Group(NodeId parent, ArtKey key, const TagList& tags = {}) { return Add(parent, key, tags, true, false); }
  NodeId Path(NodeId parent, ArtKey key, const TagList& tags = {}) { return Add(parent, key, tags, false, false); }

  // The keys of the objects a search finds, in result order.
  std::vector<ArtKey> Find(const std::string& search) {
    const std::optional<Tokens> tokens = ReadTagSearch(search);
    if (!tokens) return {};
    std::vector<ArtKey> keys;
    for (AIArtHandle art : EvaluateTagSearch(*tokens, Index(), Tags())) keys.push_back(keyOf_.at(art));
    return keys;
  }

  // The value of a search, with the keys that find no art (layer groups).
  tokenSet Evaluate(const std::string& search) { return Shunting(ReadTagSearch(search).value(), Index(), Tags()); }

  AIArtHandle Handle(NodeId node) { return reinterpret_cast<AIArtHandle>(&handles_.at(node)); }

  const ArtIndex& Index() {
    Build();
    return artIndex_;
  }
  const TagIndex& Tags() {
    Build();
    return tagIndex_;
  }

 private:
  NodeId Add(NodeId parent, ArtKey key, const TagList& tags, bool group, bool layerGroup) {
    handles_.push_back(0);
    AIArtHandle handle = reinterpret_cast<AIArtHandle>(&handles_.back());
    const NodeId node = builder_.AddObject(handle, key, group, layerGroup);
    keyOf_[handle] = key;
    if (parent != kNoNode) builder_.AppendChild(parent, node);
    if (!layerGroup) builder_.List(node);
    for (const std::string& tag : tags) builder_.AddTag(node, ToUtf32(tag));
    return node;
  }

  void Build() {
    if (built_) return;
    built_ = true;
    builder_.Build(artIndex_, tagIndex_);
  }

  ArtIndexBuilder builder_;
  std::deque<char> handles_;  // the fake art handles: addresses that stay put as objects are added
  bool built_ = false;
  ArtIndex artIndex_;
  TagIndex tagIndex_;
  std::map<AIArtHandle, ArtKey> keyOf_;
};
