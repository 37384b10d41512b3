// The native reader, and the round trip behind every save: whatever the reader accepts, the
// writer writes, and the reader reads that back to the same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "io/NativeFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::unique_ptr<DocumentObject> document;
  try {
    document = host::io::ReadDocument(text, "input.json");
  } catch (const std::runtime_error&) {
    return 0;
  }
  const std::string written = host::io::WriteDocument(*document);
  try {
    if (host::io::WriteDocument(*host::io::ReadDocument(written, "written.json")) == written) return 0;
    std::fprintf(stderr, "a written document reads back to other bytes\n");
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "a written document is refused: %s\n", error.what());
  }
  std::abort();
}
