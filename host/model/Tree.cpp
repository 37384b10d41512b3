/*
 * Links and unlinks nodes of the art tree and walks it through parent, child and sibling pointers
 * alone. Relinking keeps three things in step with the pointers: the attached flag of each node
 * moved, the selection watch, and the document's numbering, which is dropped whenever the order
 * may have changed.
 */
#include "Tree.h"

#include "Document.h"
#include "SelectionWatch.h"

namespace host {
namespace {

void MarkAttached(ArtObject& top, bool attached) {
  for (ArtObject* node = &top; node != nullptr; node = NextInPreOrder(node, &top)) node->attached = attached;
}

bool HoldsSelection(const ArtObject& top) {
  for (const ArtObject* node = &top; node != nullptr; node = NextInPreOrder(node, &top))
    if (node->flags & kArtSelected) return true;
  return false;
}

// Moving selected art in or out of the tree changes the selection.
void BeforeAttachmentChange(const ArtObject& top) {
  // Asks whether anyone is waiting first, since looking for selected art may walk the whole
  // subtree.
  if (SelectionWatch::Waiting() && HoldsSelection(top)) SelectionWatch::Touch();
}

}  // namespace

void Unlink(ArtObject& art) {
  ArtObject* parent = art.parent;
  if (parent == nullptr) return;
  if (art.attached) BeforeAttachmentChange(art);
  (art.prev ? art.prev->next : parent->firstChild) = art.next;
  (art.next ? art.next->prev : parent->lastChild) = art.prev;
  // Cleared only after both neighbours, or the parent's ends, have been joined using the old
  // pointers. The art's own children stay linked, so the subtree moves as a whole.
  art.parent = art.prev = art.next = nullptr;
  if (art.attached) MarkAttached(art, false);
  art.document->DropNumbering();
}

// Expects detached art, as the old neighbours are not repaired here, and `place.before` must be
// null or a child of `place.parent`. A null parent leaves the art detached.
void Link(ArtObject& art, Place place) {
  if (place.parent == nullptr) return;
  ArtObject& parent = *place.parent;
  if (parent.attached) BeforeAttachmentChange(art);
  art.parent = &parent;
  art.next = place.before;
  // Without a `before` the art goes last, so its previous sibling is the old last child, or null
  // in an empty parent.
  art.prev = place.before ? place.before->prev : parent.lastChild;
  (art.prev ? art.prev->next : parent.firstChild) = &art;
  (art.next ? art.next->prev : parent.lastChild) = &art;
  if (parent.attached) MarkAttached(art, true);
  art.document->DropNumbering();
}

bool IsInside(const ArtObject& art, const ArtObject& ancestor) {
  for (const ArtObject* node = &art; node != nullptr; node = node->parent)
    if (node == &ancestor) return true;
  return false;
}

ArtObject* LayerGroupOf(const ArtObject& art) {
  for (const ArtObject* node = &art; node != nullptr; node = node->parent)
    if (node->IsLayerGroup()) return const_cast<ArtObject*>(node);
  return nullptr;
}

int ChildCount(const ArtObject& art) {
  int count = 0;
  for (const ArtObject* child = art.firstChild; child != nullptr; child = child->next) ++count;
  return count;
}

const ArtObject& TopOfTree(const ArtObject& art) {
  const ArtObject* top = &art;
  while (top->parent != nullptr) top = top->parent;
  return *top;
}

// Goes down first, then climbs to the nearest node with a next sibling. For A holding B and D,
// with C inside B, the order is A, B, C, D. The climb stops at `top`, so siblings of `top` are
// never visited.
ArtObject* NextInPreOrder(const ArtObject* node, const ArtObject* top) {
  if (node->firstChild != nullptr) return node->firstChild;
  for (; node != top; node = node->parent)
    if (node->next != nullptr) return node->next;
  return nullptr;
}

ArtObject* FirstInPostOrder(ArtObject* top) {
  while (top->firstChild != nullptr) top = top->firstChild;
  return top;
}

// Children come before their parent: C, B, D, A for the same tree. A next sibling is entered at
// its deepest first descendant, and a parent follows its last child.
ArtObject* NextInPostOrder(const ArtObject* node, const ArtObject* top) {
  if (node == top) return nullptr;
  if (node->next != nullptr) return FirstInPostOrder(node->next);
  return node->parent;
}

}  // namespace host
