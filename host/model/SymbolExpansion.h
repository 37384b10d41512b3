// Symbol instances expanded into plain art: a group of copies of the symbol's art, placed where
// the instance stands.
#pragma once

#include "Document.h"

namespace host {

// The instance's placement rectangle is where the geometric bounds of the symbol's art go, and
// the placement matrix carries it from there; so the copies cover the instance's bounds
// (Bounds.h), and stroke widths scale with the matrix. A symbol without art gives an empty
// group. The group takes the instance's place and the instance is disposed. kNotFoundErr when
// the document has no symbol of the instance's name, kBadParameterErr for a symbol whose art
// holds an instance of itself (its expansion would never end), kArtLockedErr when the group can't
// be made where the instance stands; nothing changes on an error. Whether locked art may be
// expanded at all is the caller's to decide.
AIErr ExpandSymbolInstance(ArtObject& instance);

// The matrix that takes the symbol's art (its definition group) to the instance: the art's
// geometric bounds onto the placement rectangle, then the placement matrix.
AIRealMatrix InstanceMatrix(const ArtObject& definition, const Placement& placement);

}  // namespace host
