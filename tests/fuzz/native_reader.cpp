// The native reader, and the round trip behind every save: whatever the reader accepts, the
// writer writes, and the reader reads that back to the same bytes. A file streams through the
// reader to the same outcome as its text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

#include "io/NativeFormat.h"

namespace {

// The bytes written of the document read, or the refusal.
template <typename Input>
std::string Outcome(Input& input) {
  try {
    return host::io::WriteDocument(*host::io::ReadDocument(input, "input.json"));
  } catch (const std::runtime_error& error) {
    return std::string("refused: ") + error.what();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string written = Outcome(text);
  std::istringstream stream(text);
  if (Outcome(stream) != written) {
    std::fprintf(stderr, "a streamed text reads otherwise than the text\n");
    std::abort();
  }
  if (written.starts_with("refused: ")) return 0;
  try {
    if (host::io::WriteDocument(*host::io::ReadDocument(written, "written.json")) == written) return 0;
    std::fprintf(stderr, "a written document reads back to other bytes\n");
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "a written document is refused: %s\n", error.what());
  }
  std::abort();
}
