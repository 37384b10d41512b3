/*
 * Keeps the open documents in opening order and gives them one shared set of undo settings. New
 * fills in a document and passes it to Adopt, which puts it in the list and makes it current.
 * Ending a request reaches every open document's history, not just the current one's.
 */
#include "Documents.h"

#include <algorithm>

#include "Edit.h"
#include "Layers.h"
#include "PaintOrder.h"

namespace host {

DocumentObject& Documents::New(ColorModel colorModel, double width, double height) {
  auto document = std::make_unique<DocumentObject>();
  document->colorModel = colorModel;
  Artboard artboard;
  artboard.name = "Artboard 1";
  artboard.rect = {0, height, width, 0};
  document->artboards.push_back(artboard);
  LayerObject& layer = document->NewLayer();
  // Linked directly rather than through Move, and before Adopt starts the recording, so undo
  // cannot take the first layer away.
  Link(*layer.group, {&document->Root(), nullptr});
  document->modified = false;
  return Adopt(std::move(document));
}

DocumentObject& Documents::Adopt(std::unique_ptr<DocumentObject> document) {
  document->history.Attach(&undo_);
  open_.push_back(std::move(document));
  current_ = open_.back().get();
  return *current_;
}

void Documents::Close(DocumentObject& document) {
  auto found = std::find_if(open_.begin(), open_.end(), [&](const auto& open) { return open.get() == &document; });
  if (found == open_.end()) return;
  open_.erase(found);
  // With 1, 2 and 3 open and 2 current, closing 2 makes 3 current, while closing 1 leaves 2.
  if (current_ == &document) current_ = open_.empty() ? nullptr : open_.back().get();
}

void Documents::CloseAll() {
  open_.clear();
  current_ = nullptr;
}

DocumentObject* Documents::FindByPath(const std::string& path) const {
  for (const auto& document : open_)
    if (!path.empty() && document->filePath == path) return document.get();
  return nullptr;
}

DocumentObject* Documents::Find(const DocumentObject* handle) const {
  for (const auto& document : open_)
    if (document.get() == handle) return document.get();
  return nullptr;
}

// The undo kind is not reset here: it holds until a plug-in sets another, so a request that
// leaves it alone records as the previous request asked.
void Documents::BeginRequest() {
  // Finishes the step of changes made outside any request, so that the mark falls after them.
  EndRequest();
  requestStart_ = undo_.Mark();
}

void Documents::EndRequest() {
  for (const auto& document : open_) document->history.EndRequest();
}

}  // namespace host
