// The reader of the native format's JSON values into a document. Every value is checked before it
// is used; the first fault stops the reading with a message that names where it is ("layer 2,
// art 5, art 1: ..."). A whole document's tree is read with Read; DocumentStream.cpp reads the
// layers item by item as the text streams, through the steps below, in the same order.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "AddressSet.h"
#include "AppearanceReader.h"
#include "CheckedJson.h"
#include "model/Document.h"

namespace host::io {

class DocumentReader {
 public:
  explicit DocumentReader(DocumentObject& document) : document_(document) {}

  // The whole document from its tree.
  void Read(const Json& root);

  // What the art of the layers refers to by name: custom colours, patterns and gradients.
  void ReadPaintResources(const Json& root);
  // The names of the symbols, so that an instance is checked where it stands. Until then the
  // instances' names are kept and checked by CheckDeferredSymbols.
  void CollectSymbolNames(const Json& root);
  void DeferSymbolChecks() { deferSymbolChecks_ = true; }
  size_t DeferredSymbolCheckCount() const { return deferredSymbolChecks_.size(); }
  // Forgets the checks from the index on: a fault before them is found.
  void DropDeferredSymbolChecks(size_t from) { deferredSymbolChecks_.resize(from); }

  // A layer whole, or in steps: its head (keys, UUID, place in its parent: BeginLayer), its other
  // properties (FinishLayer), and its sublayers and art child by child (ReadChild). ReadLayer
  // reads the properties before the children; a fault of the properties, or of a key checked
  // again once the layer's text is complete, comes before any fault of its children.
  void ReadLayer(const Json& json, ArtObject& parent, const Place& where);
  static void CheckLayerKeys(const Json& json, const Place& where);
  ArtObject& BeginLayer(const Json& head, ArtObject& parent, const Place& where);
  void FinishLayer(const Json& json, LayerObject& layer, const Place& where);
  void ReadChild(const Json& child, ArtObject& parent, const Place& where, bool sublayer);

  // What is read before the layers (but the paint resources when they were read already), and
  // what after them. Between the two come the layers, and with art read while the symbols were not
  // known, the checks of its instances (CheckDeferredSymbols).
  void ReadBeforeLayers(const Json& root, bool paintResourcesRead);
  // Checks the instances kept; from then on each is checked where it stands.
  void CheckDeferredSymbols();
  void ReadAfterLayers(const Json& root);

 private:
  void CheckDocument(const Json& root);
  void ReadProperties(const Json& root);
  void ReadArtboards(const Json& root);
  ArtObject& ReadArt(const Json& json, const Place& where);
  void ReadCommon(const Json& json, ArtObject& art, const Place& where);
  void ReadContent(const Json& json, ArtObject& art, const Place& where);
  void CheckSymbolInstance(const std::string& symbol, const Place& where);
  void ReadTextFrame(const Json& json, ArtObject& art, const Place& where);
  void ReadFrameShape(const Json& json, ArtObject& art, const Place& where);
  void ReadFramePath(const Json& json, ArtObject& frame, const Place& where);
  static std::optional<int32_t> ReadChoice(const Json& json, const char* key, int32_t count, const Place& where);
  void ReadChildren(const Json& json, const char* key, ArtObject& parent, const Place& where, const char* part);
  void ReadHostTags(const Json& json, ArtObject& art, const Place& where);
  void ReadEntries(const Json& json, DictionaryObject& dictionary, const Place& where);
  EntriesReader Entries() {
    return [this](const Json& json, DictionaryObject& dictionary, const Place& where) {
      ReadEntries(json, dictionary, where);
    };
  }
  Value ReadValue(const Json& json, const Place& where);
  const InternedUUID* ReadUUID(const Json& json, const Place& where);
  void ReadResourceLists(const Json& root);
  void CheckSymbolNesting();
  void CheckNesting();
  void ThreadTextFrames();
  void GiveRectangleFramePaths();
  template <typename T, typename ReadRest>
  void ReadResources(const Json& root, const char* key, const char* part, const std::vector<std::string>& keys,
                     ResourceList<T>& list, ReadRest read);

  DocumentObject& document_;
  // Text frames by UUID, and the frames that continue a thread, resolved once all art is read.
  struct Continuation {
    ArtObject* frame;
    std::string after;
    std::string where;
  };
  std::map<std::string, ArtObject*> textFrames_;
  std::vector<Continuation> continuations_;
  std::vector<ArtObject*> framesWithoutPaths_;  // area text of files written before frame paths
  // Symbol names read ahead of the art, so that an instance is checked where it stands; or, while
  // they are not known yet, the instances' names and places in the order they were read.
  std::set<std::string, std::less<>> symbolNames_;
  bool deferSymbolChecks_ = false;
  struct SymbolCheck {
    std::string symbol;
    std::string where;
  };
  std::vector<SymbolCheck> deferredSymbolChecks_;
  // One object per UUID: a search result or a scenario's UUID must stand for one object.
  AddressSet usedUUIDs_;
};

}  // namespace host::io
