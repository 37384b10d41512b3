// An art object: a node of the document's art tree. Nodes are allocated by their document and
// never move or die while it is open; the plug-in's handle is the node's address. Links to the
// parent, the first and last child and both siblings make insert, remove and reorder O(1).
// Children are listed front-most first.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "AIArt.h"
#include "AITypes.h"
#include "Dictionary.h"
#include "Geometry.h"
#include "Handles.h"
#include "Paint.h"
#include "RasterPixels.h"
#include "Uuid.h"
#include "model/text/Story.h"

namespace host {

enum class ArtKind : int16_t {
  Group = kGroupArt,
  Path = kPathArt,
  CompoundPath = kCompoundPathArt,
  Placed = kPlacedArt,
  Raster = kRasterArt,
  Text = kTextFrameArt,
  Symbol = kSymbolArt,
};

// The user attributes an object stores (AIArtUserAttr). Selected is also derived from the
// subtree, and fully selected only derived; see Selection.h.
inline constexpr uint32_t kStoredFlags = kArtSelected | kArtLocked | kArtHidden | kArtIsClipMask | kArtIsTextWrap;

struct Segment {
  AIRealPoint anchor;
  AIRealPoint in;   // control point before the anchor
  AIRealPoint out;  // control point after the anchor
  friend bool operator==(const Segment&, const Segment&) = default;
};

// An envelope is a group whose contents the host draws through a distortion; the stand-in has
// no distortion and draws the contents as they are. Its contents object is its first child.
// An intertwined group weaves its children over and under each other; the stand-in draws them
// in paint order. A group has no paint field of its own until an art style with paint is set on
// it; the renderer draws only its children.
struct GroupContent {
  bool clipped = false;
  bool envelope = false;
  bool intertwined = false;
  PathStyle paint = NoPaint();
};

struct PathContent {
  std::vector<Segment> segments;
  bool closed = false;
  bool guide = false;
  PathStyle style;
};

struct CompoundContent {
  PathStyle style;
};

// Placed files, raster images and symbol instances: a rectangle placed by a matrix.
struct Placement {
  AIRealRect rect;
  AIRealMatrix matrix;
};

// How a file placed in place of a placed or raster object sits in that object's frame: the
// place method (0 unscaled, 1 covering, 2 fitting inside, 3 stretched, others unscaled), the
// alignment (column x 3 + row, 4 the centre) and whether it is clipped to the frame.
struct PlaceOptions {
  int32_t method = 0;
  int32_t alignment = 4;
  bool clip = false;
  friend bool operator==(const PlaceOptions&, const PlaceOptions&) = default;
};

// A placed file, linked by its path or embedded with its bytes.
struct PlacedContent {
  std::string file;
  Placement placement;
  std::shared_ptr<const std::string> embedded;  // null when linked
  PlaceOptions options;
};

// The pixel grid's top-left corner lies on the placement rectangle's (left, top) and its
// bottom-right corner on (right, bottom), both carried by the matrix.
struct RasterContent {
  Placement placement;
  RasterPixels pixels;
  PlaceOptions options;
};

struct SymbolContent {
  std::string symbol;  // the symbol's name
  Placement placement;
};

// Point text has an anchor, area text a frame rectangle; both are placed by the matrix. Area text
// and text on a path also have a frame path (FramePaths.h), in page coordinates. Every text frame
// has a story; threaded frames share one (Story.h). A frame's own appearance (its effects, blend,
// and fills and strokes above its characters) is apart from its characters' colours; like a
// group's, it has no paint field until a style with paint is set on the frame.
struct TextContent {
  enum class Kind { Point, Area, OnPath };
  Kind kind = Kind::Point;
  AIRealPoint anchor;
  AIRealRect area;
  AIRealMatrix matrix;
  Ref<StoryObject> story;
  ArtObject* path = nullptr;
  int32_t storyDirection = 0;  // the story's direction in this frame: 0 left to right, 1 right to left
  bool autoSize = false;       // area text whose frame path's bottom follows its text (Layout.h)
  PathStyle paint = NoPaint();
};

using ArtContent =
    std::variant<GroupContent, PathContent, CompoundContent, PlacedContent, RasterContent, SymbolContent, TextContent>;

// An entry type of the host's tag storage. A document has very few ("string" nearly always), so
// each entry keeps a pointer to the type's one interned text instead of a string of its own.
class TagType {
 public:
  TagType() : TagType(std::string_view()) {}
  TagType(std::string_view text) : text_(&InternKey(text)) {}            // NOLINT(google-explicit-constructor)
  TagType(const std::string& text) : TagType(std::string_view(text)) {}  // NOLINT(google-explicit-constructor)
  TagType(const char* text) : TagType(std::string_view(text)) {}         // NOLINT(google-explicit-constructor)

