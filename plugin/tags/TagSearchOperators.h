// The eight operators of the tag-search language. Each takes its operands' values and returns
// a new value; an invalid operand gives an invalid result without further work.
#pragma once

#include "TagSearchIndex.h"
#include "TagSearchValues.h"

// "&" and "|": plain set algebra.
tokenSet ProcessAndToken(const tokenSet& left, const tokenSet& right);
tokenSet ProcessOrToken(const tokenSet& left, const tokenSet& right);
// ">": the members of right lying inside a member of left.
tokenSet ProcessChildWithParentToken(const tokenSet& left, const tokenSet& right, const ArtIndex& artIndex);
// "<": for each member of right, its nearest enclosing member of left.
tokenSet ProcessParentWithChildToken(const tokenSet& left, const tokenSet& right, const ArtIndex& artIndex);
// "~": the members of left sharing a parent with a member of right.
tokenSet ProcessSiblingsToken(const tokenSet& left, const tokenSet& right, const ArtIndex& artIndex);
// "!": the indexed art that is neither a member nor inside one.
tokenSet ProcessInvToken(const tokenSet& operand, const ArtIndex& artIndex);
// "^" and "$": the art carrying a tag that begins (ends) with the operand's text.
tokenSet ProcessStartToken(const tokenSet& operand, const TagIndex& tagIndex);
tokenSet ProcessEndToken(const tokenSet& operand, const TagIndex& tagIndex);
