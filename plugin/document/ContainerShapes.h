// The shapes containers are filled through: the content is fitted into a shape, clipped by it,
// set in front of it, or poured into it as text.
#pragma once

#include "art/ArtTrees.h"

// What the shape is made from: the container's geometric bounds, or its outline united into one
// shape (kept as it comes for text, copied into a compound path for other content).
enum class ContainerShapeKind { kBounds, kOutline, kTextOutline };

// A new shape for the container, on top of all art: a rectangle of its geometric bounds, or a
// copy converted to paths and united. Null when a step fails; what was made for it is removed
// then, and the container is never changed.
AIArtHandle MakeContainerShape(AIArtHandle container, ContainerShapeKind kind);
