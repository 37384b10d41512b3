// Geometry a document can hold: coordinates and lengths within kGeometryLimit. Lengths converted
// from large numbers in large units, large factors and arithmetic on art that lies far out can
// reach beyond it, up to infinity, which no document can hold or save. Art and artboards are
// moved, sized and made only through the checked calls here, which refuse such a change with
// GeometryOutOfRange before the host makes it.
#pragma once

#include <optional>

#include "AIArtboard.h"
#include "AITypes.h"
#include "ArtTrees.h"
#include "ArtboardList.h"
#include "base/GeometryLimit.h"

// Whether the point's or the rectangle's coordinates are all within the limit.
bool IsWithinLimit(const AIRealPoint& point);
bool IsWithinLimit(const AIRealRect& rect);

// How far the art reaches as the limit measures it: its geometric bounds, text as far as the
// glyphs it draws, which its layout may set far outside its frame (a large horizontal scale in a
// narrow frame); nullopt when the host can't measure it.
std::optional<AIDoubleRect> ReadLimitBounds(AIArtHandle art);

// Whether the matrix takes the art to coordinates within the limit: its entries are finite, and
// the corners of the art's bounds (ReadLimitBounds) moved by it lie within the limit (a stroke
// reaches beyond them by half its width, which no stroke within the limit makes matter). Art that
// can't be measured only needs a finite matrix.
bool KeepsArtWithinLimit(AIArtHandle art, const AIRealMatrix& matrix);

// Whether the art lies within the limit, measured as KeepsArtWithinLimit measures it. Art made
// from art (copies, outlines, expansions, containers, rasters) lies where its sources lie, so the
// requests that make it check their sources with these before making anything: art a file holds
// beyond the limit can only be moved back within it.
bool IsArtWithinLimit(AIArtHandle art);
bool IsArtWithinLimit(const ArtList& arts);

// Whether the path's stroke, when it paints one, is no wider than the limit; art without a path
// style has none.
bool IsStrokeWithinLimit(AIArtHandle art);

// The host's art transform, refused with GeometryOutOfRange when it would take the art (with
// kTransformObjects) or its stroke width (with kScaleLines) beyond the limit. The identity leaves
// the art where it lies, which is not measured: art a file holds beyond the limit may stay there.
AIErr TransformArtWithinLimit(AIArtHandle art, const AIRealMatrix& matrix, AIReal lineScale, int32_t flags);

// The host's art transform for a step that a later move of the art follows, which checks where
// the art ends: refused with GeometryOutOfRange only for a matrix that is not finite or a stroke
// width beyond the limit. Between the two the art may lie beyond the limit; a refusal of the later
// move takes both back.
AIErr TransformArtBeforeMove(AIArtHandle art, const AIRealMatrix& matrix, AIReal lineScale, int32_t flags);

// The host's new rectangle path, refused with GeometryOutOfRange beyond the limit.
AIErr NewRectWithinLimit(const AIRealRect& rect, bool reversed, AIArtHandle* art);

// Writing a board's properties, refused with GeometryOutOfRange when its rectangle or ruler
// origin lies beyond the limit.
AIErr UpdateArtboardWithinLimit(ai::ArtboardList& list, int32_t index, const ai::ArtboardProperties& properties);
AIErr InsertArtboardWithinLimit(ai::ArtboardList& list, const ai::ArtboardProperties& properties, int32_t& index);
