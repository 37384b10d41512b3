// "AI Art Suite": the art tree, types, attributes, names, notes, dictionaries, bounds, and
// creating, moving, duplicating and disposing art.
#include <cmath>

#include "AIArt.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "model/ArtEditing.h"
#include "model/Bounds.h"
#include "model/Edit.h"
#include "model/Layers.h"
#include "model/PaintOrder.h"
#include "model/Selection.h"
#include "model/text/Layout.h"

namespace host {
namespace {

// Checks and translates calls that arrive with art handles, then hands the work to the host's
// model functions. Each entry point first asks Fault whether to return an error, then resolves its
// handles and checks its arguments before it reads or edits the model. Getters with a single
// result share Query, and the name and note setters share SetText, so the order of checks is the
// same across them. The functions are local to the file and reach callers through the kArtSuite
// table, which RegisterArtSuites gives to the registry.
constexpr const char* kArtSuiteName = kAIArtSuite.name;

// The document a paint order refers to: the reference object's, or the current one.
DocumentObject* TargetDocument(AIArtHandle prep) {
  // A null reference means the current document, which may itself be null. A reference that no
  // longer resolves also yields null, so a caller that must tell the two apart looks at prep
  // again, as NewArt does.
  if (prep == nullptr) return CurrentDocument();
  ArtObject* live = LiveArt(prep);
  return live ? live->document : nullptr;
}

// The type arrives as a raw number, so it is matched against the listed kinds before anyone casts
// it to ArtKind. A new kind has to be added here, and in DefaultName, before NewArt will accept
// it.
bool KnownType(int16_t type) {
  for (ArtKind kind : {ArtKind::Group, ArtKind::Path, ArtKind::CompoundPath, ArtKind::Placed, ArtKind::Raster,
                       ArtKind::Text, ArtKind::Symbol})
    if (type == static_cast<int16_t>(kind)) return true;
  return false;
}

AIErr NewArt(int16_t type, int16_t paintOrder, AIArtHandle prep, AIArtHandle* newArt) {
  if (AIErr err = Fault(kArtSuiteName, "NewArt")) return err;
  if (!KnownType(type) || newArt == nullptr) return kBadParameterErr;
  DocumentObject* document = TargetDocument(prep);
  // With a reference given, a null document means its handle is dead; without one, it means no
  // document is current.
  if (document == nullptr) return prep ? kInvalidHandleErr : kNoDocumentErr;
  // The host:: qualifier is needed: inside this unnamed namespace a plain NewArt would find this
  // wrapper, not the model function. DisposeArt, ReorderArt and DuplicateArt do the same.
  return host::NewArt(*document, static_cast<ArtKind>(type), paintOrder, LiveArt(prep), HandleOut(newArt));
}

AIErr DisposeArt(AIArtHandle art) {
  if (AIErr err = Fault(kArtSuiteName, "DisposeArt")) return err;
  ArtObject* live = LiveArt(art);
  return live ? host::DisposeArt(*live) : kInvalidHandleErr;
}

AIErr ReorderArt(AIArtHandle art, int16_t paintOrder, AIArtHandle prep) {
  if (AIErr err = Fault(kArtSuiteName, "ReorderArt")) return err;
  ArtObject* live = LiveArt(art);
  // Only a reference that was given but does not resolve is refused here. A null one goes on to
  // host::ReorderArt together with the paint order.
  if (live == nullptr || (prep != nullptr && LiveArt(prep) == nullptr)) return kInvalidHandleErr;
  return host::ReorderArt(*live, paintOrder, LiveArt(prep));
}

AIErr DuplicateArt(AIArtHandle art, int16_t paintOrder, AIArtHandle prep, AIArtHandle* newArt) {
  if (AIErr err = Fault(kArtSuiteName, "DuplicateArt")) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) live = LiveFramePath(art);  // copied into the tree as an ordinary path
  // Above all and below all need no reference object: one given, even of another document, is
  // ignored and the copy goes into the current document.
  if (paintOrder == kPlaceAboveAll || paintOrder == kPlaceBelowAll) prep = nullptr;
  // Must come after prep is cleared above, so that above all and below all pick the current
  // document. For other orders the copy goes to the reference's document, which may differ from
  // the source's.
  DocumentObject* document = TargetDocument(prep);
  if (live == nullptr || document == nullptr) return kInvalidHandleErr;
  return host::DuplicateArt(*live, *document, paintOrder, LiveArt(prep), HandleOut(newArt));
}

// A refused place is an answer, not a failure: it sets allowed to false and still returns kNoErr.
// The tests run left to right, so the place is dereferenced only once it is known to exist. The
// depth test uses the level the art would land on: under a parent at level 3, FitsAt is asked
// about level 4 together with the art's own nesting.
AIErr AnswerPlace(const ArtObject& art, int16_t paintOrder, AIArtHandle prep, bool* allowed) {
  std::optional<Place> place = ResolvePaintOrder(*art.document, paintOrder, LiveArt(prep), art);
  *allowed = place && CheckPlace(art, *place) == kNoErr && FitsAt(LevelOf(*place->parent) + 1, NestingAt(art, *place));
  return kNoErr;
}

// Asks about a stand-in object of the type, which is never linked.
AIErr CanInsertArtType(int16_t type, int16_t paintOrder, AIArtHandle prep, bool* allowed) {
  if (AIErr err = Fault(kArtSuiteName, "CanInsertArtType")) return err;
  if (!KnownType(type) || allowed == nullptr) return kBadParameterErr;
  DocumentObject* document = TargetDocument(prep);
  if (document == nullptr) return kInvalidHandleErr;
  ArtObject standIn(*document, static_cast<ArtKind>(type), nullptr);
  return AnswerPlace(standIn, paintOrder, prep, allowed);
}

AIErr CanInsertArt(AIArtHandle art, int16_t paintOrder, AIArtHandle prep, bool* allowed) {
  if (AIErr err = Fault(kArtSuiteName, "CanInsertArt")) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return kInvalidHandleErr;
  if (allowed == nullptr) return kBadParameterErr;
  // The place is resolved in the document that holds the art, even if another one is current.
  return AnswerPlace(*live, paintOrder, prep, allowed);
}

// A null layer asks for the current layer of the current document. The result is the layer's group
// itself, not the first object inside it; GetArtFirstChild goes on from there.
AIErr GetFirstArtOfLayer(AILayerHandle layer, AIArtHandle* art) {
  if (AIErr err = Fault(kArtSuiteName, "GetFirstArtOfLayer")) return err;
  if (art == nullptr) return kBadParameterErr;
  LayerObject* found = layer ? LiveLayer(layer) : nullptr;
  if (layer == nullptr) {
    DocumentObject* document = CurrentDocument();
    if (document == nullptr) return kNoDocumentErr;
    found = CurrentLayer(*document);
  }
  // A null result has two causes: a given layer handle that does not resolve, or a document
  // without a current layer.
  if (found == nullptr) return layer ? kInvalidHandleErr : kNotFoundErr;
  *art = Handed(found->group);
  return kNoErr;
}

// Reads one property of live art into an out value.
template <typename Out, typename Read>
AIErr Query(const char* function, AIArtHandle art, Out* out, Read read) {
  // The handle is checked before the out pointer, so a call with both wrong reports the handle.
  // The reader runs only on live art and need not test for null, and the out value is left
  // untouched on every error.
  if (AIErr err = Fault(kArtSuiteName, function)) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return kInvalidHandleErr;
  if (out == nullptr) return kBadParameterErr;
  *out = Handed(read(*live));
  return kNoErr;
}

AIErr GetLayerOfArt(AIArtHandle art, AILayerHandle* layer) {
  return Query("GetLayerOfArt", art, layer, [](ArtObject& a) { return LayerOf(a); });
}
AIErr GetArtType(AIArtHandle art, int16_t* type) {
  // Uses the same cast as KnownType, so for the kinds listed there the number can be passed back
  // to NewArt.
  return Query("GetArtType", art, type, [](ArtObject& a) { return static_cast<int16_t>(a.kind); });
}
AIErr IsArtLayerGroup(AIArtHandle art, bool* isLayerGroup) {
  return Query("IsArtLayerGroup", art, isLayerGroup, [](ArtObject& a) { return a.IsLayerGroup(); });
}
AIErr GetArtParent(AIArtHandle art, AIArtHandle* parent) {
  return Query("GetArtParent", art, parent, [](ArtObject& a) { return a.parent; });
}
AIErr GetArtFirstChild(AIArtHandle art, AIArtHandle* child) {
  return Query("GetArtFirstChild", art, child, [](ArtObject& a) { return a.firstChild; });
}
AIErr GetArtLastChild(AIArtHandle art, AIArtHandle* child) {
  return Query("GetArtLastChild", art, child, [](ArtObject& a) { return a.lastChild; });
}
AIErr GetArtSibling(AIArtHandle art, AIArtHandle* sibling) {
  return Query("GetArtSibling", art, sibling, [](ArtObject& a) { return a.next; });
}
AIErr GetArtPriorSibling(AIArtHandle art, AIArtHandle* sibling) {
  return Query("GetArtPriorSibling", art, sibling, [](ArtObject& a) { return a.prev; });
}

AIErr ValidArt(AIArtHandle art, bool searchAllLayerLists, bool* valid) {
  if (AIErr err = Fault(kArtSuiteName, "ValidArt")) return err;
  if (valid == nullptr) return kBadParameterErr;
  // A dead handle is a normal answer of false here, not an error as elsewhere. Without
  // searchAllLayerLists, live art in a document other than the current one also counts as not
  // valid.
  ArtObject* live = LiveArt(art);
  *valid = live != nullptr && (searchAllLayerLists || live->document == CurrentDocument());
  return kNoErr;
}

AIErr GetArtUserAttr(AIArtHandle art, int32_t whichAttr, int32_t* attr) {
  // Only the bits asked for come back: attributes 0x3 read with a mask of 0x5 give 0x1.
  return Query("GetArtUserAttr", art, attr,
               [whichAttr](ArtObject& a) { return static_cast<int32_t>(UserAttributes(a) & whichAttr); });
}

AIErr SetArtUserAttr(AIArtHandle art, int32_t whichAttr, int32_t attr) {
  if (AIErr err = Fault(kArtSuiteName, "SetArtUserAttr")) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return kInvalidHandleErr;
  SetUserAttributes(*live, whichAttr, attr);
  return kNoErr;
}

std::string DefaultName(const ArtObject& art) {
  // Tested before the kind, because a layer group takes its layer's title instead of a name in
  // angle brackets.
  if (art.IsLayerGroup()) return art.layer->title;
  switch (art.kind) {
    case ArtKind::Group: return "<Group>";
    case ArtKind::Path: return "<Path>";
    case ArtKind::CompoundPath: return "<Compound Path>";
    case ArtKind::Placed: return "<Linked File>";
    case ArtKind::Raster: return "<Image>";
    case ArtKind::Text: return "<Text>";
    case ArtKind::Symbol: return "<Symbol>";
  }
  // Reached only for a kind the switch does not list. Leaving out a default case lets compilers
  // warn when a new kind is missing.
  return "";
}

// An empty stored name means the art is unnamed. An unnamed path gives "<Path>" and true; one
// named "Leaf" gives "Leaf" and false.
AIErr GetArtName(AIArtHandle art, ai::UnicodeString* name, bool* isDefaultName) {
  if (AIErr err = Query("GetArtName", art, name,
                        [](ArtObject& a) { return ai::UnicodeString(a.name.empty() ? DefaultName(a) : a.name); }))
    return err;
  // The handle needs no new check, since Query has just succeeded on it. This out pointer is
  // optional, unlike name.
  if (isDefaultName != nullptr) *isDefaultName = LiveArt(art)->name.empty();
  return kNoErr;
}

// Sets one text property of live art from a Unicode string.
AIErr SetText(const char* function, AIArtHandle art, const ai::UnicodeString* text, std::string& (*field)(ArtObject&)) {
  if (AIErr err = Fault(kArtSuiteName, function)) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return kInvalidHandleErr;
  if (text == nullptr) return kBadParameterErr;
  // The accessor returns a reference, so Set can change the string in place. It is a plain
  // function pointer, so the lambdas passed for it cannot capture anything.
  Set(live->document, field(*live), text->as_UTF8());
  return kNoErr;
}

// Setting an empty name brings back the default, because GetArtName treats empty as unnamed.
AIErr SetArtName(AIArtHandle art, const ai::UnicodeString* name) {
  return SetText("SetArtName", art, name, [](ArtObject& a) -> std::string& { return a.name; });
}
AIErr HasNote(AIArtHandle art, bool* hasNote) {
  // A note set to empty text reads the same as no note.
  return Query("HasNote", art, hasNote, [](ArtObject& a) { return !a.Extras().note.empty(); });
}
AIErr GetNote(AIArtHandle art, ai::UnicodeString* note) {
  return Query("GetNote", art, note, [](ArtObject& a) { return ai::UnicodeString(a.Extras().note); });
}
AIErr SetNote(AIArtHandle art, const ai::UnicodeString* note) {
  return SetText("SetNote", art, note, [](ArtObject& a) -> std::string& { return a.EditExtras().note; });
}

AIErr GetArtTextWrapProperty(AIArtHandle art, AIReal* offset, bool* invert) {
  if (AIErr err = Fault(kArtSuiteName, "GetArtTextWrapProperty")) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return kInvalidHandleErr;
  // Both results are required, so neither is written when one pointer is missing.
  if (offset == nullptr || invert == nullptr) return kBadParameterErr;
  *offset = live->Extras().wrapOffset;
  *invert = live->Extras().wrapInside;
  return kNoErr;
}

AIErr SetArtTextWrapProperty(AIArtHandle art, AIReal offset, bool invert) {
  if (AIErr err = Fault(kArtSuiteName, "SetArtTextWrapProperty")) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return kInvalidHandleErr;
  // NaN and infinity are turned away before the first Set, so a refused call changes neither
  // property.
  if (!std::isfinite(offset)) return kBadParameterErr;
  Set(live->document, live->EditExtras().wrapOffset, offset);
  Set(live->document, live->EditExtras().wrapInside, invert);
  return kNoErr;
}

AIErr HasDictionary(AIArtHandle art, bool* hasDictionary) {
  // A dictionary that GetDictionary made but nobody filled still answers false.
  return Query("HasDictionary", art, hasDictionary,
               [](ArtObject& a) { return a.dictionary && !a.dictionary->entries.empty(); });
}

// An empty dictionary means the same as none, so making one is not a change to record.
AIErr GetDictionary(AIArtHandle art, AIDictionaryRef* dictionary) {
  return Query("GetDictionary", art, dictionary, [](ArtObject& a) {
    // Made on first request and kept on the art, so later calls hand out the same object. Its
    // document and owner are filled in before it leaves this function.
    if (!a.dictionary) {
      a.dictionary = MakeRef<DictionaryObject>();
      a.dictionary->document = a.document;
      a.dictionary->owner = &a;
    }
    return HandOut(a.dictionary.get());
  });
}

AIErr GetArtTransformBounds(AIArtHandle art, const AIRealMatrix* matrix, int32_t flags, AIRealRect* bounds) {
  if (AIErr err = Fault(kArtSuiteName, "GetArtTransformBounds")) return err;
  ArtObject* live = LiveArt(art);
  // Falls back to a text frame's path, as DuplicateArt does.
  if (live == nullptr) live = LiveFramePath(art);
  if (live == nullptr) return kInvalidHandleErr;
  if (bounds == nullptr) return kBadParameterErr;
  // Has to run before ArtBounds, which would otherwise measure the path as it was before being
  // brought to its text.
  if (live->framed != nullptr) BringFramePathToText(*live->framed);
  // The two flags are independent and can be combined. With neither set, the result is visible
  // bounds with text measured by its frame.
  BoundsKind kind = (flags & kNoStrokeBounds) ? BoundsKind::Geometric : BoundsKind::Visible;
  TextReach text = (flags & kDrawnGlyphBounds) ? TextReach::DrawnGlyphs : TextReach::Frame;
  auto found = ArtBounds(*live, matrix ? *matrix : AIRealMatrix{}, kind, text);
  // Art without bounds is reported as not found, and the caller's rectangle is left as it was.
  if (!found) return kNotFoundErr;
  *bounds = *found;
  return kNoErr;
}

// Entries are matched by position, so their order must follow the members of AIArtSuite. Swapping
// two with the same signature, such as GetArtFirstChild and GetArtLastChild, would compile and
// quietly answer the wrong question.
const AIArtSuite kArtSuite = {
    NewArt,
    DisposeArt,
    ReorderArt,
    DuplicateArt,
    CanInsertArtType,
    CanInsertArt,
    GetFirstArtOfLayer,
    GetLayerOfArt,
    GetArtType,
    IsArtLayerGroup,
    GetArtParent,
    GetArtFirstChild,
    GetArtLastChild,
    GetArtSibling,
    GetArtPriorSibling,
    ValidArt,
    GetArtUserAttr,
    SetArtUserAttr,
    GetArtName,
    SetArtName,
    HasNote,
    GetNote,
    SetNote,
    HasDictionary,
    GetDictionary,
    GetArtTransformBounds,
    GetArtTextWrapProperty,
    SetArtTextWrapProperty,
};

}  // namespace

// The registry receives the table's address; the table has static storage, so the pointer holds
// for the life of the program.
void RegisterArtSuites(SuiteRegistry& registry) { registry.Register(kAIArtSuite, &kArtSuite); }

}  // namespace host
