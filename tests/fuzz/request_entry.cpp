// Any bytes as the request of any operation in the table, on the script road or as the data of
// a batch item. The first byte chooses the operation and the road, the rest is the request.
#include <cstdint>
#include <string>

#include "core/OperationTable.h"
#include "fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  constexpr size_t kRowCount = std::size(kOperationRows);
  const OperationRow& row = kOperationRows[data[0] % kRowCount];
  const bool batch = (data[0] / kRowCount) % 2 == 1;
  const std::string request(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string name(row.name);
  host::HostSession& session = FuzzHost();
  if (!batch) {
    session.Script(name, request);
    return 0;
  }
  session.Script("batchCall", R"({"data":[{"eventType":"com.zelvo.event.)" + name + R"(","data":)" + request + "}]}");
  return 0;
}
