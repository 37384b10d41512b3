// A test document's fixture tags (the "tags" of its art objects) written with the plug-in's own
// tag writer, as tolv-host writes them through requests when it opens a document.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "art/TagEntries.h"
#include "io/NativeFormat.h"
#include "runtime/Application.h"

inline void WriteFixtureTags() {
  DocumentObject& document = *host::App().documents.Current();
  for (const host::io::PendingTags& pending : host::io::FindPendingTags(document)) {
    TagSet tags;
    for (const auto& tag : nlohmann::json::parse(pending.tags)) tags.insert(tag.get<std::string>());
    AIArtHandle art = host::HandleOf<AIArtOpaque>(pending.art);
    WriteTags(art, tags);
  }
  host::io::ClearPendingTags(document);
}
