// Styled art and "AI Art Converter Suite". A text frame's styled art is the outline of its
// glyphs, made detached (model/text/TextOutlines.h); the document remembers which frame it was made
// for, so that the converter can put it in that frame's place.
#include <utility>

#include "AIArtConverter.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "StyledArt.h"
#include "model/ArtEditing.h"
#include "model/PaintOrder.h"
#include "model/text/TextOutlines.h"
#include "runtime/SuiteRegistry.h"

namespace host {

AIErr GetStyledArt(AIArtHandle art, AIArtHandle* styledArt) {
  if (AIErr err = Fault(kAIArtStyleSuite.name, "GetStyledArt")) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return kInvalidHandleErr;
  if (styledArt == nullptr) return kBadParameterErr;
  ArtObject* styled = live->kind == ArtKind::Text ? MakeDetachedTextOutlines(*live) : nullptr;
  if (styled != nullptr) live->document->styledArtSources[styled] = live;
  *styledArt = styled;
  return kNoErr;
}

namespace {

// Styled art of an open document and the art it was made for; nulls when the handle is none.
std::pair<const ArtObject*, ArtObject*> FindStyledArt(AIArtHandle handle) {
  for (const auto& document : App().documents.All()) {
    auto found = document->styledArtSources.find(ObjectOf(handle));
    if (found != document->styledArtSources.end()) return *found;
  }
  return {nullptr, nullptr};
}

AIErr ReplaceArtWithStyledArt(AIArtHandle styledArt) {
  if (AIErr err = Fault(kAIArtConverterSuite.name, "ReplaceArtWithStyledArt")) return err;
  const auto [styled, source] = FindStyledArt(styledArt);
  if (styled == nullptr || LiveArt(source) == nullptr) return kInvalidHandleErr;
  if (!IsEditable(*source)) return kArtLockedErr;
  if (AIErr err = host::DuplicateArt(*styled, *source->document, kPlaceAbove, source, nullptr)) return err;
  return host::DisposeArt(*source);
}

const AIArtConverterSuite kArtConverterSuite = {ReplaceArtWithStyledArt};

}  // namespace

void RegisterStyledArtSuites(SuiteRegistry& registry) { registry.Register(kAIArtConverterSuite, &kArtConverterSuite); }

}  // namespace host
