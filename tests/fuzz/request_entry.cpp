// Any bytes as the request of any operation, on the script road or as the data of a batch item.
// The first line names the operation ("batch NAME" for a batch item), the rest is the request.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t lineEnd = input.find('\n');
  if (lineEnd == std::string_view::npos) return 0;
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
