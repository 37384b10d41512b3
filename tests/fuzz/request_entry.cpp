// Any bytes as the request of any operation, on the script road or as the data of a batch item.
// The first line names the operation ("batch NAME" for a batch item), the rest is the request.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_host.h"

namespace {

// Requests that write or delete files stay in the fuzz host's working folder: an input that could
// name a path outside it (a separator, an escape, a parent) for one of them is not run.
bool MayTouchOtherFiles(std::string_view input) {
  if (input.find_first_of("/\\") == std::string_view::npos && input.find("..") == std::string_view::npos) return false;
  for (std::string_view writer : {"saveFile", "copyFile", "closeDocument", "saveCloudFile", "exportFile", "batchCall"}) {
    if (input.find(writer) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t lineEnd = input.find('\n');
  if (lineEnd == std::string_view::npos || MayTouchOtherFiles(input)) return 0;
  std::string_view name = input.substr(0, lineEnd);
  const std::string request(input.substr(lineEnd + 1));
  constexpr std::string_view kBatchPrefix = "batch ";
  const bool batch = name.substr(0, kBatchPrefix.size()) == kBatchPrefix;
  if (batch) name.remove_prefix(kBatchPrefix.size());
  host::HostSession& session = FuzzHost();
  if (!batch) {
    session.Script(std::string(name), request);
    return 0;
  }
  session.Script("batchCall",
                 R"({"data":[{"eventType":"com.zelvo.event.)" + std::string(name) + R"(","data":)" + request + "}]}");
  return 0;
}
