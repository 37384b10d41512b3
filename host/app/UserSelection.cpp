/*
 * Reads the selection, finds art by walking the tree, and replaces the selection while an
 * UnrecordedChanges guard keeps the document's history detached.
 */
#include "UserSelection.h"

#include "model/Selection.h"
#include "model/Tree.h"

namespace host {

std::vector<const ArtObject*> CurrentSelection() {
  const DocumentObject* document = App().documents.Current();
  if (document == nullptr) return {};
  return SelectedByOwnFlag(*document);
}

ArtObject* FindArtByUUID(DocumentObject& document, const std::string& uuid) {
  ArtObject& root = document.Root();
  for (ArtObject* art = &root; art != nullptr; art = NextInPreOrder(art, &root)) {
    if (art->uuid->text() == uuid) return art;
  }
  return nullptr;
}

void SelectExactly(DocumentObject& document, const std::vector<ArtObject*>& art) {
  // Comes before DeselectAll, so that the clearing goes unrecorded as well as the selecting.
  UnrecordedChanges byHand(document);
  DeselectAll(document);
  for (ArtObject* object : art) SetUserAttributes(*object, kArtSelected, kArtSelected);
}

UnrecordedChanges::UnrecordedChanges(DocumentObject& document)
    : document_(document), wasRecording_(document.history.IsRecording()) {
  document_.history.Attach(nullptr);
}

// Every open document records into the settings the documents share.
UnrecordedChanges::~UnrecordedChanges() {
  // A guard made inside another finds recording off already and leaves it off; the outer one
  // attaches the history again.
  if (wasRecording_) document_.history.Attach(&App().documents.Undo());
}

}  // namespace host
