// "AI Art Set Suite": lists of art objects. The sets live until disposed; a handle of a disposed
// set is refused, never followed.
#include <map>
#include <memory>

#include "ArtSets.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "runtime/SuiteRegistry.h"

namespace host {
namespace {

// Owns the sets, keyed by the handle itself. A handle can thus be looked up as a plain pointer
// value without being followed. The map is built on the first call.
std::map<const AIArtSetOpaque*, std::unique_ptr<ArtSetObject>>& Sets() {
  static std::map<const AIArtSetOpaque*, std::unique_ptr<ArtSetObject>> sets;
  return sets;
}

AIErr NewArtSet(AIArtSet* artSet) {
  if (AIErr err = Fault(kAIArtSetSuite.name, "NewArtSet")) return err;
  if (artSet == nullptr) return kBadParameterErr;
  auto set = std::make_unique<ArtSetObject>();
  *artSet = set.get();
  // The key is taken as a raw pointer and the move only happens inside emplace, so the order in
  // which the two arguments are evaluated does not matter.
  Sets().emplace(set.get(), std::move(set));
  return kNoErr;
}

AIErr DisposeArtSet(AIArtSet* artSet) {
  if (AIErr err = Fault(kAIArtSetSuite.name, "DisposeArtSet")) return err;
  // Erasing destroys the set and also tells whether the handle was known: a count of 0 means there
  // was nothing to dispose of.
  if (artSet == nullptr || Sets().erase(*artSet) == 0) return kBadParameterErr;
  *artSet = nullptr;
  return kNoErr;
}

// Counts the handles held, including those whose art has died since it was added; LiveArtOfSet
// leaves those out.
AIErr CountArtSet(AIArtSet artSet, size_t* count) {
  if (AIErr err = Fault(kAIArtSetSuite.name, "CountArtSet")) return err;
  const ArtSetObject* set = LiveArtSet(artSet);
  if (set == nullptr || count == nullptr) return kBadParameterErr;
  *count = set->arts.size();
  return kNoErr;
}

// The index follows the order of adding, and the handle may no longer be live.
AIErr IndexArtSet(AIArtSet artSet, size_t index, AIArtHandle* art) {
  if (AIErr err = Fault(kAIArtSetSuite.name, "IndexArtSet")) return err;
  const ArtSetObject* set = LiveArtSet(artSet);
  if (set == nullptr || art == nullptr || index >= set->arts.size()) return kBadParameterErr;
  *art = set->arts[index];
  return kNoErr;
}

AIErr AddArtToArtSet(AIArtSet artSet, AIArtHandle art) {
  if (AIErr err = Fault(kAIArtSetSuite.name, "AddArtToArtSet")) return err;
  ArtSetObject* set = LiveArtSet(artSet);
  if (set == nullptr) return kBadParameterErr;
  if (LiveArt(art) == nullptr) return kInvalidHandleErr;
  // The insert into held tells whether the art is new. Adding it again succeeds but leaves the
  // list alone, so both members keep the same handles.
  if (set->held.insert(art).second) set->arts.push_back(art);
  return kNoErr;
}

const AIArtSetSuite kArtSetSuite = {NewArtSet, DisposeArtSet, CountArtSet, IndexArtSet, AddArtToArtSet};

}  // namespace

ArtSetObject* LiveArtSet(AIArtSet artSet) {
  auto found = Sets().find(artSet);
  return found == Sets().end() ? nullptr : found->second.get();
}

std::vector<ArtObject*> LiveArtOfSet(const ArtSetObject& set, DocumentObject& document) {
  std::vector<ArtObject*> live;
  for (AIArtHandle handle : set.arts) {
    // Both tests are needed: the art may have died since it was added, or may belong to another
    // document. A set holding a third object, a dead one and a first object answers the first,
    // then the third.
    ArtObject* art = LiveArt(handle);
    if (art != nullptr && document.Owns(art)) live.push_back(art);
  }
  document.SortInDocumentOrder(live);
  return live;
}

void RegisterArtSetSuites(SuiteRegistry& registry) { registry.Register(kAIArtSetSuite, &kArtSetSuite); }

}  // namespace host
