// The fixture shorthand "tags" (docs/document-format.md): tags that a document gives its art,
// written through the plug-in's own setTags request, so that the host never needs to know how
// the plug-in stores tags.
#pragma once

namespace host {

class HostSession;

// Applies the pending tags of every open document, once the plug-in has started: each tagged
// object is selected alone, setTags writes the tags on the selection, and the selection is put
// back as it was. The document is out of isolation mode and pattern editing meanwhile, so the
// tags land on the objects that carry them. None of it reaches the document's undo history or
// its modified flag, and no selection change is announced. When no copy of the plug-in answers, the tags stay pending.
// Throws std::runtime_error naming the document and the object when tags can't be applied.
void ApplyFixtureTags(HostSession& session);

}  // namespace host
