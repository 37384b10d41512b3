#include "TagSearchFunctions.h"

#include <algorithm>
#include <limits>

#include "art/UnicodeText.h"
#include "base/TextHelpers.h"

namespace {

struct Formula {
  int32_t a = 0;  // the step
  int32_t b = 0;  // the start; positions count from 1
};

// Collects the keys of chosen nodes. Objects without a UUID cannot be named by key, so they are
// never chosen.
class KeyCollector {
 public:
  explicit KeyCollector(const ArtIndex& artIndex) : artIndex_(artIndex) {}
  void Add(NodeId node) {
    if (node == kNoNode) return;
    const ArtKey key = artIndex_.Node(node).key;
    if (key != kNoArtKey) keys_.push_back(key);
  }
  ArtKeySet Take() { return ArtKeySet(std::move(keys_)); }

 private:
  const ArtIndex& artIndex_;
  std::vector<ArtKey> keys_;
};

// A valid result whose keys are the nodes that `choose` picks for each indexed member of x.
template <typename Choose>
tokenSet ForEachMember(tokenSet result, const tokenSet& x, const ArtIndex& artIndex, Choose choose) {
  if (!result.valid) return result;
  KeyCollector chosen(artIndex);
  for (NodeId member : artIndex.Owners(x.ids)) choose(member, chosen);
  result.ids = chosen.Take();
  return result;
}

// Reads the formula into `formula`; false (a valid, empty result) when it does not parse or
// starts below zero.
bool ReadFormula(const tokenSet& value, Formula& formula) {
  return NthStringToNum(value.text, formula.a, formula.b) && formula.b >= 0;
}

bool FitsFormula(int64_t position, const Formula& f) {
  if (f.a == 0) return position == f.b;
  const int64_t steps = (position - f.b) / f.a;
  return steps >= 0 && f.b + steps * f.a == position;
}

// The positions b, b+a, b+2a, ... that lie in 1..count; the walk ends past the last child, below
// zero, or at the edge of the 32-bit range.
template <typename Visit>
void ForEachChildPosition(int64_t count, const Formula& f, Visit visit) {
  if (f.a == 0) {
    if (f.b >= 1 && f.b <= count) visit(f.b);
    return;
  }
  for (int64_t p = f.b; p <= count;) {
    if (p >= 1) visit(p);
    p += f.a;
    if (p < 0 || p > std::numeric_limits<int32_t>::max()) return;
  }
}

// For the members of x: how many of their earlier and later siblings have keys in x. Each
// parent's children are scanned once, whatever the number of members below it.
struct SiblingCounts {
  std::vector<uint32_t> earlier;
  std::vector<uint32_t> later;
};

SiblingCounts CountSiblingsInSet(const ArtIndex& artIndex, const std::vector<NodeId>& members,
                                 const std::vector<uint8_t>& inSet) {
  SiblingCounts counts{std::vector<uint32_t>(artIndex.NodeCount(), 0), std::vector<uint32_t>(artIndex.NodeCount(), 0)};
  std::vector<uint8_t> scanned(artIndex.NodeCount(), 0);
  for (NodeId member : members) {
    const NodeId parent = artIndex.Node(member).parent;
    if (parent == kNoNode || scanned[parent]) continue;
    scanned[parent] = 1;
    const std::span<const NodeId> siblings = artIndex.Children(parent);
    uint32_t total = 0;
    for (NodeId sibling : siblings) total += inSet[sibling];
    uint32_t before = 0;
    for (NodeId sibling : siblings) {
      counts.earlier[sibling] = before;
      counts.later[sibling] = total - before - inSet[sibling];
      before += inSet[sibling];
    }
  }
  return counts;
}

// The members of x whose place among their siblings in x passes `keep` (place from 1).
template <typename Keep>
tokenSet PickAmongSiblings(tokenSet result, const tokenSet& x, const ArtIndex& artIndex, Keep keep) {
  if (!result.valid) return result;
  const std::vector<NodeId> members = artIndex.Owners(x.ids);
  const SiblingCounts counts = CountSiblingsInSet(artIndex, members, artIndex.MarkKeys(x.ids));
  KeyCollector chosen(artIndex);
  for (NodeId member : members) {
    if (keep(counts.earlier[member], counts.later[member])) chosen.Add(member);
  }
  result.ids = chosen.Take();
  return result;
}

// The objects in document order whose keys are in x, as a list.
std::vector<NodeId> InDocumentOrder(const tokenSet& x, const ArtIndex& artIndex) {
  const std::vector<uint8_t> inSet = artIndex.MarkKeys(x.ids);
  std::vector<NodeId> found;
  for (NodeId node : artIndex.DocumentOrder()) {
    if (inSet[node]) found.push_back(node);
  }
  return found;
}

// The subtrees of the members of x, each once: a member inside another member's subtree is
// covered by it. `visit` gets the member and its subtree.
template <typename Visit>
void ForEachMemberSubtree(const tokenSet& x, const ArtIndex& artIndex, Visit visit) {
  std::vector<NodeId> members = artIndex.Owners(x.ids);
  std::sort(members.begin(), members.end(),
            [&](NodeId l, NodeId r) { return artIndex.Node(l).preorder < artIndex.Node(r).preorder; });
  uint32_t coveredUntil = 0;
  for (NodeId member : members) {
    if (artIndex.Node(member).preorder < coveredUntil) continue;
    coveredUntil = artIndex.Node(member).subtreeEnd;
    visit(member, artIndex.Subtree(member));
  }
}

enum class Relation { Parent, SiblingBefore, SiblingAfter };

tokenSet ProcessRelated(const tokenSet& x, const ArtIndex& artIndex, Relation relation) {
  return ForEachMember(DerivedFrom(x), x, artIndex, [&](NodeId member, KeyCollector& chosen) {
    switch (relation) {
      case Relation::Parent: return chosen.Add(artIndex.Node(member).parent);
      case Relation::SiblingBefore: return chosen.Add(artIndex.Sibling(member, -1));
      case Relation::SiblingAfter: return chosen.Add(artIndex.Sibling(member, +1));
    }
  });
}

tokenSet PickInDocumentOrder(tokenSet result, const tokenSet& x, const ArtIndex& artIndex, bool first) {
  if (!result.valid) return result;
  const std::vector<NodeId> found = InDocumentOrder(x, artIndex);
  KeyCollector chosen(artIndex);
  if (!found.empty()) chosen.Add(first ? found.front() : found.back());
  result.ids = chosen.Take();
  return result;
}

// What stream extraction of a 32-bit integer reads from the start of the text: an optional sign
// and digits, clamped to the range; 0 when no number starts the text.
int32_t LeadingSignedNumber(const std::string& text) {
  size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  int64_t magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    magnitude = std::min<int64_t>(magnitude * 10 + (text[i] - '0'), int64_t(1) << 32);
  }
  return int32_t(std::clamp<int64_t>(negative ? -magnitude : magnitude, std::numeric_limits<int32_t>::min(),
                                     std::numeric_limits<int32_t>::max()));
}

}  // namespace