  const std::string& text() const { return *text_; }
  operator std::string_view() const { return *text_; }  // NOLINT(google-explicit-constructor)

  friend bool operator==(const TagType& a, const TagType& b) { return a.text_ == b.text_; }

 private:
  const std::string* text_;
};

// What few art objects have, kept apart from the object so that the many without stay small.
struct ArtExtras {
  std::string note;
  double wrapOffset = 0;    // text wrap: the distance text keeps
  bool wrapInside = false;  // text wrap: inside the object
  std::string pendingTags;  // a fixture's "tags" (JSON text) not yet applied
};

// A named, typed entry of the host's tag storage.
struct TagEntry {
  std::string name;
  TagType type;
  std::string value;
  friend bool operator==(const TagEntry&, const TagEntry&) = default;
};

}  // namespace host

// A text frame is its art object: the text engine's frame handles name art objects (Handles.h).
struct ArtObject {
  ArtObject(DocumentObject& owner, host::ArtKind k, const host::InternedUUID* id);

  // The small fields first, packed together: a document holds hundreds of thousands of objects.
  DocumentObject* const document;
  const host::ArtKind kind;
  bool attached = false;        // in its document's tree; kept by Link and Unlink (Tree.h)
  uint32_t flags = 0;           // the stored user attributes (kStoredFlags)
  uint32_t order = 0;           // place in document order while the document's numbering is valid
  mutable uint8_t scratch = 0;  // per-walk working state of the selection queries
  host::ArtContent content;

  ArtObject* parent = nullptr;
  ArtObject* firstChild = nullptr;
  ArtObject* lastChild = nullptr;
  ArtObject* prev = nullptr;
  ArtObject* next = nullptr;

  LayerObject* layer = nullptr;            // on a layer group: the layer whose content it holds
  ArtObject* framed = nullptr;             // on a frame path: the text frame it shapes
  const host::InternedUUID* uuid;          // interned
  std::string name;                        // empty: the host's default name
  host::Ref<DictionaryObject> dictionary;  // made on first request
  std::vector<host::TagEntry> tags;        // in insertion order

  bool IsLayerGroup() const { return layer != nullptr; }
  bool IsContainer() const { return kind == host::ArtKind::Group || kind == host::ArtKind::CompoundPath; }
  template <typename T>
  T& As() {
    return std::get<T>(content);
  }
  template <typename T>
  const T& As() const {
    return std::get<T>(content);
  }
  // The placement of placed, raster and symbol art; null for other kinds.
  host::Placement* PlacementOf();
  const host::Placement* PlacementOf() const { return const_cast<ArtObject*>(this)->PlacementOf(); }
  // The paint of paths and compound paths; null for other kinds.
  host::PathStyle* StyleOf();
  const host::PathStyle* StyleOf() const { return const_cast<ArtObject*>(this)->StyleOf(); }

  // The rarely set fields, their defaults while none was set.
  const host::ArtExtras& Extras() const;
  // The rarely set fields to change, made on first use; they stay in place while the object lives.
  host::ArtExtras& EditExtras();
  bool HasExtras() const { return extras_ != nullptr; }

 private:
  std::unique_ptr<host::ArtExtras> extras_;
};
