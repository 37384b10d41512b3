#include "art/ArtSelection.h"

#include "art/ArtEnumeration.h"
#include "suites/AIArt.h"

namespace {

bool IsLayerGroup(AIArtHandle art, bool answerOnError) {
  bool layerGroup = answerOnError;
  sAIArt->IsArtLayerGroup(art, &layerGroup);
  return layerGroup;
}

std::vector<AIArtHandle> Children(AIArtHandle art) {
  std::vector<AIArtHandle> children;
  AIArtHandle child = nullptr;
  sAIArt->GetArtFirstChild(art, &child);
  while (child != nullptr) {
    children.push_back(child);
    AIArtHandle next = nullptr;
    sAIArt->GetArtSibling(child, &next);
    child = next;
  }
  return children;
}

}  // namespace

ArtList GetAllSelectedObjects(bool includeLayerGroups) {
  ArtList selected;
  for (AIArtHandle art : QueryMatchingArt(kFullySelectedArtSpec)) {
    if (includeLayerGroups || !IsLayerGroup(art, true)) selected.push_back(art);
  }
  return selected;
}

// Selected art is told apart by handle, not by key, so objects without a UUID never stand for
// each other. Each layer (sublayers too, whose groups are selected with their content) is a
// root of its own.
ArtList GetTopFullySelectedObjects() {
  std::unordered_set<AIArtHandle> selected;
  ArtList layerGroups;
  for (AIArtHandle art : QueryMatchingArt(kSelectedArtSpec)) {
    if (IsLayerGroup(art, false)) {
      layerGroups.push_back(art);
    } else {
      selected.insert(art);
    }
  }
  ArtList top;
  for (AIArtHandle layerGroup : layerGroups) FindFullySelected(layerGroup, selected, true, top);
  return top;
}

bool FindFullySelected(AIArtHandle art, const std::unordered_set<AIArtHandle>& selected, bool top, ArtList& findings) {
  const bool layerGroup = IsLayerGroup(art, false);
  if (layerGroup && !top) return false;
  int16_t type = kUnknownArt;
  if (sAIArt->GetArtType(art, &type) != kNoErr) return false;
  if (type != kGroupArt) return !layerGroup && selected.contains(art);
  const std::vector<AIArtHandle> children = Children(art);
  if (children.empty()) return selected.contains(art);

  bool allFull = true;
  ArtList fullChildren;
  for (AIArtHandle child : children) {
    ArtList childFindings;
    if (FindFullySelected(child, selected, false, childFindings)) {
      fullChildren.push_back(child);
    } else {
      findings.insert(findings.end(), childFindings.begin(), childFindings.end());
      allFull = false;
    }
  }
  if (!allFull || top) findings.insert(findings.end(), fullChildren.begin(), fullChildren.end());
  return allFull;
}

void SelectSubTree(AIArtHandle art) {
  for (AIArtHandle child : Children(art)) SelectSubTree(child);
  sAIArt->SetArtUserAttr(art, kArtSelected, kArtSelected);
}
