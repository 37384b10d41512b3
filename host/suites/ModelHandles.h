// Turning the handles plug-ins pass into model objects, for the suites of the document model.
// A handle that is not a live object of an open document gives null, never a crash.
// Host side only: plug-ins never include this header.
#pragma once

#include "model/Application.h"
#include "model/FramePaths.h"
#include "model/Uuid.h"

namespace host {

inline ArtObject* LiveArt(AIArtHandle art) { return App().documents.FindArt(art); }
inline LayerObject* LiveLayer(AILayerHandle layer) { return App().documents.FindLayer(layer); }
inline DocumentObject* LiveDocument(AIDocumentHandle document) { return App().documents.Find(document); }
inline DocumentObject* CurrentDocument() { return App().documents.Current(); }

// The frame path of a live text frame (model/FramePaths.h), else null. It stands outside the
// tree, so the suites take it only as the source of a copy.
inline ArtObject* LiveFramePath(AIArtHandle art) {
  for (const auto& document : App().documents.All())
    if (document->Owns(art)) return IsFramePathOfLiveFrame(*art) ? art : nullptr;
  return nullptr;
}

template <typename T>
T* Live(T* object) {
  return object != nullptr && T::IsLive(object) ? object : nullptr;
}

// Hands out one more reference to a counted object (the plug-in releases it).
template <typename T>
T* HandOut(T* object) {
  object->Retain();
  return object;
}

}  // namespace host
