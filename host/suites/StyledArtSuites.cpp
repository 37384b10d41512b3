// Styled art and "AI Art Converter Suite". The document remembers which frame a text frame's
// styled art was made for, so that the converter, and the expand suite, can put it in that
// frame's place.
#include "AIArtConverter.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "StyledArt.h"
#include "model/ArtEditing.h"
#include "model/PaintOrder.h"
#include "model/Tree.h"
#include "model/text/TextOutlines.h"
#include "runtime/SuiteRegistry.h"

namespace host {
namespace {

// The styled art whose tree holds the object behind the handle, or null; the handle may name
// no object at all.
const ArtObject* StyledArtHolding(AIArtHandle handle) {
  const ArtObject* art = ObjectOf(handle);
  if (DocumentObject::OwnerOf(art) == nullptr) return nullptr;
  const ArtObject& top = TopOfTree(*art);
  return art->document->styledArtSources.contains(&top) ? &top : nullptr;
}

AIErr ReplaceArtWithStyledArt(AIArtHandle styledArt) {
  if (AIErr err = Fault(kAIArtConverterSuite.name, "ReplaceArtWithStyledArt")) return err;
  const ArtObject* styled = StyledArtHolding(styledArt);
  ArtObject* source = styled != nullptr && styled == ObjectOf(styledArt) ? StyledArtSource(*styled) : nullptr;
  if (source == nullptr) return kInvalidHandleErr;
  if (!IsEditable(*source)) return kArtLockedErr;
  return ReplaceWithStyledArt(*styled, *source);
}

const AIArtConverterSuite kArtConverterSuite = {ReplaceArtWithStyledArt};

}  // namespace

AIErr GetStyledArt(AIArtHandle art, AIArtHandle* styledArt) {
  if (AIErr err = Fault(kAIArtStyleSuite.name, "GetStyledArt")) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return kInvalidHandleErr;
  if (styledArt == nullptr) return kBadParameterErr;
  if (live->kind != ArtKind::Text) {
    *styledArt = art;
    return kNoErr;
  }
  ArtObject* styled = MakeDetachedTextOutlines(*live);
  if (styled != nullptr) live->document->styledArtSources[styled] = live;
  *styledArt = Handed(styled);
  return kNoErr;
}

ArtObject* LiveOrStyledArt(AIArtHandle art) {
  if (ArtObject* live = LiveArt(art)) return live;
  return StyledArtHolding(art) != nullptr ? ObjectOf(art) : nullptr;
}

ArtObject* StyledArtSource(const ArtObject& art) {
  const ArtObject& top = TopOfTree(art);
  const auto found = art.document->styledArtSources.find(&top);
  if (found == art.document->styledArtSources.end()) return nullptr;
  return Documents::FindArt(found->second);
}

AIErr ReplaceWithStyledArt(const ArtObject& styled, ArtObject& source) {
  if (AIErr err = host::DuplicateArt(styled, *source.document, kPlaceAbove, &source, nullptr)) return err;
  return host::DisposeArt(source);
}

void RegisterStyledArtSuites(SuiteRegistry& registry) { registry.Register(kAIArtConverterSuite, &kArtConverterSuite); }

}  // namespace host
