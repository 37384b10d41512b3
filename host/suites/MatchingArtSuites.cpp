// "AI Matching Art Suite" and "AI MdMemory Suite", whose blocks carry the query results.
#include <algorithm>
#include <vector>

#include "AIMatchingArt.h"
#include "AIMdMemory.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "StyledArt.h"
#include "model/Selection.h"

namespace host {
namespace {

// Copies the plug-in's array into the model's own type, widening both attribute fields to 32 bits.
// It trusts specs and count, so ValidQuery has to run first.
std::vector<MatchSpec> Specs(const AIMatchingArtSpec* specs, int16_t count) {
  std::vector<MatchSpec> converted;
  for (int16_t i = 0; i < count; ++i)
    converted.push_back(
        {specs[i].type, static_cast<uint32_t>(specs[i].whichAttr), static_cast<uint32_t>(specs[i].attr)});
  return converted;
}

// Copies the handles into a block of the memory suite (none for no match).
AIErr Answer(const std::vector<ArtObject*>& found, AIArtHandle** matches, int32_t* numMatches) {
  *matches = nullptr;
  *numMatches = static_cast<int32_t>(found.size());
  // No match is a success: the caller gets a null block and a count of 0, and has nothing to
  // dispose.
  if (found.empty()) return kNoErr;
  // NOLINTNEXTLINE(bugprone-sizeof-expression): the block holds handles, which are pointers
  auto* handles = static_cast<AIArtHandle*>(App().memory.New(found.size() * sizeof(AIArtHandle)));
  // The block is published only after it is filled, so matches is still null when the allocation
  // fails. For three matches the request is three times the size of one handle.
  if (handles == nullptr) return kOutOfMemoryErr;
  std::transform(found.begin(), found.end(), handles, [](ArtObject* art) { return Handed(art); });
  *matches = handles;
  return kNoErr;
}

// An empty list of specs is refused, not treated as a query that matches all art.
bool ValidQuery(const AIMatchingArtSpec* specs, int16_t numSpecs, AIArtHandle** matches, int32_t* numMatches) {
  return specs != nullptr && numSpecs > 0 && matches != nullptr && numMatches != nullptr;
}

AIErr GetMatchingArt(const AIMatchingArtSpec* specs, int16_t numSpecs, AIArtHandle** matches, int32_t* numMatches) {
  if (AIErr err = Fault(kAIMatchingArtSuite.name, "GetMatchingArt")) return err;
  DocumentObject* document = CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  if (!ValidQuery(specs, numSpecs, matches, numMatches)) return kBadParameterErr;
  // Searches from the document's root, passing false where GetMatchingArtFromArt passes true for
  // its own starting art.
  return Answer(MatchingArt(document->Root(), false, Specs(specs, numSpecs)), matches, numMatches);
}

AIErr GetMatchingArtFromArt(AIArtHandle searchArt, const AIMatchingArtSpec* specs, int16_t numSpecs,
                            AIArtHandle** matches, int32_t* numMatches) {
  if (AIErr err = Fault(kAIMatchingArtSuite.name, "GetMatchingArtFromArt")) return err;
  // Styled art stands outside the tree and is searched all the same.
  ArtObject* live = LiveOrStyledArt(searchArt);
  // Checked before the query arguments because the search below dereferences the art.
  if (live == nullptr) return kInvalidHandleErr;
  if (!ValidQuery(specs, numSpecs, matches, numMatches)) return kBadParameterErr;
  return Answer(MatchingArt(*live, true, Specs(specs, numSpecs)), matches, numMatches);
}

AIErr DeselectAll() {
  if (AIErr err = Fault(kAIMatchingArtSuite.name, "DeselectAll")) return err;
  DocumentObject* document = CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  // The qualified name reaches the model's function, not this wrapper, which takes no document.
  host::DeselectAll(*document);
  return kNoErr;
}

const AIMatchingArtSuite kMatchingArtSuite = {GetMatchingArt, GetMatchingArtFromArt, DeselectAll};

// Works on the same App().memory that Answer allocates from, which is why DisposeBlock can free a
// query's result. The entries follow the member order of AIMdMemorySuite.
const AIMdMemorySuite kMdMemorySuite = {
    [](size_t size, void** block) -> AIErr {
      if (AIErr err = Fault(kAIMdMemorySuite.name, "NewBlock")) return err;
      if (block == nullptr) return kBadParameterErr;
      *block = App().memory.New(size);
      return *block ? kNoErr : kOutOfMemoryErr;
    },
    [](void* block) -> AIErr {
      if (AIErr err = Fault(kAIMdMemorySuite.name, "DisposeBlock")) return err;
      // A pointer that the memory declines to dispose of is reported as kBadParameterErr.
      return App().memory.Dispose(block) ? kNoErr : kBadParameterErr;
    },
    [](void* block, size_t* size) -> AIErr {
      if (AIErr err = Fault(kAIMdMemorySuite.name, "GetBlockSize")) return err;
      // Ownership is confirmed before the size is asked for, so SizeOf is called only with a block
      // the memory owns.
      if (size == nullptr || !App().memory.Owns(block)) return kBadParameterErr;
      *size = App().memory.SizeOf(block);
      return kNoErr;
    },
};

}  // namespace

// Both tables have static storage, so the addresses given to the registry stay valid while the
// program runs.
void RegisterMatchingArtSuites(SuiteRegistry& registry) {
  registry.Register(kAIMatchingArtSuite, &kMatchingArtSuite);
  registry.Register(kAIMdMemorySuite, &kMdMemorySuite);
}

}  // namespace host
