// A tag-search text over a small document: read, checked and evaluated.
#include <cstdint>
#include <string>

#include "tag_search_test_document.h"

namespace {

// Layer 1: G frame { H frame { P logo }, Q logo x }, R logo r; layer 2: T logo x.
TagSearchTestDocument& SmallDocument() {
  static TagSearchTestDocument* document = [] {
    auto* made = new TagSearchTestDocument;  // kept for every input
    const NodeId layer1 = made->Layer(100);
    const NodeId g = made->Group(layer1, 1, {"frame"});
    const NodeId h = made->Group(g, 2, {"frame"});
    made->Path(h, 3, {"logo"});
    made->Path(g, 4, {"logo", "x"});
    made->Path(layer1, 5, {"logo", "r"});
    made->Path(made->Layer(200), 7, {"logo", "x"});
    made->Index();
    return made;
  }();
  return *document;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SmallDocument().Find(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
