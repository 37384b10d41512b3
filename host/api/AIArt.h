// Art objects: the art tree, art types, user attributes, names, notes, dictionaries, bounds, and
// creating, moving, duplicating and disposing art at paint orders.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"
#include "UnicodeString.h"

// Art types.
enum AIArtType : int16_t {
  kAnyArt = -1,  // in matching-art specifications only
  kUnknownArt = 0,
  kGroupArt = 1,
  kPathArt = 2,
  kCompoundPathArt = 3,
  kPlacedArt = 4,
  kRasterArt = 5,
  kTextFrameArt = 12,
  kSymbolArt = 13,
};

// Where new, moved or duplicated art goes relative to a reference object (prep). Above all,
// below all and the default need no reference: art goes to the top or bottom of the current
// layer (a layer to the top or bottom of the layer list).
enum AIPaintOrder : int16_t {
  kPlaceDefault = 0,
  kPlaceAbove = 1,
  kPlaceBelow = 2,
  kPlaceInsideOnTop = 3,
  kPlaceInsideOnBottom = 4,
  kPlaceAboveAll = 5,
  kPlaceBelowAll = 6,
};

// User attributes. An object reads as selected when it or anything below it is selected, and as
// fully selected when its whole subtree is; selecting an object selects its whole subtree.
enum AIArtUserAttr : int32_t {
  kArtSelected = 0x1,
  kArtLocked = 0x2,
  kArtHidden = 0x4,
  kArtFullySelected = 0x8,
  kArtIsClipMask = 0x1000,
  kArtIsTextWrap = 0x10000,  // text wraps around the object
};

// Bounds flags: visible bounds include strokes, geometric bounds do not. Text is bounded by its
// frame (area text by its frame, text on a path by its path, point text by its laid-out glyphs'
// boxes); with kDrawnGlyphBounds also by the outlines of the glyphs it draws, which the layout
// may set outside the frame (never by overset glyphs, which are not drawn).
enum AIBoundsFlags : int32_t {
  kVisibleBounds = 0,
  kNoStrokeBounds = 2,
  kDrawnGlyphBounds = 0x100,
};

// Changes of art inside a locked or hidden layer, or of locked art, are refused with
// kArtLockedErr; a place where the art cannot go (plain art among layers, a group inside a
// compound path, art into itself) with kBadPlaceErr.
inline constexpr AIErr kArtLockedErr = FourCharCode("LOCK");
inline constexpr AIErr kBadPlaceErr = FourCharCode("PLAC");
// A document nests its art, and what its dictionaries hold, only so deep (docs/document-format.md):
// a change that would nest deeper (art moved, made, copied or stored there) is refused with
// kArtTooDeepErr, and nothing changes.
inline constexpr AIErr kArtTooDeepErr = FourCharCode("DEEP");

// Every call answers kInvalidHandleErr for a handle that is not live art of an open document
// (disposed art, art of a closed document, art kept in a dictionary entry). Out-handles are set
// to null when there is no such object (no parent, no next sibling, ...).
struct AIArtSuite {
  AIErr (*NewArt)(int16_t type, int16_t paintOrder, AIArtHandle prep, AIArtHandle* newArt);
  AIErr (*DisposeArt)(AIArtHandle art);
  AIErr (*ReorderArt)(AIArtHandle art, int16_t paintOrder, AIArtHandle prep);
  // The source may also be a text frame's path (AITextFrameSuite::GetPathObject).
  AIErr (*DuplicateArt)(AIArtHandle art, int16_t paintOrder, AIArtHandle prep, AIArtHandle* newArt);
  // Whether new art of the type, or the given art, may go to the paint order; no change made.
  AIErr (*CanInsertArtType)(int16_t type, int16_t paintOrder, AIArtHandle prep, bool* allowed);
  AIErr (*CanInsertArt)(AIArtHandle art, int16_t paintOrder, AIArtHandle prep, bool* allowed);

  // The layer group of a layer; a null layer means the current layer.
  AIErr (*GetFirstArtOfLayer)(AILayerHandle layer, AIArtHandle* art);
  AIErr (*GetLayerOfArt)(AIArtHandle art, AILayerHandle* layer);
  AIErr (*GetArtType)(AIArtHandle art, int16_t* type);
  AIErr (*IsArtLayerGroup)(AIArtHandle art, bool* isLayerGroup);
  AIErr (*GetArtParent)(AIArtHandle art, AIArtHandle* parent);
  AIErr (*GetArtFirstChild)(AIArtHandle art, AIArtHandle* child);
  AIErr (*GetArtLastChild)(AIArtHandle art, AIArtHandle* child);
  AIErr (*GetArtSibling)(AIArtHandle art, AIArtHandle* sibling);       // the next one, below
  AIErr (*GetArtPriorSibling)(AIArtHandle art, AIArtHandle* sibling);  // the one above
  // Never fails for a stale handle: answers false. Without searchAllLayerLists only art of the
  // current document counts.
  AIErr (*ValidArt)(AIArtHandle art, bool searchAllLayerLists, bool* valid);

  AIErr (*GetArtUserAttr)(AIArtHandle art, int32_t whichAttr, int32_t* attr);
  AIErr (*SetArtUserAttr)(AIArtHandle art, int32_t whichAttr, int32_t attr);
  // Art without a name of its own answers the default name ("<Path>", "<Group>", ...; a layer
  // group its layer's title) with isDefaultName true. Setting the empty name restores it.
  AIErr (*GetArtName)(AIArtHandle art, ai::UnicodeString* name, bool* isDefaultName);
  AIErr (*SetArtName)(AIArtHandle art, const ai::UnicodeString* name);
  AIErr (*HasNote)(AIArtHandle art, bool* hasNote);
  AIErr (*GetNote)(AIArtHandle art, ai::UnicodeString* note);
  AIErr (*SetNote)(AIArtHandle art, const ai::UnicodeString* note);

  // An object has a dictionary when its dictionary holds at least one entry. GetDictionary
  // makes it when missing; the caller releases the reference through the dictionary suite.
  AIErr (*HasDictionary)(AIArtHandle art, bool* hasDictionary);
  AIErr (*GetDictionary)(AIArtHandle art, AIDictionaryRef* dictionary);

  // Bounds after the matrix (null: none) with kVisibleBounds or kNoStrokeBounds, either with
  // kDrawnGlyphBounds or without; fails with kNotFoundErr for art without geometry, such as an
  // empty group.
  AIErr (*GetArtTransformBounds)(AIArtHandle art, const AIRealMatrix* matrix, int32_t flags, AIRealRect* bounds);

  // How far text keeps from the object when it wraps around it (in points, not converted), and
  // whether it wraps inside the object; 0 and false for a new object.
  AIErr (*GetArtTextWrapProperty)(AIArtHandle art, AIReal* offset, bool* invert);
  AIErr (*SetArtTextWrapProperty)(AIArtHandle art, AIReal offset, bool invert);
};

extern const AIArtSuite* sAIArt;
