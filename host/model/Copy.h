// Copies of art subtrees and of entry values, made into a document. Copies are detached and
// get fresh UUIDs; nothing is recorded, since nothing attached changes until a copy is linked.
#pragma once

#include "Document.h"

namespace host {

// A copy of the object and everything below it, with names, attributes, tags, notes and
// dictionaries; a text frame with a copy of its frame path. A copied layer group becomes the group of a new layer with
// the same properties.
ArtObject& CopyArt(const ArtObject& source, DocumentObject& target);

// Arrays and dictionaries are copied deeply into the target document (null: free-standing).
// Stored art is copied into the target, or into its own document when there is no target.
Value CopyValue(const Value& value, DocumentObject* target);
Ref<DictionaryObject> CopyDictionary(const DictionaryObject& source, DocumentObject* target);

}  // namespace host
