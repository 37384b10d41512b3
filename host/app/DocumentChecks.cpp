#include "DocumentChecks.h"

#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "UserSelection.h"
#include "io/NativeFormat.h"
#include "model/Bounds.h"
#include "model/Tree.h"

namespace host {
namespace {

using nlohmann::json;

// The art objects (and layers, by their group's UUID) of a written document, by UUID. Art kept
// in dictionaries is not looked into.
void CollectByUUID(const json& node, std::map<std::string, const json*>& found) {
  if (!node.is_object()) return;
  if (auto uuid = node.find("uuid"); uuid != node.end() && uuid->is_string())
    found.emplace(uuid->get<std::string>(), &node);
  for (const char* list : {"layers", "sublayers", "art", "children"}) {
    if (auto members = node.find(list); members != node.end() && members->is_array()) {
      for (const json& member : *members) CollectByUUID(member, found);
    }
  }
}

json LayerTree(const ArtObject& parent) {
  json layers = json::array();
  for (const ArtObject* group = parent.firstChild; group != nullptr; group = group->next) {
    if (!group->IsLayerGroup()) continue;
    json layer = {{"name", group->layer->title}, {"art", json::array()}};
    for (const ArtObject* art = group->firstChild; art != nullptr; art = art->next) {
      if (!art->IsLayerGroup()) layer["art"].push_back(art->uuid->text());
    }
    if (json sublayers = LayerTree(*group); !sublayers.empty()) layer["sublayers"] = std::move(sublayers);
    layers.push_back(std::move(layer));
  }
  return layers;
}

// The open document a check names by its place in the order of opening; the current one when
// none is named.
DocumentObject* CheckedDocument(const json& expect, std::vector<std::string>& failures) {
  if (!expect.contains("document")) {
    if (App().documents.Current() == nullptr) failures.emplace_back("no current document to check");
    return App().documents.Current();
  }
  const auto& open = App().documents.All();
  const size_t index = expect["document"].get<size_t>();
  if (index < open.size()) return open[index].get();
  failures.push_back("no open document " + std::to_string(index) + " to check");
  return nullptr;
}

// The place of the current document in the order of opening; -1 without one.
int CurrentDocumentIndex() {
  const auto& open = App().documents.All();
  for (size_t i = 0; i < open.size(); ++i) {
    if (open[i].get() == App().documents.Current()) return static_cast<int>(i);
  }
  return -1;
}

bool SameRect(const json& actual, const json& expected) {
  if (actual.is_null() || expected.is_null()) return actual.is_null() && expected.is_null();
  for (size_t i = 0; i < 4; ++i) {
    if (!(std::fabs(actual[i].get<double>() - expected[i].get<double>()) < 1e-3)) return false;
  }
  return true;
}

class Checker {
 public:
  explicit Checker(DocumentObject& document) : document_(document) {}

  // The objects selected by their own flag, in document order.
  void Selected(const json& expected) {
    json actual = json::array();
    for (const ArtObject* art : CurrentSelection()) actual.push_back(art->uuid->text());
    if (actual != expected) Fail("selected " + actual.dump() + ", expected " + expected.dump());
  }

  // Every entry of the host's tag storage on each object, in order.
  void HostTags(const json& expected) {
    for (const auto& [uuid, tags] : expected.items()) {
      const ArtObject* art = FindArtByUUID(document_, uuid);
      if (art == nullptr) {
        Fail("hostTags: no art \"" + uuid + "\"");
        continue;
      }
      json actual = json::array();
      for (const TagEntry& tag : art->tags) actual.push_back({tag.name, tag.type.text(), tag.value});
      if (actual != tags) Fail("hostTags of \"" + uuid + "\" " + actual.dump() + ", expected " + tags.dump());
    }
  }

  // The keys given of each object as the native format writes it; null: no such object, and a
  // key given as null: the key is absent.
  void Art(const json& expected) {
    const json written = json::parse(io::WriteDocument(document_));
    std::map<std::string, const json*> byUUID;
    CollectByUUID(written, byUUID);
    for (const auto& [uuid, keys] : expected.items()) {
      auto found = byUUID.find(uuid);
      if (keys.is_null()) {
        if (found != byUUID.end()) Fail("art \"" + uuid + "\" exists, expected none");
        continue;
      }
      if (found == byUUID.end()) {
        Fail("art: no art \"" + uuid + "\"");
        continue;
      }
      for (const auto& [key, value] : keys.items()) {
        const json actual = found->second->value(key, json());
        // NOLINTNEXTLINE(performance-inefficient-string-concatenation): a failure's message, built once
        if (actual != value) Fail("art \"" + uuid + "\" " + key + " " + actual.dump() + ", expected " + value.dump());
      }
    }
  }

