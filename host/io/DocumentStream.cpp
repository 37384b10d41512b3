// Reading a native-format document as its text streams. The layers and their art are read child
// by child as each child's text completes, and each child's tree is dropped once it is read: a
// large document never holds more than one child's tree beside the document built from it.
//
// The reading comes to the same document, and to the same refusal, as reading the whole tree
// (DocumentReader::Read). What the art needs before it, the paint resources it names, stands
// before the layers in the files the host writes; what only checks or comes later may follow
// them, and is read once the text is complete, before the outcome of the layers is given: a fault
// of the layers is kept until then, so that a fault that comes first in the reading order wins.
// So are the checks of symbol instances while the symbols are still to come. A text whose rest
// would change what was read already (such as paint resources after the layers, or a layer's UUID
// after its art) is read again from its start as a whole tree.
#include <deque>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "DocumentReader.h"
#include "JsonTree.h"
#include "NativeFormat.h"

namespace host::io {
namespace {

// The text needs the whole tree: reading starts again from the start of the text.
struct WholeTreeNeeded {};

// The streaming events of the JSON library. The document, the "layers", each layer and its
// "sublayers" and "art" lists are followed here; every other value is built whole and handed to
// the reader (a child) or kept (a member of the document or of a layer).
class StreamedDocument {
 public:
  StreamedDocument(DocumentReader& reader, DocumentObject& document) : reader_(reader), document_(document) {}

  bool null() {
    return Scalar([&] { builder_.null(); });
  }
  bool boolean(bool value) {
    return Scalar([&] { builder_.boolean(value); });
  }
  bool number_integer(Json::number_integer_t value) {
    return Scalar([&] { builder_.number_integer(value); });
  }
  bool number_unsigned(Json::number_unsigned_t value) {
    return Scalar([&] { builder_.number_unsigned(value); });
  }
  bool number_float(Json::number_float_t value, const Json::string_t& text) {
    return Scalar([&] { builder_.number_float(value, text); });
  }
  bool string(Json::string_t& value) {
    return Scalar([&] { builder_.string(value); });
  }
  bool binary(Json::binary_t& value) {
    return Scalar([&] { builder_.binary(value); });
  }

  bool start_object(std::size_t size) {
    if (builder_.Building() || !OpensFollowed(true)) Build([&] { builder_.start_object(size); });
    return true;
  }
  bool start_array(std::size_t size) {
    if (builder_.Building() || !OpensFollowed(false)) Build([&] { builder_.start_array(size); });
    return true;
  }
  bool end_object() {
    return Close([&] { builder_.end_object(); });
  }
  bool end_array() {
    return Close([&] { builder_.end_array(); });
  }
  bool key(Json::string_t& key) {
    if (builder_.Building()) return builder_.key(key);
    key_ = key;
    CheckKeyOrder();
    return true;
  }

  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& error) {
    throw error;
  }

  // Once the whole text is parsed: what the reader reads after the layers' art, and the outcome.
  void Finish() {
    if (!layersStreamed_) return reader_.Read(root_);
    reader_.ReadBeforeLayers(root_, /*paintResourcesRead=*/true);
    reader_.CheckDeferredSymbols();
    if (fault_) std::rethrow_exception(fault_);
    reader_.ReadAfterLayers(root_);
  }

 private:
  enum class Part { Document, Layers, Layer, Sublayers, Art };

  // A followed object or list. A layer keeps its members but the lists of its children.
  struct Followed {
    Part part;
    Place place{"document"};  // of a layer
    Json members = Json::object();
    std::size_t count = 0;       // of a list: the children so far
    ArtObject* group = nullptr;  // of a layer begun; null when its head was refused
    bool begun = false;
    bool sawArt = false;
    std::size_t symbolChecks = 0;  // the reader's deferred symbol checks when the layer began
  };

  template <typename Event>
  bool Scalar(Event event) {
    Build(event);
    return true;
  }

  // Passes the event to the builder of a value; a value complete is handed on.
  template <typename Event>
  void Build(Event event) {
    if (!builder_.Building()) builder_.Start(followed_.size());
    event();
    if (!builder_.Building()) Deliver(builder_.Take());
  }

