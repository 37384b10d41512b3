// A layer: its properties and its layer group, the group art that holds its content. The layer
// tree is the tree of layer groups: top-level layer groups are the children of the document's
// root art, and a sublayer's group sits among its parent layer's children.
#pragma once

#include <cstdint>
#include <string>

#include "AITypes.h"
#include "Handles.h"

namespace host {

struct LayerColor {
  uint16_t red = 0x4f4f;
  uint16_t green = 0x8080;
  uint16_t blue = 0xffff;
  friend bool operator==(const LayerColor&, const LayerColor&) = default;
};

}  // namespace host

struct LayerObject {
  LayerObject(DocumentObject& owner, ArtObject& layerGroup) : document(&owner), group(&layerGroup) {}

  DocumentObject* const document;
  ArtObject* const group;

  std::string title;
  host::LayerColor color;
  bool visible = true;
  bool editable = true;
  bool isTemplate = false;
  bool printed = true;
  bool preview = true;
  bool dimPlacedImages = false;
  int32_t dimmedPercent = 50;

  // Derived from the art tree by the document's numbering (Document::Numbering).
  struct Links {
    LayerObject* parent = nullptr;
    LayerObject* firstChild = nullptr;
    LayerObject* next = nullptr;
    LayerObject* prev = nullptr;
    LayerObject* nextInPreOrder = nullptr;
  } links;
};
