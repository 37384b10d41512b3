// Reading and relinking the art tree. The relinking here is raw: it records nothing, and only
// the journalled primitives of Edit.h call it on attached art.
#pragma once

#include "Art.h"

namespace host {

// Where a node sits: before `before` among the children of `parent` (before null: last).
// A null parent is the detached state.
struct Place {
  ArtObject* parent = nullptr;
  ArtObject* before = nullptr;
  friend bool operator==(const Place&, const Place&) = default;
};

inline Place PlaceOf(const ArtObject& art) { return {art.parent, art.next}; }

void Unlink(ArtObject& art);
void Link(ArtObject& art, Place place);

// Attached: the chain of parents reaches the document's root. A flag read: linking and unlinking
// mark the moved subtree, O(its size).
inline bool IsAttached(const ArtObject& art) { return art.attached; }
bool IsInside(const ArtObject& art, const ArtObject& ancestor);  // ancestor included
// The nearest layer group at or above the art; null for the root and detached art.
ArtObject* LayerGroupOf(const ArtObject& art);
int ChildCount(const ArtObject& art);
// The top of the tree the art lies in: the document's root, or the top of a detached tree.
const ArtObject& TopOfTree(const ArtObject& art);

// Pre-order and post-order walks of the subtree of `top` without a stack.
ArtObject* NextInPreOrder(const ArtObject* node, const ArtObject* top);
ArtObject* FirstInPostOrder(ArtObject* top);
ArtObject* NextInPostOrder(const ArtObject* node, const ArtObject* top);

}  // namespace host