  template <typename Event>
  bool Close(Event event) {
    if (builder_.Building()) {
      Build(event);
      return true;
    }
    CloseFollowed();
    return true;
  }

  Followed& Top() { return followed_.back(); }
  Followed& Outer(std::size_t levels) { return followed_[followed_.size() - 1 - levels]; }
  bool Stopped() const { return fault_ != nullptr; }

  // Whether the object or list opening is followed (and then it is pushed).
  bool OpensFollowed(bool object) {
    if (followed_.empty()) return object && Push(Part::Document);
    switch (Top().part) {
      case Part::Document: return !object && key_ == "layers" && StreamLayers() && Push(Part::Layers);
      case Part::Layers:
      case Part::Sublayers: return object && !Stopped() && PushLayer();
      case Part::Layer: return !object && (key_ == "sublayers" || key_ == "art") && StreamChildren();
      case Part::Art: return false;
    }
    return false;
  }

  bool Push(Part part) {
    CheckNesting(followed_.size(), kMaxDocumentNesting);
    followed_.push_back({part});
    if (part == Part::Document) root_ = Json::object();
    return true;
  }

  bool PushLayer() {
    Place place = NextChildPlace();
    Push(Part::Layer);
    Top().place = place;
    return true;
  }

  // The place of the next child of the list on top.
  Place NextChildPlace() {
    Followed& list = Top();
    ++list.count;
    if (list.part == Part::Layers) return Place{"layer", list.count};
    return Place{list.part == Part::Sublayers ? "sublayer" : "art", list.count, &Outer(1).place};
  }

  // The layers are read as they stream once the paint resources their art names are read.
  bool StreamLayers() {
    if (Find(root_, "layers") != nullptr) return false;
    try {
      reader_.ReadPaintResources(root_);
    } catch (...) {
      throw WholeTreeNeeded{};  // the whole tree gives this refusal in its place
    }
    symbolsRead_ = Find(root_, "symbols") != nullptr;
    if (symbolsRead_) reader_.CollectSymbolNames(root_);
    else reader_.DeferSymbolChecks();
    layersStreamed_ = true;
    return true;
  }

  // A layer's "sublayers" and "art" lists are followed once its head is read; a layer whose text
  // holds them otherwise than as lists is read whole.
  bool StreamChildren() {
    Followed& layer = Top();
    if (!layer.begun) {
      if (Find(layer.members, "sublayers") != nullptr || Find(layer.members, "art") != nullptr) return false;
      BeginLayer(layer);
    } else if (key_ != "art" || layer.sawArt) {
      throw WholeTreeNeeded{};
    }
    layer.sawArt = key_ == "art";
    return Push(key_ == "art" ? Part::Art : Part::Sublayers);
  }

  ArtObject& ParentOfLayer() { return Outer(1).part == Part::Layers ? document_.Root() : *Outer(2).group; }

  void BeginLayer(Followed& layer) {
    layer.begun = true;
    layer.symbolChecks = reader_.DeferredSymbolCheckCount();
    ArtObject& parent = ParentOfLayer();
    Guard([&] { layer.group = &reader_.BeginLayer(layer.members, parent, layer.place); });
  }

  // What follows the part of the text read already must not change what was read.
  void CheckKeyOrder() {
    const Followed& top = Top();
    if (top.part == Part::Document && layersStreamed_) {
      const bool named = key_ == "customColors" || key_ == "patterns" || key_ == "gradients" || key_ == "layers";
      if (named || (key_ == "symbols" && symbolsRead_)) throw WholeTreeNeeded{};
    }
    if (top.part == Part::Layer && top.begun &&
        (key_ == "uuid" || key_ == "sublayers" || (key_ == "art" && top.sawArt)))
      throw WholeTreeNeeded{};
  }

  void Deliver(Json value) {
    if (followed_.empty()) {
      root_ = std::move(value);
      return;
    }
    Followed& top = Top();
    if (top.part == Part::Document) return PutMember(root_, key_, std::move(value));
    if (top.part == Part::Layer) return PutLayerMember(top, std::move(value));
    const Part list = top.part;
    const Place place = NextChildPlace();
    if (Stopped()) return;
    if (list == Part::Layers) return Guard([&] { reader_.ReadLayer(value, document_.Root(), place); });
    Guard([&] { reader_.ReadChild(value, *Outer(1).group, place, list == Part::Sublayers); });
  }

