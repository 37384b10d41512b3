/*
 * Creates a document's art and layers, keeps their order, and lets go of what may outlive the
 * document. Order numbers and layer links are built on demand: SortInDocumentOrder and
 * LayersInPreOrder walk the tree only while their flag is unset, so a change to the tree must
 * clear the flags before either is called again. The destructor cuts dictionaries, arrays and
 * stories loose from the document.
 */
#include "Document.h"

#include <algorithm>

#include "SelectionWatch.h"
#include "Tree.h"
#include "Uuid.h"

namespace host {
namespace {

// Declared ahead because the dictionary and value versions call each other.
void DetachFromClosedDocument(Value& value);
bool IsStoredArt(const Value& value) { return std::holds_alternative<ArtCopy>(value); }

// A dictionary or array that outlives its document (a plug-in still holds it) becomes
// free-standing; the art it stored was part of the document and goes with it.
void DetachFromClosedDocument(DictionaryObject& dictionary) {
  dictionary.document = nullptr;
  // Stored art has to go first: an ArtCopy is a bare pointer to art that dies with the document,
  // and the recursion below passes over it.
  std::erase_if(dictionary.entries, [](const auto& entry) { return IsStoredArt(entry.second); });
  for (auto& entry : dictionary.entries) DetachFromClosedDocument(entry.second);
}

void DetachFromClosedDocument(Value& value) {
  if (auto* dictionary = std::get_if<Ref<DictionaryObject>>(&value)) DetachFromClosedDocument(**dictionary);
  auto* array = std::get_if<Ref<ArrayObject>>(&value);
  if (array == nullptr) return;
  (*array)->document = nullptr;
  std::erase_if((*array)->items, IsStoredArt);
  for (Value& item : (*array)->items) DetachFromClosedDocument(item);
}

void ForgetClosedDocument(ArtObject& art, const DocumentObject* document) {
  if (art.dictionary) DetachFromClosedDocument(*art.dictionary);
  if (art.kind != ArtKind::Text) return;
  StoryObject* story = art.As<TextContent>().story.get();
  // Frames of one thread share a story: the first frame clears its document, and the others then
  // return here.
  if (story == nullptr || story->document != document) return;
  story->document = nullptr;
  story->frames.clear();
}

constexpr const char* kMinimalXmpPacket =
    "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
    "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
    " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
    "  <rdf:Description rdf:about=\"\"\n"
    "    xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
    "    xmlns:photoshop=\"http://ns.adobe.com/photoshop/1.0/\"\n"
    "    xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
    "    xmlns:xmpRights=\"http://ns.adobe.com/xap/1.0/rights/\"/>\n"
    " </rdf:RDF>\n"
    "</x:xmpmeta>\n"
    "<?xpacket end=\"w\"?>";

}  // namespace
}  // namespace host

const std::string& DocumentObject::XmpPacket() const {
  static const std::string minimal = host::kMinimalXmpPacket;
  return xmp.empty() ? minimal : xmp;
}

DocumentObject::DocumentObject() : dictionary(host::MakeRef<DictionaryObject>()) {
  dictionary->document = this;
  root_ = &NewArt(host::ArtKind::Group);
  root_->attached = true;
}

DocumentObject::~DocumentObject() {
  // All this runs before the members are destroyed, while the art can still be walked to reach its
  // dictionaries and stories.
  host::SelectionWatch::Forget(*this);
  host::DetachFromClosedDocument(*dictionary);
  art_.ForEach([this](ArtObject& art) { host::ForgetClosedDocument(art, this); });
}

ArtObject& DocumentObject::NewArt(host::ArtKind kind, const host::InternedUUID* uuid) {
  // A UUID passed in leaves the counter alone, so a generated one read from elsewhere needs
  // ReserveUUID to keep its number from being given out again.
  if (uuid == nullptr) uuid = host::InternUUID(host::GeneratedUUID(++lastUUIDNumber_));
  return art_.Emplace(*this, kind, uuid);
}

LayerObject& DocumentObject::NewLayer() {
  ArtObject& group = NewArt(host::ArtKind::Group);
  LayerObject& layer = layers_.Emplace(*this, group);
  group.layer = &layer;
  // Counts layers made, not layers present, so a number is not used again after its layer is gone.
  layer.title = "Layer " + std::to_string(++layersMade_);
  return layer;
}

void DocumentObject::ReserveUUID(const std::string& text) {
  // The counter only moves up: at 5, a text numbered 9 makes the next generated number 10, while
  // one numbered 3 changes nothing.
  lastUUIDNumber_ = std::max(lastUUIDNumber_, host::GeneratedUUIDNumber(text));
}

void DocumentObject::SortInDocumentOrder(std::vector<ArtObject*>& art) {
  if (art.size() < 2) return;  // nothing to order: no need to number the tree
  if (!numbered_) Renumber();
  // Only art reached from the root is numbered, so the list should hold attached art.
  std::sort(art.begin(), art.end(), [](const ArtObject* a, const ArtObject* b) { return a->order < b->order; });
}

const std::vector<LayerObject*>& DocumentObject::LayersInPreOrder() {
  if (!layersLinked_) RelinkLayers();
  return layerOrder_;
}

void DocumentObject::Renumber() {
  uint32_t number = 0;
  for (ArtObject* node = root_; node != nullptr; node = host::NextInPreOrder(node, root_)) node->order = number++;
  numbered_ = true;
}

// Layer groups sit only in the root and in other layer groups, so the walk looks into no other
// art: its cost is the layers' direct children, not the whole tree.
void DocumentObject::RelinkLayers() {
  layerOrder_.clear();
  if (root_ != nullptr) LinkSublayers(*root_);
  layersLinked_ = true;
}

void DocumentObject::LinkSublayers(ArtObject& parentGroup) {
  LayerObject* parent = parentGroup.layer;
  LayerObject* last = nullptr;
  for (ArtObject* child = parentGroup.firstChild; child != nullptr; child = child->next) {
    if (!child->IsLayerGroup()) continue;
    LayerObject& layer = *child->layer;
    // Links to later layers start null and are filled in when those layers are met, so nothing
    // stale survives a rebuild.
    layer.links = {parent, nullptr, nullptr, last, nullptr};
    if (last != nullptr) last->links.next = &layer;
    else if (parent != nullptr) parent->links.firstChild = &layer;
    last = &layer;
    // Must come before the push below, while the back is still the preceding layer. With A holding
    // A1, followed by B, the pre-order links run A, A1, B, while the `next` of A is B.
    if (!layerOrder_.empty()) layerOrder_.back()->links.nextInPreOrder = &layer;
    layerOrder_.push_back(&layer);
    LinkSublayers(*child);
  }
}
