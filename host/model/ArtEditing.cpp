/*
 * Makes, detaches, moves and copies art, leaving the linking into the tree to MoveToPaintOrder and
 * Move. A foreign `prep`, art that may not be disposed and locked art are turned away before
 * anything is created or moved. A result pointer may be null and is written only on success, so
 * after an error the caller's variable keeps its old value.
 */
#include "ArtEditing.h"

#include "Copy.h"
#include "Edit.h"
#include "PaintOrder.h"

namespace host {
namespace {

bool IsForeign(DocumentObject& document, const ArtObject* prep) { return prep && prep->document != &document; }

}  // namespace

AIErr NewArt(DocumentObject& document, ArtKind kind, int16_t paintOrder, ArtObject* prep, ArtObject** made) {
  if (IsForeign(document, prep)) return kBadParameterErr;
  ArtObject& art = document.NewArt(kind);
  // The document owns the object from NewArt on, so an early return here frees nothing.
  if (AIErr err = MoveToPaintOrder(art, paintOrder, prep)) return err;
  if (made != nullptr) *made = &art;
  return kNoErr;
}

AIErr DisposeArt(ArtObject& art) {
  // Detached art has no parent either, so disposing of the same object twice answers
  // kBadParameterErr.
  if (art.IsLayerGroup() || art.parent == nullptr) return kBadParameterErr;
  if (!IsEditable(art)) return kArtLockedErr;
  Move(art, {});
  return kNoErr;
}

AIErr ReorderArt(ArtObject& art, int16_t paintOrder, ArtObject* prep) {
  if (IsForeign(*art.document, prep)) return kBadParameterErr;
  if (!art.IsLayerGroup() && !IsEditable(art)) return kArtLockedErr;
  return MoveToPaintOrder(art, paintOrder, prep);
}

AIErr DuplicateArt(const ArtObject& source, DocumentObject& document, int16_t paintOrder, ArtObject* prep,
                   ArtObject** made) {
  if (IsForeign(document, prep)) return kBadParameterErr;
  ArtObject& copy = CopyArt(source, document);
  if (AIErr err = MoveToPaintOrder(copy, paintOrder, prep)) return err;
  if (made != nullptr) *made = &copy;
  return kNoErr;
}

AIErr DuplicateWithPaint(const ArtObject& source, const PathStyle& paint, int16_t paintOrder, ArtObject* prep,
                         ArtObject** made) {
  ArtObject* copy = nullptr;
  if (AIErr err = DuplicateArt(source, *source.document, paintOrder, prep, &copy)) return err;
  // StyleOf is dereferenced unchecked, so the source must be a path or compound path.
  Set(source.document, *copy->StyleOf(), paint);
  if (made != nullptr) *made = copy;
  return kNoErr;
}

}  // namespace host