  // A layer begun has its children's lists followed: children given otherwise need the whole tree.
  void PutLayerMember(Followed& layer, Json value) {
    if (layer.begun && (key_ == "sublayers" || key_ == "art")) throw WholeTreeNeeded{};
    PutMember(layer.members, key_, std::move(value));
  }

  void CloseFollowed() {
    Followed& top = Top();
    if (top.part == Part::Layers && top.count == 0)
      Guard([] { Fail(kDocumentPlace, "\"layers\" must list at least one layer"); });
    if (top.part == Part::Layer) FinishLayer(top);
    followed_.pop_back();
  }

  // A layer begun is checked again whole, and its properties read: a fault of them comes before
  // any of its children's.
  void FinishLayer(Followed& layer) {
    if (!layer.begun) {
      ArtObject& parent = ParentOfLayer();
      return Guard([&] { reader_.ReadLayer(layer.members, parent, layer.place); });
    }
    try {
      DocumentReader::CheckLayerKeys(layer.members, layer.place);
      if (layer.group != nullptr) reader_.FinishLayer(layer.members, *layer.group->layer, layer.place);
    } catch (...) {
      reader_.DropDeferredSymbolChecks(layer.symbolChecks);
      fault_ = std::current_exception();
    }
  }

  // Reads, keeping the first fault for the end of the text; nothing more is read after it.
  template <typename Read>
  void Guard(Read read) {
    try {
      read();
    } catch (...) {
      fault_ = std::current_exception();
    }
  }

  DocumentReader& reader_;
  DocumentObject& document_;
  JsonTreeBuilder builder_{kMaxDocumentNesting};
  std::deque<Followed> followed_;  // outermost first; a place links to the one of an outer layer
  std::string key_;                // the key of the next member of the followed object on top
  Json root_;                      // the document's members but the layers streamed, or a value not an object
  bool layersStreamed_ = false;
  bool symbolsRead_ = false;  // before the layers
  std::exception_ptr fault_;
};

// Runs the JSON library over the text: what it refuses is refused as "not JSON".
template <typename Parse>
void ParseAsJson(Parse parse) {
  try {
    parse();
  } catch (const Json::exception& error) {
    throw FormatError(std::string("not JSON: ") + error.what());
  }
}

std::unique_ptr<DocumentObject> ReadWholeTree(auto& input) {
  auto document = std::make_unique<DocumentObject>();
  Json tree;
  ParseAsJson([&] { tree = ParseJsonTree(input, kMaxDocumentNesting); });
  DocumentReader(*document).Read(tree);
  return document;
}

std::unique_ptr<DocumentObject> ReadAsItStreams(auto& input) {
  auto document = std::make_unique<DocumentObject>();
  DocumentReader reader(*document);
  StreamedDocument stream(reader, *document);
  ParseAsJson(
      [&] { Json::sax_parse(input, &stream, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/false); });
  stream.Finish();
  return document;
}

std::unique_ptr<DocumentObject> NamingTheSource(const std::string& sourceName, auto read) {
  try {
    return read();
  } catch (const FormatError& error) {
    throw std::runtime_error(sourceName + ": " + error.what());
  }
}

}  // namespace

std::unique_ptr<DocumentObject> ReadDocument(const std::string& text, const std::string& sourceName) {
  return NamingTheSource(sourceName, [&] {
    try {
      return ReadAsItStreams(text);
    } catch (const WholeTreeNeeded&) {
      return ReadWholeTree(text);
    }
  });
}

// A stream that cannot go back to its start is read as a whole tree.
std::unique_ptr<DocumentObject> ReadDocument(std::istream& input, const std::string& sourceName) {
  return NamingTheSource(sourceName, [&] {
    const std::istream::pos_type start = input.tellg();
    if (start == std::istream::pos_type(-1)) return ReadWholeTree(input);
    try {
      return ReadAsItStreams(input);
    } catch (const WholeTreeNeeded&) {
      input.clear();
      input.seekg(start);
      return ReadWholeTree(input);
    }
  });
}

}  // namespace host::io
