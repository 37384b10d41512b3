// The open documents, the current one, the undo settings they share, and the request
// boundaries at which undo steps end.
//
// A request is one message, panel event, notification or timer call that the host hands to a
// plug-in. The host calls BeginRequest before and EndRequest after it: the undo kind holds from
// request to request until a plug-in sets another, and the step a request recorded into is
// finished when it ends (see
// UndoHistory.h). Changes made outside any request (tests, fixtures) keep recording into one
// open step until the next request begins or ends.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Document.h"
#include "Layers.h"
#include "Tree.h"
#include "UndoHistory.h"

namespace host {

class Documents {
 public:
  // A new untitled document with one layer and one artboard of the size at the origin, current.
  DocumentObject& New(ColorModel colorModel, double width, double height);
  // Opens a document built elsewhere (a loaded file): it becomes current and starts recording.
  DocumentObject& Adopt(std::unique_ptr<DocumentObject> document);
  // Frees the document with every art object and layer it ever held.
  void Close(DocumentObject& document);
  void CloseAll();

  DocumentObject* Current() const { return current_; }
  void MakeCurrent(DocumentObject& document) { current_ = &document; }
  const std::vector<std::unique_ptr<DocumentObject>>& All() const { return open_; }
  DocumentObject* FindByPath(const std::string& path) const;

  // Handle checks: the object when it belongs to an open document, else null. Art and layers
  // must also be attached (not disposed, deleted, or kept in an entry).
  DocumentObject* Find(const DocumentObject* handle) const;
  // Every suite call checks its handle, so these are inline.
  static ArtObject* FindArt(const ArtObject* handle) { return FindAttached(handle); }
  static LayerObject* FindLayer(const LayerObject* handle) { return FindAttached(handle); }

  void BeginRequest();
  void EndRequest();
  UndoSettings& Undo() { return undo_; }
  int redraws = 0;  // how often a plug-in asked to redraw
  // The last change recorded before the running request began.
  uint64_t RequestStart() const { return requestStart_; }

 private:
  template <typename Node>
  static Node* FindAttached(const Node* handle) {
    return DocumentObject::OwnerOf(handle) != nullptr && IsAttached(*handle) ? const_cast<Node*>(handle) : nullptr;
  }

  std::vector<std::unique_ptr<DocumentObject>> open_;
  DocumentObject* current_ = nullptr;
  UndoSettings undo_;
  uint64_t requestStart_ = 0;
};

}  // namespace host
