// Evaluation of a validated, case-folded token list: a shunting-yard over tokenSet values, read
// with the two indexes of the search.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "TagSearchIndex.h"
#include "TagSearchSyntax.h"
#include "TagSearchValues.h"

// The case-folded tokens of a search text that passes the syntax check; nothing when it fails
// the check or is not valid UTF-8 (such a text can name no stored tag).
std::optional<Tokens> ReadTagSearch(const std::string& text);

// The value of a token list.
tokenSet Shunting(Tokens tokens, const ArtIndex& artIndex, const TagIndex& tagIndex);

// Applies the operator on top of `ops` to the values on top of `values`; an operator short of
// values is dropped.
void ProcessOp(std::vector<tokenSet>& values, Tokens& ops, const ArtIndex& artIndex, const TagIndex& tagIndex);

// Completes an operand whose text is set: valid, with the keys of the objects carrying the tag.
void InitTokenSet(tokenSet& value, const TagIndex& tagIndex);

// The art of a value's keys in ascending key order; keys the index does not hold are skipped.
std::vector<AIArtHandle> MergeTokenSet(const tokenSet& value, const ArtIndex& artIndex);

// Whether evaluating the tokens reads the art tree's relations. When it does not, an art index
// of the listed objects alone (no parents, children or pre-order) gives the same result.
bool ReadsArtTree(const Tokens& tokens);

// The nodes owning the keys of the art that a token list finds, in ascending key order: empty when
// its value is invalid.
std::vector<NodeId> FindTaggedNodes(const Tokens& tokens, const ArtIndex& artIndex, const TagIndex& tagIndex);

// The art that a token list finds: empty when its value is invalid.
std::vector<AIArtHandle> EvaluateTagSearch(const Tokens& tokens, const ArtIndex& artIndex, const TagIndex& tagIndex);
