// Whether a request changed the selection, without copying the selection for every request: a
// watch copies its document's selection at the first change that may alter it, and compares once
// when asked. The model tells the watches before every such change: an object's own selected flag
// (also through undo and redo), and selected art entering, leaving or moving in the tree.
#pragma once

#include <optional>
#include <vector>

#include "Art.h"

namespace host {

class SelectionWatch {
 public:
  // Watches the document (may be null) from now on; watches nest.
  explicit SelectionWatch(const DocumentObject* document);
  ~SelectionWatch();
  SelectionWatch(const SelectionWatch&) = delete;
  SelectionWatch& operator=(const SelectionWatch&) = delete;

  // Whether the current document or its objects selected by their own flag differ from the start.
  bool Changed(const DocumentObject* current) const;

  // Whether some watch still waits for the first change (the model's cheap test before looking).
  static bool Waiting();
  // Called by the model before a change that may alter the selection of any document.
  static void Touch();
  // Called by a closing document: its watches report a change.
  static void Forget(const DocumentObject& document);

 private:
  const DocumentObject* document_;
  bool closed_ = false;
  std::optional<std::vector<const ArtObject*>> before_;
};

}  // namespace host
