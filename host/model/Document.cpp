#include "Document.h"

#include <algorithm>
#include <unordered_map>

#include "Tree.h"
#include "Uuid.h"

DocumentObject::DocumentObject() : dictionary(host::MakeRef<DictionaryObject>()) {
  dictionary->document = this;
  root_ = &NewArt(host::ArtKind::Group);
}

DocumentObject::~DocumentObject() {
  for (ArtObject& art : art_) {
    if (art.kind != host::ArtKind::Text) continue;
    StoryObject* story = art.As<host::TextContent>().story.get();
    if (story == nullptr || story->document != this) continue;
    story->document = nullptr;
    story->frames.clear();
  }
}

ArtObject& DocumentObject::NewArt(host::ArtKind kind, const std::string* uuid) {
  if (uuid == nullptr) uuid = host::InternUUID(host::GeneratedUUID(++lastUUIDNumber_));
  ArtObject& art = art_.emplace_back(*this, kind, uuid);
  artIndex_.insert(&art);
  return art;
}

LayerObject& DocumentObject::NewLayer() {
  ArtObject& group = NewArt(host::ArtKind::Group);
  LayerObject& layer = layers_.emplace_back(*this, group);
  layerIndex_.insert(&layer);
  group.layer = &layer;
  layer.title = "Layer " + std::to_string(++layersMade_);
  return layer;
}

void DocumentObject::ReserveUUID(const std::string& text) {
  lastUUIDNumber_ = std::max(lastUUIDNumber_, host::GeneratedUUIDNumber(text));
}

void DocumentObject::SortInDocumentOrder(std::vector<ArtObject*>& art) {
  if (!numbered_) Renumber();
  std::sort(art.begin(), art.end(), [](const ArtObject* a, const ArtObject* b) { return a->order < b->order; });
}

const std::vector<LayerObject*>& DocumentObject::LayersInPreOrder() {
  if (!numbered_) Renumber();
  return layerOrder_;
}

void DocumentObject::Renumber() {
  layerOrder_.clear();
  std::unordered_map<LayerObject*, LayerObject*> lastChildOf;  // key null: the top level
  uint32_t number = 0;
  for (ArtObject* node = root_; node != nullptr; node = host::NextInPreOrder(node, root_)) {
    node->order = number++;
    if (!node->IsLayerGroup()) continue;
    LayerObject& layer = *node->layer;
    LayerObject* parent = node->parent->layer;
    LayerObject*& last = lastChildOf[parent];
    layer.links = {parent, nullptr, nullptr, last, nullptr};
    if (last != nullptr) last->links.next = &layer;
    else if (parent != nullptr) parent->links.firstChild = &layer;
    last = &layer;
    if (!layerOrder_.empty()) layerOrder_.back()->links.nextInPreOrder = &layer;
    layerOrder_.push_back(&layer);
  }
  numbered_ = true;
}
