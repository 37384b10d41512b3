// Turning the handles plug-ins pass into live objects, for the suites. A handle that is not a live
// object of an open document gives null, never a crash.
#pragma once

#include "model/Handles.h"
#include "model/Uuid.h"
#include "model/text/FramePaths.h"
#include "runtime/Application.h"

namespace host {

inline ArtObject* LiveArt(AIArtHandle art) { return Documents::FindArt(ObjectOf(art)); }
inline LayerObject* LiveLayer(AILayerHandle layer) { return Documents::FindLayer(ObjectOf(layer)); }
inline DocumentObject* LiveDocument(AIDocumentHandle document) { return App().documents.Find(ObjectOf(document)); }
inline DocumentObject* CurrentDocument() { return App().documents.Current(); }

// What a suite writes out for a value: art and layers as their handles, anything else as it is.
template <typename T>
T Handed(T value) {
  return value;
}
inline AIArtHandle Handed(ArtObject* art) { return HandleOf<AIArtOpaque>(art); }
inline AILayerHandle Handed(LayerObject* layer) { return HandleOf<AILayerOpaque>(layer); }

// The frame path of a live text frame (model/text/FramePaths.h), else null. It stands outside the
// tree, so the suites take it only as the source of a copy.
inline ArtObject* LiveFramePath(AIArtHandle handle) {
  ArtObject* art = ObjectOf(handle);
  if (DocumentObject::OwnerOf(art) == nullptr) return nullptr;
  return IsFramePathOfLiveFrame(*art) ? art : nullptr;
}

// A counted object behind a handle, while it lives.
template <typename Opaque>
auto Live(Opaque* handle) {
  auto object = ObjectOf(handle);
  using Object = std::remove_const_t<std::remove_pointer_t<decltype(object)>>;
  return object != nullptr && Object::IsLive(object) ? object : nullptr;
}

// Hands out one more reference to a counted object (the plug-in releases it).
template <typename T>
T* HandOut(T* object) {
  object->Lend();
  return object;
}

}  // namespace host
