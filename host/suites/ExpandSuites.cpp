// "AI Envelope Suite" and "AI Expand Suite": envelopes are groups flagged so (GroupContent),
// whose first child is their contents; expanding one clears the flag, expanding a symbol
// instance replaces it by its art (model/SymbolExpansion.h), text by its outlines, a gradient
// fill by bands of its colours (model/GradientExpansion.h), a stroke by the shape it covers
// (model/StrokeExpansion.h). Every expand call is recorded.
#include <functional>
#include <optional>

#include "AIEnvelope.h"
#include "AIExpand.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "StyledArt.h"
#include "WholeChange.h"
#include "model/ArtEditing.h"
#include "model/Edit.h"
#include "model/GradientExpansion.h"
#include "model/PaintOrder.h"
#include "model/StrokeExpansion.h"
#include "model/SymbolExpansion.h"
#include "model/text/TextOutlines.h"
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
  *contents = Handed(live->firstChild);
  return kNoErr;
}

const AIEnvelopeSuite kEnvelopeSuite = {IsEnvelope, GetEnvelopeContents};

void Record(AIArtHandle art, int32_t flags, int32_t steps) {
  const ArtObject* object = ObjectOf(art);
  const bool named = DocumentObject::OwnerOf(object) != nullptr;
  App().expandCalls.push_back({named ? object->uuid->str() : std::string(), flags, steps});
}

// With kExpandLockedArt an object locked by its own flag is expanded; what its parents or its
// layer lock is not.
bool MayExpand(const ArtObject& art, int32_t flags) {
  if ((flags & kExpandLockedArt) == 0) return IsEditable(art);
  return art.parent == nullptr || IsEditable(*art.parent);
}

// The frame becomes the outlines the text-frame outline call makes; a frame showing no glyph stays.
AIErr ExpandTextFrame(ArtObject& frame) {
  if (MakeTextOutlines(frame) == nullptr) return kNoErr;
  return DisposeArt(frame);
}

// An object of a text frame's styled art stands for the frame: the first one expanded puts the
// styled art in the frame's place, after which the frame is gone and the rest find nothing.
AIErr ExpandStyledArt(const ArtObject& member, int32_t flags) {
  ArtObject* frame = StyledArtSource(member);
  if (frame == nullptr) return kInvalidHandleErr;
  if ((flags & kExpandText) == 0) return kNoErr;
  if (!MayExpand(*frame, flags)) return kArtLockedErr;
  const ArtObject* styled = &member;
  while (styled->parent != nullptr) styled = styled->parent;
  return ReplaceWithStyledArt(*styled, *frame);
}

AIErr ExpandEnvelope(ArtObject& envelope) {
  Set(envelope.document, envelope.As<GroupContent>().envelope, false);
  return kNoErr;
}

// The gradient fill becomes bands first; the stroke left beside them, on the art's own path, is
// expanded when the flags ask for strokes too. Its area is found before the bands are made, so
// that a stroke that can't be expanded changes nothing.
AIErr ExpandGradientAndStroke(ArtObject& art, int32_t flags, int32_t steps) {
  std::optional<Polygons> strokeArea;
  if ((flags & kExpandStrokes) && PaintsStroke(art)) {
    strokeArea = StrokeArea(art);
    if (!strokeArea) return kBadParameterErr;
  }
  ArtObject* strokeLeft = nullptr;
  if (AIErr err = ExpandGradientFill(art, steps, &strokeLeft)) return err;
  if (strokeLeft != nullptr && strokeArea) return ExpandStrokeArea(*strokeLeft, *strokeArea);
  return kNoErr;
}

struct Expansion {
  std::function<AIErr(ArtObject&)> expand;
  bool replaces;  // the object makes way for new art
};

// What the flags ask of art of this kind; none when no bit applies to it. Pattern paint and
// gradients to meshes change nothing: the stand-in knows no pattern's tiles and has no meshes.
std::optional<Expansion> ExpansionFor(const ArtObject& art, int32_t flags, int32_t steps) {
  if ((flags & kExpandEnvelopes) && IsEnvelopeArt(art)) return Expansion{ExpandEnvelope, false};
  if ((flags & kExpandSymbolInstances) && art.kind == ArtKind::Symbol) return Expansion{ExpandSymbolInstance, true};
  if ((flags & kExpandText) && art.kind == ArtKind::Text) return Expansion{ExpandTextFrame, true};
  if ((flags & kExpandGradientsToPaths) && FillsWithGradient(art))
    return Expansion{[flags, steps](ArtObject& filled) { return ExpandGradientAndStroke(filled, flags, steps); }, true};
  if ((flags & kExpandStrokes) && PaintsStroke(art)) return Expansion{ExpandStroke, true};
  return std::nullopt;
}

// Art locked by its own flag that the flags let through is unlocked to make way; it is locked
// again when the expansion fails.
AIErr ExpandLive(ArtObject& art, int32_t flags, int32_t steps) {
  if (!MayExpand(art, flags)) return kArtLockedErr;
  const std::optional<Expansion> expansion = ExpansionFor(art, flags, steps);
  if (!expansion) return kNoErr;
  const uint32_t before = art.flags;
  if (expansion->replaces) SetFlags(art, before & ~uint32_t{kArtLocked});
  const AIErr err = expansion->expand(art);
  if (err != kNoErr && art.flags != before) SetFlags(art, before);
  return err;
}

AIErr Expand(AIArtHandle art, int32_t flags, int32_t steps) {
  Record(art, flags, steps);
  if (AIErr err = Fault(kAIExpandSuite.name, "Expand")) return err;
  ArtObject* object = LiveOrStyledArt(art);
  if (object == nullptr) return kInvalidHandleErr;
  if (LiveArt(art) == nullptr) return WholeOrNothing([&] { return ExpandStyledArt(*object, flags); });
  return WholeOrNothing([&] { return ExpandLive(*object, flags, steps); });
}

const AIExpandSuite kExpandSuite = {Expand};

}  // namespace

void RegisterExpandSuites(SuiteRegistry& registry) {
  registry.Register(kAIEnvelopeSuite, &kEnvelopeSuite);
  registry.Register(kAIExpandSuite, &kExpandSuite);
}

}  // namespace host
