#include "FixtureTags.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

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

class DocumentTagger {
 public:
  DocumentTagger(HostSession& session, DocumentObject& document)
      : session_(session), document_(document), unrecorded_(document), before_(CurrentSelection().selected) {}

  // Undoes the selection and the helper whatever happened.
  ~DocumentTagger() {
    if (helper_ != nullptr) Move(*helper_, {});
    DeselectAll(document_);
    for (const ArtObject* art : before_) {
      ArtObject& selected = const_cast<ArtObject&>(*art);
      Set(&document_, selected.flags, selected.flags | kArtSelected);
    }
  }

  // False when no copy of the plug-in answered: the tags stay pending.
  bool Apply(const io::PendingTags& pending) {
    ArtObject& art = *pending.art;
    const json tags = json::parse(pending.tags);
    if (!tags.is_array() || !std::all_of(tags.begin(), tags.end(), [](const json& tag) { return tag.is_string(); }))
      Fail(art, "\"tags\" must be a list of texts");
    if (art.parent != nullptr && art.parent->kind == ArtKind::CompoundPath)
      Fail(art, "tags can't be given to a member of a compound path (it can't be selected alone)");

    DeselectAll(document_);
    KeepParentPartlySelected(art);
    SetUserAttributes(art, kArtSelected, kArtSelected);
    const ScriptReply reply = session_.Script("setTags", json{{"tags", tags}}.dump());
    SetUserAttributes(art, kArtSelected, 0);
    if (helper_ != nullptr) Move(*helper_, {});
    if (!reply.answered) return false;
    const json answer = json::parse(reply.output, nullptr, false);
    if (!answer.is_object() || answer.contains("error"))
      Fail(art, "the plug-in did not take its tags: " + reply.output);
    return true;
  }

 private:
  // A group whose only child is selected counts as fully selected, and setTags would tag the
  // group. An empty, unselected group beside the object keeps the parent partly selected.
  void KeepParentPartlySelected(ArtObject& art) {
    ArtObject* parent = art.parent;
    if (parent == nullptr || parent->IsLayerGroup() || parent->firstChild != parent->lastChild) return;
    if (helper_ == nullptr) helper_ = &document_.NewArt(ArtKind::Group, InternUUID(kHelperUUID));
    Move(*helper_, {parent, nullptr});
  }

  [[noreturn]] void Fail(const ArtObject& art, const std::string& what) {
    const std::string file = std::filesystem::path(document_.filePath).filename().string();
    throw std::runtime_error(file + ": art \"" + *art.uuid + "\": " + what);
  }

  HostSession& session_;
  DocumentObject& document_;
  UnrecordedChanges unrecorded_;
  std::vector<const ArtObject*> before_;
  ArtObject* helper_ = nullptr;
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
      for (const io::PendingTags& tags : pending) {
        if (!(applied = tagger.Apply(tags))) break;
      }
    }
    if (applied) io::ClearPendingTags(document);
  }
  if (current != nullptr) documents.MakeCurrent(*current);
}

}  // namespace host
