// The selection as the host's user sees it: what counts as a change of it (so that the host can
// raise "AI Art Selection Changed Notifier"), and selecting art the way a user does, by hand.
#pragma once

#include <string>
#include <vector>

#include "runtime/Application.h"

namespace host {

// The current document's objects selected by their own flag, in document order; none without a
// current document. O(objects of the current document).
std::vector<const ArtObject*> CurrentSelection();

// Attached art of the document with the UUID text; null when there is none.
ArtObject* FindArtByUUID(DocumentObject& document, const std::string& uuid);

// Selects exactly the objects, each with everything below it, and nothing else. A user's
// selection is not an undo step: the change is not recorded.
void SelectExactly(DocumentObject& document, const std::vector<ArtObject*>& art);

// While it lives, changes to the document are applied without being recorded in its undo
// history (and without marking it modified).
class UnrecordedChanges {
 public:
  explicit UnrecordedChanges(DocumentObject& document);
  ~UnrecordedChanges();
  UnrecordedChanges(const UnrecordedChanges&) = delete;
  UnrecordedChanges& operator=(const UnrecordedChanges&) = delete;

 private:
  DocumentObject& document_;
  bool wasRecording_;
};

}  // namespace host