  // The geometric bounds [left, top, right, bottom] of each object, to a thousandth of a point;
  // null: the object has no bounds (an empty group).
  void Bounds(const json& expected) {
    for (const auto& [uuid, rect] : expected.items()) {
      const ArtObject* art = FindArtByUUID(document_, uuid);
      if (art == nullptr) {
        Fail("bounds: no art \"" + uuid + "\"");
        continue;
      }
      const std::optional<AIRealRect> bounds = ArtBounds(*art, AIRealMatrix{}, BoundsKind::Geometric);
      const json actual = bounds ? json{bounds->left, bounds->top, bounds->right, bounds->bottom} : json();
      if (!SameRect(actual, rect)) Fail("bounds of \"" + uuid + "\" " + actual.dump() + ", expected " + rect.dump());
    }
  }

  // The artboards in list order, each with the keys given as the native format writes them (a
  // key given as null: absent), and the active one.
  void Artboards(const json& expect) {
    const json written = json::parse(io::WriteDocument(document_));
    if (expect.contains("activeArtboard") && written["activeArtboard"] != expect["activeArtboard"])
      Fail("active artboard " + written["activeArtboard"].dump() + ", expected " + expect["activeArtboard"].dump());
    if (!expect.contains("artboards")) return;
    const json& boards = written["artboards"];
    const json& expected = expect["artboards"];
    if (boards.size() != expected.size()) {
      Fail("artboards " + boards.dump() + ", expected " + expected.dump());
      return;
    }
    for (size_t index = 0; index < boards.size(); ++index) {
      for (const auto& [key, value] : expected[index].items()) {
        const json actual = boards[index].value(key, json());
        if (actual != value)
          Fail("artboard " + std::to_string(index + 1) + " " + key + " " + actual.dump() + ", expected " +
               value.dump());
      }
    }
  }

  // The top-level keys given as the native format writes the document; null: the key is absent.
  void Saved(const json& expected) {
    const json written = json::parse(io::WriteDocument(document_));
    for (const auto& [key, value] : expected.items()) {
      const json actual = written.value(key, json());
      // NOLINTNEXTLINE(performance-inefficient-string-concatenation): a failure's message, built once
      if (actual != value) Fail("saved " + key + " " + actual.dump() + ", expected " + value.dump());
    }
  }

  // The UUIDs of every art object in document order, layer groups left out.
  void Order(const json& expected) {
    json actual = json::array();
    ArtObject& root = document_.Root();
    for (const ArtObject* art = root.firstChild; art != nullptr; art = NextInPreOrder(art, &root)) {
      if (!art->IsLayerGroup()) actual.push_back(art->uuid->text());
    }
    if (actual != expected) Fail("order " + actual.dump() + ", expected " + expected.dump());
  }

  // The layer tree, top layer first: each layer's title, the UUIDs of the art directly in it and
  // its sublayers (the key left out when it has none).
  void Layers(const json& expected) {
    const json actual = LayerTree(document_.Root());
    if (actual != expected) Fail("layers " + actual.dump() + ", expected " + expected.dump());
  }

  // The steps undo and redo could take: [past, future]; and the modified flag.
  void History(const json& expect) {
    if (expect.contains("undoSteps")) {
      const json actual = {document_.history.PastCount(), document_.history.FutureCount()};
      if (actual != expect["undoSteps"])
        Fail("undo steps " + actual.dump() + ", expected " + expect["undoSteps"].dump());
    }
    if (expect.contains("modified") && json(document_.modified) != expect["modified"])
      Fail(std::string("the document is ") + (document_.modified ? "" : "not ") + "modified");
  }

  std::vector<std::string> failures;

 private:
  void Fail(std::string message) { failures.push_back(std::move(message)); }
  DocumentObject& document_;
};

}  // namespace

std::vector<std::string> CheckDocument(const json& expect) {
  std::vector<std::string> failures;
  if (expect.contains("current") && json(CurrentDocumentIndex()) != expect["current"])
    failures.push_back("the current document is " + std::to_string(CurrentDocumentIndex()) + ", expected " +
                       expect["current"].dump());
  bool asked = false;
  for (const char* key : {"selected", "hostTags", "art", "bounds", "order", "layers", "artboards", "activeArtboard",
                          "undoSteps", "modified", "saved"})
    asked = asked || expect.contains(key);
  if (!asked) return failures;
  DocumentObject* document = CheckedDocument(expect, failures);
  if (document == nullptr) return failures;
  Checker checker(*document);
  if (expect.contains("selected")) checker.Selected(expect["selected"]);
  if (expect.contains("hostTags")) checker.HostTags(expect["hostTags"]);
  if (expect.contains("art")) checker.Art(expect["art"]);
  if (expect.contains("bounds")) checker.Bounds(expect["bounds"]);
  if (expect.contains("order")) checker.Order(expect["order"]);
  if (expect.contains("layers")) checker.Layers(expect["layers"]);
  checker.Artboards(expect);
  if (expect.contains("saved")) checker.Saved(expect["saved"]);
  checker.History(expect);
  failures.insert(failures.end(), checker.failures.begin(), checker.failures.end());
  return failures;
}

}  // namespace host
