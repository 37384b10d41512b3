/*
 * Keeps a list of live watches and gives each a lazy copy of its document's selection. Touch fills
 * the copies and must run before a change, while the old selection can still be read; Changed
 * compares against them later. The counter lets Touch return at once when no watch needs a copy.
 */
#include "SelectionWatch.h"

#include <algorithm>

#include "Selection.h"

namespace host {
namespace {

std::vector<SelectionWatch*>& ActiveWatches() {
  static std::vector<SelectionWatch*> watches;
  return watches;
}

// Equals the number of live watches with neither a copy nor the closed mark; each transition out
// of that state lowers it once.
size_t waitingWatches = 0;

}  // namespace

SelectionWatch::SelectionWatch(const DocumentObject* document) : document_(document) {
  ActiveWatches().push_back(this);
  ++waitingWatches;
}

SelectionWatch::~SelectionWatch() {
  std::erase(ActiveWatches(), this);
  if (!before_ && !closed_) --waitingWatches;
}

bool SelectionWatch::Changed(const DocumentObject* current) const {
  // Tested first, so that a closed document is never dereferenced below.
  if (closed_ || current != document_) return true;
  if (document_ == nullptr || !before_) return false;
  return SelectedByOwnFlag(*document_) != *before_;
}

bool SelectionWatch::Waiting() { return waitingWatches != 0; }

void SelectionWatch::Touch() {
  if (waitingWatches == 0) return;
  for (SelectionWatch* watch : ActiveWatches()) {
    // An existing copy is kept, since it holds the selection from before the first change.
    if (watch->before_ || watch->closed_) continue;
    watch->before_ =
        watch->document_ != nullptr ? SelectedByOwnFlag(*watch->document_) : std::vector<const ArtObject*>{};
    --waitingWatches;
  }
}

void SelectionWatch::Forget(const DocumentObject& document) {
  for (SelectionWatch* watch : ActiveWatches()) {
    if (watch->document_ != &document || watch->closed_) continue;
    if (!watch->before_) --waitingWatches;
    watch->closed_ = true;
  }
}

}  // namespace host