tokenSet ProcessParent(const tokenSet& x, const ArtIndex& artIndex) {
  return ProcessRelated(x, artIndex, Relation::Parent);
}

tokenSet ProcessSiblingBefore(const tokenSet& x, const ArtIndex& artIndex) {
  return ProcessRelated(x, artIndex, Relation::SiblingBefore);
}

tokenSet ProcessSiblingAfter(const tokenSet& x, const ArtIndex& artIndex) {
  return ProcessRelated(x, artIndex, Relation::SiblingAfter);
}

tokenSet ProcessChildren(const tokenSet& x, const ArtIndex& artIndex) {
  return ForEachMember(DerivedFrom(x), x, artIndex, [&](NodeId member, KeyCollector& chosen) {
    for (NodeId child : artIndex.Children(member)) chosen.Add(child);
  });
}

tokenSet ProcessFirstChild(const tokenSet& x, const ArtIndex& artIndex) {
  return ForEachMember(DerivedFrom(x), x, artIndex, [&](NodeId member, KeyCollector& chosen) {
    if (!artIndex.Children(member).empty()) chosen.Add(artIndex.Children(member).front());
  });
}

tokenSet ProcessLastChild(const tokenSet& x, const ArtIndex& artIndex) {
  return ForEachMember(DerivedFrom(x), x, artIndex, [&](NodeId member, KeyCollector& chosen) {
    if (!artIndex.Children(member).empty()) chosen.Add(artIndex.Children(member).back());
  });
}

tokenSet ProcessNthChild(const tokenSet& x, const tokenSet& formula, const ArtIndex& artIndex) {
  tokenSet result = DerivedFrom(x, formula);
  Formula f;
  if (!result.valid || !ReadFormula(formula, f)) return result;
  KeyCollector chosen(artIndex);
  for (std::span<const NodeId> children : GetChildArt(x, artIndex)) {
    ForEachChildPosition(int64_t(children.size()), f, [&](int64_t position) { chosen.Add(children[position - 1]); });
  }
  result.ids = chosen.Take();
  return result;
}

