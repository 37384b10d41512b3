#include "ArtOrdering.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "AIArt.h"
#include "ArtEnumeration.h"
#include "ArtKeys.h"

namespace {

// Answers "does an ancestor of this object belong to the list?" for many objects at once: each
// parent chain is walked once, and what a walk learnt is kept for the objects that share it.
class ListedAncestorTest {
 public:
  explicit ListedAncestorTest(const ArtList& arts) : listed_(arts.begin(), arts.end()) {}

  bool HasListedAncestor(AIArtHandle art) { return ChainHoldsListed(Parent(art)); }

 private:
  static AIArtHandle Parent(AIArtHandle art) {
    AIArtHandle parent = nullptr;
    sAIArt->GetArtParent(art, &parent);
    return parent;
  }

  // Whether the object or one of its ancestors is listed.
  bool ChainHoldsListed(AIArtHandle art) {
    std::vector<AIArtHandle> unknown;
    bool holds = false;
    for (; art != nullptr; art = Parent(art)) {
      if (auto known = answers_.find(art); known != answers_.end()) {
        holds = known->second;
        break;
      }
      unknown.push_back(art);
    }
    for (auto it = unknown.rbegin(); it != unknown.rend(); ++it) {
      holds = holds || listed_.contains(*it);
      answers_[*it] = holds;
    }
    return holds;
  }

  std::unordered_set<AIArtHandle> listed_;
  std::unordered_map<AIArtHandle, bool> answers_;
};

}  // namespace

ArtList SortArtByPaintOrder(const ArtList& arts, bool reverse) {
  if (arts.empty()) return {};
  const std::unordered_set<AIArtHandle> wanted(arts.begin(), arts.end());
  ArtList sorted;
  // The listed objects all lie in the tree of their parents' common ancestor: enumerating that
  // tree gives them in document order, at the cost of the tree rather than of the document.
  for (AIArtHandle art : GetAllObjectsWithin(CommonParent(arts))) {
    if (wanted.contains(art)) sorted.push_back(art);
  }
  if (reverse) std::reverse(sorted.begin(), sorted.end());
  return sorted;
}

ArtList PaintOrderFirst(const ArtList& arts) {
  ArtList ordered = SortArtByPaintOrder(arts, false);
  if (ordered.size() == arts.size()) return ordered;
  const std::unordered_set<AIArtHandle> placed(ordered.begin(), ordered.end());
  for (AIArtHandle art : arts)
    if (!placed.contains(art)) ordered.push_back(art);
  return ordered;
}

std::map<AIArtHandle, int> ArtOrderNumbers(const ArtList& arts) {
  const std::unordered_set<AIArtHandle> members(arts.begin(), arts.end());
  std::map<AIArtHandle, int> numbers;
  int next = 0;
  for (AIArtHandle art : GetAllObjects(true)) {
    if (members.contains(art)) numbers[art] = next++;
  }
  return numbers;
}

std::set<ArtKey> RemoveLeaves(const ArtList& arts) {
  std::set<ArtKey> keys;
  for (AIArtHandle art : RemoveLeaves2(arts)) keys.insert(ArtCRC(art));
  return keys;
}

ArtList RemoveLeaves2(const ArtList& arts) {
  ListedAncestorTest test(arts);
  ArtList kept;
  for (AIArtHandle art : arts) {
    if (!test.HasListedAncestor(art)) kept.push_back(art);
  }
  return kept;
}
