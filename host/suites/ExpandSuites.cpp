// "AI Envelope Suite" and "AI Expand Suite": envelopes are groups flagged so (GroupContent),
// whose first child is their contents; expanding one clears the flag, expanding a symbol
// instance replaces it by its art (model/SymbolExpansion.h).
#include "AIEnvelope.h"
#include "AIExpand.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "model/Edit.h"
#include "model/PaintOrder.h"
#include "model/SymbolExpansion.h"
#include "runtime/SuiteRegistry.h"

namespace host {
namespace {

bool IsEnvelopeArt(const ArtObject& art) { return art.kind == ArtKind::Group && art.As<GroupContent>().envelope; }

AIErr IsEnvelope(AIArtHandle art, bool* isEnvelope) {
  if (AIErr err = Fault(kAIEnvelopeSuite.name, "IsEnvelope")) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return kInvalidHandleErr;
  if (isEnvelope == nullptr) return kBadParameterErr;
  *isEnvelope = IsEnvelopeArt(*live);
  return kNoErr;
}

AIErr GetEnvelopeContents(AIArtHandle envelope, AIArtHandle* contents) {
  if (AIErr err = Fault(kAIEnvelopeSuite.name, "GetEnvelopeContents")) return err;
  ArtObject* live = LiveArt(envelope);
  if (live == nullptr) return kInvalidHandleErr;
  if (contents == nullptr || !IsEnvelopeArt(*live)) return kBadParameterErr;
  *contents = live->firstChild;
  return kNoErr;
}

const AIEnvelopeSuite kEnvelopeSuite = {IsEnvelope, GetEnvelopeContents};

AIErr ExpandEnvelope(ArtObject& envelope) {
  if (!IsEditable(envelope)) return kArtLockedErr;
  Set(envelope.document, envelope.As<GroupContent>().envelope, false);
  return kNoErr;
}

AIErr Expand(AIArtHandle art, int32_t flags, int32_t) {
  if (AIErr err = Fault(kAIExpandSuite.name, "Expand")) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return kInvalidHandleErr;
  if ((flags & kExpandEnvelopes) && IsEnvelopeArt(*live)) return ExpandEnvelope(*live);
  if ((flags & kExpandSymbolInstances) && live->kind == ArtKind::Symbol) return ExpandSymbolInstance(*live);
  return kNoErr;
}

const AIExpandSuite kExpandSuite = {Expand};

}  // namespace

void RegisterExpandSuites(SuiteRegistry& registry) {
  registry.Register(kAIEnvelopeSuite, &kEnvelopeSuite);
  registry.Register(kAIExpandSuite, &kExpandSuite);
}

}  // namespace host
