// One open document: its properties, artboards, dictionary, XMP packet, layers and art tree,
// and its undo history. The document allocates every art object and layer it ever holds and
// frees them only when it closes, so a handle stays safe to test for as long as it is open.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Art.h"
#include "Dictionary.h"
#include "Handles.h"
#include "Layer.h"
#include "NodeStore.h"
#include "Resources.h"
#include "UndoHistory.h"
#include "model/text/NamedStyles.h"

namespace host {

// The host's colour-model numbers.
enum class ColorModel : int16_t { Grayscale = 0, RGB = 1, CMYK = 2 };

// The host's ruler-unit codes.
enum RulerUnits : int16_t {
  kInches = 1,
  kCentimeters = 2,
  kPoints = 3,
  kPicas = 4,
  kMillimeters = 5,
  kPixels = 6,
  kFeetInches = 8,
  kMeters = 9,
  kYards = 10,
  kFeet = 11,
};

struct Artboard {
  std::string name;
  AIRealRect rect;
  AIRealPoint rulerOrigin;
  double pixelAspectRatio = 1;
  bool showCenter = false;
  bool showCrossHairs = false;
  bool showSafeAreas = false;
  friend bool operator==(const Artboard&, const Artboard&) = default;
};

}  // namespace host

struct DocumentObject : AIDocumentOpaque {
  // An empty document: the root art and the document dictionary, no layer, no artboard.
  DocumentObject();
  // Stories that plug-ins still hold forget the closed document and its frames.
  ~DocumentObject();
  DocumentObject(const DocumentObject&) = delete;
  DocumentObject& operator=(const DocumentObject&) = delete;

  std::string filePath;   // empty until saved or opened from a file
  std::string cloudPath;  // its path in the cloud storage; empty for a document not in the cloud
  bool modified = false;
  double scale = 1;
  host::ColorModel colorModel = host::ColorModel::RGB;
  int16_t rulerUnits = host::kPoints;
  std::vector<host::Artboard> artboards;
  int32_t activeArtboard = 0;
  host::Ref<DictionaryObject> dictionary;
  std::string xmp;  // empty: the document has no packet of its own
  host::ResourceList<SwatchObject> swatches;
  host::ResourceList<CustomColorObject> customColors;
  host::ResourceList<PatternObject> patterns;
  host::ResourceList<GradientObject> gradients;
  host::ResourceList<SymbolObject> symbols;
  host::TextStyles textStyles;                                    // named character and paragraph styles
  host::ResourceList<ArtStyleObject> artStyles;                   // the named ones
  host::ResourceList<ArtStyleObject> unnamedArtStyles;            // read from art or made by style parsers
  std::unordered_multimap<size_t, ArtStyleObject*> sharedStyles;  // the unnamed ones by hash (ArtStyles.h)
  // The detached styled art handed out for art objects (GetStyledArt), each with its object.
  std::unordered_map<const ArtObject*, ArtObject*> styledArtSources;
  LayerObject* currentLayer = nullptr;  // see CurrentLayer() in Layers.h
  // The editing modes the document was given ("AI Isolation Mode", "AI Pattern Suite").
  int32_t isolationModeKind = 0;
  bool editingPattern = false;
  host::UndoHistory history;

  // The packet the host answers and writes into files: the document's own, or for a document
  // without one the minimal packet a host makes (the wrapper, the namespaces of the Dublin Core,
  // Photoshop, XMP basic and XMP rights properties, one empty "rdf:Description").
  const std::string& XmpPacket() const;

  // The parent of the top-level layer groups; not a layer group itself.
  ArtObject& Root() { return *root_; }
  const ArtObject& Root() const { return *root_; }

  // A new detached art object; a null UUID generates one.
  ArtObject& NewArt(host::ArtKind kind, const host::InternedUUID* uuid = nullptr);
  // A new detached layer with its layer group, titled "Layer N".
  LayerObject& NewLayer();
  // Whether the address is an object of this document; any address may be asked, in constant time.
  bool Owns(const ArtObject* art) const { return OwnerOf(art) == this; }
  bool Owns(const LayerObject* layer) const { return OwnerOf(layer) == this; }
  // The open document an object belongs to, else null (also for the objects of closed documents).
  // Every suite call asks this of its handle, so it is inline.
  static DocumentObject* OwnerOf(const ArtObject* art) { return OwnerOfNode(host::NodeStore<ArtObject>::Find(art)); }
  static DocumentObject* OwnerOf(const LayerObject* layer) {
    return OwnerOfNode(host::NodeStore<LayerObject>::Find(layer));
  }
  size_t ArtCount() const { return art_.size(); }

  // Generated UUIDs continue after the highest generated one seen (a loaded document's).
  void ReserveUUID(const std::string& text);

  // Document order (a pre-order walk from the root) is numbered lazily: any structural change
  // drops the numbering, the next question renumbers the whole tree once, O(n). The links
  // between layers are derived the same way, from a walk over the layer groups alone.
  void DropNumbering() {
    numbered_ = false;
    layersLinked_ = false;
  }
  // Sorts attached art of this document into document order: O(k log k) after the numbering
  // (a single object needs none).
  void SortInDocumentOrder(std::vector<ArtObject*>& art);
  // Every attached layer, in pre-order: a layer, its sublayers depth-first, then the next layer.
  const std::vector<LayerObject*>& LayersInPreOrder();

 private:
  template <typename Node>
  static DocumentObject* OwnerOfNode(const Node* node) {
    return node != nullptr ? node->document : nullptr;
  }

  void Renumber();
  void RelinkLayers();
  void LinkSublayers(ArtObject& parentGroup);

  host::NodeStore<ArtObject> art_;
  host::NodeStore<LayerObject> layers_;
  ArtObject* root_ = nullptr;
  uint64_t lastUUIDNumber_ = 0;
  int layersMade_ = 0;
  bool numbered_ = false;
  bool layersLinked_ = false;
  std::vector<LayerObject*> layerOrder_;
};
