#include "FixtureTags.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include <nlohmann/json.hpp>

#include "HostSession.h"
#include "UserSelection.h"
#include "io/NativeFormat.h"
#include "model/Edit.h"
#include "model/Selection.h"
#include "model/Uuid.h"

namespace host {
namespace {

using nlohmann::json;

constexpr const char* kHelperUUID = "tolv-host fixture helper";

// Objects that get the same tags in one setTags request. None lies inside another, so that each
// is a topmost selected object when they are selected together.
struct TagRound {
  json tags;
  std::vector<ArtObject*> objects;
};

// Rounds in document order of each tag list's first object: a request costs a walk of the
// document, so one request per object made a large fixture cost the square of its size.
std::vector<TagRound> PlanRounds(const std::vector<io::PendingTags>& pending) {
  std::vector<TagRound> rounds;
  std::map<std::string, std::vector<ArtObject*>> byTags;
  std::vector<std::string> order;
  for (const io::PendingTags& entry : pending) {
    auto [found, added] = byTags.try_emplace(entry.tags);
    if (added) order.push_back(entry.tags);
    found->second.push_back(entry.art);
  }
  for (const std::string& tags : order) {
    std::vector<ArtObject*> remaining = std::move(byTags[tags]);
    while (!remaining.empty()) {
      TagRound round{json::parse(tags), {}};
      std::unordered_set<const ArtObject*> taken;
      std::vector<ArtObject*> later;
      for (ArtObject* art : remaining) {
        bool inside = false;
        for (const ArtObject* up = art->parent; up != nullptr && !inside; up = up->parent) inside = taken.contains(up);
        (inside ? later : round.objects).push_back(art);
        if (!inside) taken.insert(art);
      }
      rounds.push_back(std::move(round));
      remaining = std::move(later);
    }
  }
  return rounds;
}

// While a pattern is edited or art is isolated, setTags takes the topmost selected objects from
// the object being edited, and a fixture's tags would land elsewhere or nowhere. A fixture names
// its objects outright, so the document is taken out of both modes while they are written.
class OutsideEditingModes {
 public:
  explicit OutsideEditingModes(DocumentObject& document)
      : document_(document),
        isolationModeKind_(std::exchange(document.isolationModeKind, 0)),
        editingPattern_(std::exchange(document.editingPattern, false)) {}
  ~OutsideEditingModes() {
    document_.isolationModeKind = isolationModeKind_;
    document_.editingPattern = editingPattern_;
  }
  OutsideEditingModes(const OutsideEditingModes&) = delete;
  OutsideEditingModes& operator=(const OutsideEditingModes&) = delete;

 private:
  DocumentObject& document_;
  int32_t isolationModeKind_;
  bool editingPattern_;
};

class DocumentTagger {
 public:
  DocumentTagger(HostSession& session, DocumentObject& document)
      : session_(session),
        document_(document),
        outsideModes_(document),
        unrecorded_(document),
        before_(CurrentSelection()) {
    DeselectAll(document_);
  }

  // Undoes the selection and the helpers whatever happened.
  ~DocumentTagger() {
    RemoveHelpers();
    DeselectAll(document_);
    for (const ArtObject* art : before_) {
      ArtObject& selected = const_cast<ArtObject&>(*art);
      SetFlags(selected, selected.flags | kArtSelected);
    }
  }

  // Refuses what setTags can't be given, before any object is tagged.
  void Check(const io::PendingTags& pending) {
    const json tags = json::parse(pending.tags);
    if (!tags.is_array() || !std::all_of(tags.begin(), tags.end(), [](const json& tag) { return tag.is_string(); }))
      Fail(*pending.art, "\"tags\" must be a list of texts");
    if (pending.art->parent != nullptr && pending.art->parent->kind == ArtKind::CompoundPath)
      Fail(*pending.art, "tags can't be given to a member of a compound path (it can't be selected alone)");
  }

  // False when no copy of the plug-in answered: the tags stay pending.
  bool Apply(const TagRound& round) {
    for (ArtObject* art : round.objects) {
      KeepParentPartlySelected(*art);
      SetUserAttributes(*art, kArtSelected, kArtSelected);
    }
    const ScriptReply reply = session_.Script("setTags", json{{"tags", round.tags}}.dump());
    for (ArtObject* art : round.objects) SetUserAttributes(*art, kArtSelected, 0);
    RemoveHelpers();
    if (!reply.answered) return false;
    const json answer = json::parse(reply.output, nullptr, false);
    if (!answer.is_object() || answer.contains("error"))
      Fail(*round.objects.front(), "the plug-in did not take its tags: " + reply.output);
    return true;
  }

 private:
  // A group whose children are all selected counts as fully selected, and setTags would tag the
  // group. An empty, unselected group among them keeps the parent partly selected.
  void KeepParentPartlySelected(ArtObject& art) {
    ArtObject* parent = art.parent;
    if (parent == nullptr || parent->IsLayerGroup() || HoldsHelper(*parent)) return;
    if (helpersUsed_ == helpers_.size()) helpers_.push_back(&document_.NewArt(ArtKind::Group, InternUUID(kHelperUUID)));
    Move(*helpers_[helpersUsed_++], {parent, nullptr});
  }

  static bool HoldsHelper(const ArtObject& parent) {
    return parent.lastChild != nullptr && parent.lastChild->uuid == InternUUID(kHelperUUID);
  }

  void RemoveHelpers() {
    for (size_t i = 0; i < helpersUsed_; ++i) Move(*helpers_[i], {});
    helpersUsed_ = 0;
  }

  [[noreturn]] void Fail(const ArtObject& art, const std::string& what) {
    const std::string file = std::filesystem::path(document_.filePath).filename().string();
    throw std::runtime_error(file + ": art \"" + art.uuid->str() + "\": " + what);
  }

  HostSession& session_;
  DocumentObject& document_;
  OutsideEditingModes outsideModes_;
  UnrecordedChanges unrecorded_;
  std::vector<const ArtObject*> before_;
  std::vector<ArtObject*> helpers_;  // kept for the next round
  size_t helpersUsed_ = 0;
};

}  // namespace

void ApplyFixtureTags(HostSession& session) {
  Documents& documents = App().documents;
  DocumentObject* current = documents.Current();
  for (const auto& open : documents.All()) {
    DocumentObject& document = *open;
    const std::vector<io::PendingTags> pending = io::FindPendingTags(document);
    if (pending.empty()) continue;
    documents.MakeCurrent(document);  // the plug-in works on the current document
    bool applied = true;
    {
      DocumentTagger tagger(session, document);
      for (const io::PendingTags& tags : pending) tagger.Check(tags);
      for (const TagRound& round : PlanRounds(pending)) {
        if (!(applied = tagger.Apply(round))) break;
      }
    }
    if (applied) io::ClearPendingTags(document);
  }
  if (current != nullptr) documents.MakeCurrent(*current);
}

}  // namespace host
