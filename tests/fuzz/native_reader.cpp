// The native reader, and the round trip behind every save: whatever the reader accepts, the
// writer writes, and the reader reads that back to the same bytes. A file streams through the
// reader to the same outcome as its text, and a text read as it streams to the same outcome as
// its whole tree.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

#include "io/NativeFormat.h"
#include "reading_outcome.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string written = ReadingOutcome([&] { return host::io::ReadDocument(text, "input.json"); });
  std::istringstream stream(text);
  if (ReadingOutcome([&] { return host::io::ReadDocument(stream, "input.json"); }) != written) {
    std::fprintf(stderr, "a streamed text reads otherwise than the text\n");
    std::abort();
  }
  if (WholeTreeOutcome(text, "input.json") != written) {
    std::fprintf(stderr, "a text reads otherwise as it streams than as a whole tree\n");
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
