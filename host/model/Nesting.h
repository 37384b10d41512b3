// How deep a document nests, kept within what its file holds (docs/document-format.md). A layer
// is at level 1, and art one level below the layer, sublayer, group or compound path holding it,
// down to kMaxArtNesting. What dictionaries hold, and a text frame's path, may reach
// kMaxEntryNesting: what an object's dictionary holds lies two levels below the object, what the
// document's dictionary holds at level 2, a frame's path one level below its frame, and what a
// held dictionary, list or copy of art holds one level below it. What an appearance's dictionaries
// hold nests at most kMaxAppearanceNesting levels. Within these limits every document's text nests
// less deep than the native format reads; the host refuses a change that would nest deeper with
// kArtTooDeepErr, having changed nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Appearance.h"
#include "Document.h"

namespace host {

inline constexpr int kMaxArtNesting = 200;
inline constexpr int kMaxEntryNesting = 240;
inline constexpr int kMaxAppearanceNesting = 4;

// How far below an object what it holds reaches: its art, and everything (its art, its frame's
// path, what its dictionary holds).
struct Nesting {
  int art = 0;
  int entries = 0;
};

Nesting HeightOf(const ArtObject& art);
// The levels a held value reaches below its holder: 0 for a plain value, one more than what it
// holds for a dictionary, a list or a copy of art.
int HeightOf(const Value& value);
// The levels what the dictionary holds reaches below it: 0 when it holds only plain values.
int HeightOf(const DictionaryObject& dictionary);
// The levels what the dictionaries of the appearance hold reach below them.
int HeightOf(const Appearance& appearance);

// The level of art in its document's tree: 1 for a layer group.
int LevelOf(const ArtObject& attached);

// Whether an object that reaches `height` below itself may lie at the level.
bool FitsAt(int level, const Nesting& height);

// kNoErr when an object of the height may lie at the level; else kArtTooDeepErr, counted (see
// NestingRefusals).
AIErr CheckNesting(int level, const Nesting& height);
// The same for a value going into the dictionary or array: nothing to check for one that belongs
// to no document, since it is checked where it is stored.
AIErr CheckEntryNesting(const DictionaryObject& holder, const Value& value);
AIErr CheckEntryNesting(const ArrayObject& holder, const Value& value);
// The same for an appearance made from a plug-in's dictionaries (the native reader refuses one read
// from a file).
AIErr CheckAppearanceNesting(const Appearance& appearance);

// The first place where the document nests deeper than the limits ("layer 2", "symbol \"Star\"")
// and how ("art nested deeper than 200 levels"); nullopt when it nests within them.
struct NestingFault {
  std::string where;
  std::string what;
};
std::optional<NestingFault> FindNestingFault(const DocumentObject& document);

// How many changes the host has refused for their nesting: a test can tell that each refusal was
// answered.
uint64_t NestingRefusals();

}  // namespace host
