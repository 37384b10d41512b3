#include "ArtSelection.h"

#include <optional>

#include "AIArt.h"
#include "AIIsolationMode.h"
#include "AIPattern.h"
#include "ArtGrouping.h"
#include "ArtKeys.h"
#include "Envelopes.h"
#include "MatchingArt.h"

namespace {

// The isolation-mode kind in which the host lists the isolated art second in the selection.
constexpr int32_t kIsolationKindWithRootSecond = 2;

// While a pattern is edited, or art isolated in that kind of isolation mode, the selection is
// walked from the object being edited: the host lists it at a fixed place of the selected art.
std::optional<size_t> EditedRootPosition() {
  int32_t kind = 0;
  sAIIsolationMode->GetIsolationModeKind(&kind);
  if (sAIPattern->IsEditingPattern(nullptr, nullptr)) return 2;
  if (kind == kIsolationKindWithRootSecond) return 1;
  return std::nullopt;
}

}  // namespace

ArtList GetAllSelectedObjects(bool includeLayerGroups) {
  ArtList selected;
  for (AIArtHandle art : QueryMatchingArt(kFullySelectedArtSpec)) {
    if (includeLayerGroups || !IsLayerGroup(art).value_or(true)) selected.push_back(art);
  }
  return selected;
}

// Selected art is told apart by handle, not by key, so objects without a UUID never stand for
// each other. Each layer (sublayers too, whose groups are selected with their content) is a
// root of its own, unless an edited pattern or isolated art is the one root.
ArtList GetTopFullySelectedObjects() {
  const ArtList selectedArt = QueryMatchingArt(kSelectedArtSpec);
  std::unordered_set<AIArtHandle> selected;
  ArtList layerGroups;
  for (AIArtHandle art : selectedArt) {
    if (IsLayerGroup(art).value_or(false)) {
      layerGroups.push_back(art);
    } else {
      selected.insert(art);
    }
  }
  ArtList top;
  if (const std::optional<size_t> position = EditedRootPosition()) {
    if (*position < selectedArt.size()) FindFullySelected(selectedArt[*position], selected, true, top);
    return top;
  }
  for (AIArtHandle layerGroup : layerGroups) FindFullySelected(layerGroup, selected, true, top);
  return top;
}

bool FindFullySelected(AIArtHandle art, const std::unordered_set<AIArtHandle>& selected, bool top, ArtList& findings) {
  const bool layerGroup = IsLayerGroup(art).value_or(false);
  if (layerGroup && !top) return false;
  int16_t type = kUnknownArt;
  if (sAIArt->GetArtType(art, &type) != kNoErr) return false;
  if (type != kGroupArt) return !layerGroup && selected.contains(art);
  const ArtList children = GetGroupObjects(art);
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

// A host may keep an envelope's contents apart from its children, so they are selected too.
void SelectSubTree(AIArtHandle art) {
  for (AIArtHandle child : GetGroupObjects(art)) SelectSubTree(child);
  sAIArt->SetArtUserAttr(art, kArtSelected, kArtSelected);
  if (!IsEnvelope(art)) return;
  if (AIArtHandle contents = EnvelopeContents(art)) SelectSubTree(contents);
}

bool GetArtSelected(AIArtHandle art, const ArtKeySet& keys) {
  const ArtKey key = ArtCRC(art);
  return key != kNoArtKey && keys.contains(key);
}
