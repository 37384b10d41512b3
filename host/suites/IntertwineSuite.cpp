// "AI Intertwine Suite": intertwined objects are groups flagged so (GroupContent).
#include "AIIntertwine.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "runtime/SuiteRegistry.h"

namespace host {
namespace {

// Art that is not a group answers false with kNoErr. The kind is tested before As<GroupContent>(),
// so group content is read from groups only. A handle that is not live is reported ahead of a null
// result pointer.
AIErr IsIntertwined(AIArtHandle art, bool* intertwined) {
  if (AIErr err = Fault(kAIIntertwineSuite.name, "IsIntertwined")) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return kInvalidHandleErr;
  if (intertwined == nullptr) return kBadParameterErr;
  *intertwined = live->kind == ArtKind::Group && live->As<GroupContent>().intertwined;
  return kNoErr;
}

const AIIntertwineSuite kIntertwineSuite = {IsIntertwined};

}  // namespace

void RegisterIntertwineSuites(SuiteRegistry& registry) { registry.Register(kAIIntertwineSuite, &kIntertwineSuite); }

}  // namespace host
