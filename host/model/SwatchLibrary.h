// A swatch library: a document opened only for its swatches and custom colours. It is never a
// current document, records no undo and is not changed by any suite.
#pragma once

#include <memory>
#include <string>

#include "AISwatchLibraries.h"
#include "Document.h"

struct AISwatchListOpaque {};

struct SwatchLibraryObject : AISwatchListOpaque {
  std::string name;  // the file's name without its extension
  std::unique_ptr<DocumentObject> document;
};

namespace host {
template <>
struct HandleTraits<AISwatchListOpaque> {
  using Object = SwatchLibraryObject;
};
}  // namespace host