// Walks stop at a node already walked from another member: the rest of its chain is in already.
tokenSet ProcessAncestors(const tokenSet& x, const ArtIndex& artIndex) {
  std::vector<uint8_t> walked(artIndex.NodeCount(), 0);
  return ForEachMember(DerivedFrom(x), x, artIndex, [&](NodeId member, KeyCollector& chosen) {
    for (NodeId up = artIndex.Node(member).parent; up != kNoNode && !artIndex.Node(up).layerGroup && !walked[up];
         up = artIndex.Node(up).parent) {
      walked[up] = 1;
      chosen.Add(up);
    }
  });
}

tokenSet ProcessDescendants(const tokenSet& x, const ArtIndex& artIndex) {
  tokenSet result = DerivedFrom(x);
  if (!result.valid) return result;
  KeyCollector chosen(artIndex);
  ForEachMemberSubtree(x, artIndex, [&](NodeId, std::span<const NodeId> subtree) {
    for (NodeId node : subtree.subspan(1)) chosen.Add(node);
  });
  result.ids = chosen.Take();
  return result;
}

tokenSet ProcessLeaves(const tokenSet& x, const ArtIndex& artIndex) {
  tokenSet result = DerivedFrom(x);
  if (!result.valid) return result;
  KeyCollector chosen(artIndex);
  ForEachMemberSubtree(x, artIndex, [&](NodeId, std::span<const NodeId> subtree) {
    for (NodeId node : subtree) {
      if (!artIndex.Node(node).group) chosen.Add(node);
    }
  });
  result.ids = chosen.Take();
  return result;
}

tokenSet ProcessFirstOfType(const tokenSet& x, const ArtIndex& artIndex, bool first) {
  return PickAmongSiblings(DerivedFrom(x), x, artIndex,
                           [first](uint32_t earlier, uint32_t later) { return (first ? earlier : later) == 0; });
}

tokenSet ProcessLastOfType(const tokenSet& x, const ArtIndex& artIndex) {
  return ProcessFirstOfType(x, artIndex, false);
}

tokenSet ProcessNthOfType(const tokenSet& x, const tokenSet& formula, const ArtIndex& artIndex) {
  tokenSet result = DerivedFrom(x, formula);
  Formula f;
  if (!result.valid || !ReadFormula(formula, f)) return result;
  return PickAmongSiblings(std::move(result), x, artIndex,
                           [&](uint32_t earlier, uint32_t) { return FitsFormula(int64_t(earlier) + 1, f); });
}

tokenSet ProcessGlobalFirstOfType(const tokenSet& x, const ArtIndex& artIndex) {
  return PickInDocumentOrder(DerivedFrom(x), x, artIndex, true);
}

tokenSet ProcessGlobalLastOfType(const tokenSet& x, const ArtIndex& artIndex) {
  return PickInDocumentOrder(DerivedFrom(x), x, artIndex, false);
}

tokenSet ProcessGlobalNthOfType(const tokenSet& x, const tokenSet& formula, const ArtIndex& artIndex) {
  tokenSet result = DerivedFrom(x, formula);
  Formula f;
  if (!result.valid || !ReadFormula(formula, f)) return result;
  const std::vector<NodeId> found = InDocumentOrder(x, artIndex);
  KeyCollector chosen(artIndex);
  for (size_t place = 0; place < found.size(); ++place) {
    if (FitsFormula(int64_t(place) + 1, f)) chosen.Add(found[place]);
  }
  result.ids = chosen.Take();
  return result;
}

std::vector<std::span<const NodeId>> GetChildArt(const tokenSet& x, const ArtIndex& artIndex) {
  std::vector<std::span<const NodeId>> lists;
  for (NodeId member : artIndex.Owners(x.ids)) {
    if (!artIndex.Children(member).empty()) lists.push_back(artIndex.Children(member));
  }
  return lists;
}

bool NthStringToNum(const std::u32string& text, int32_t& a, int32_t& b) {
  a = 0;
  b = 0;
  const std::string formula = ToLower(ToUtf8(text));
  const size_t n = formula.find('n');
  if (n == std::string::npos) return StringToNum(formula, b);
  const std::string step = formula.substr(0, n);
  const std::string start = formula.substr(n + 1);
  if (step.empty()) {
    a = 1;
  } else if (!StringToNum(step, a)) {
    return false;
  }
  return start.empty() || StringToNum(start, b);
}

bool StringToNum(const std::string& text, int32_t& value) {
  value = 0;
  if (text.find_first_not_of("+-0123456789") != std::string::npos) return false;
  // A sign stands alone or before a digit: "++1" and "+-1" are no number.
  const bool startsWithSign = !text.empty() && (text[0] == '+' || text[0] == '-');
  if (startsWithSign && text.size() > 1 && (text[1] == '+' || text[1] == '-')) return false;
  value = LeadingSignedNumber(text);
  return true;
}
