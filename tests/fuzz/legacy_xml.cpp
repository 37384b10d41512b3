// Any bytes as the data of the panel's legacy XML-like requests. The first byte chooses the
// request, the rest is its data.
#include <cstdint>
#include <string>
#include <vector>

#include "core/OperationTable.h"
#include "fuzz_host.h"

namespace {

std::vector<std::string> LegacyRequestNames() {
  std::vector<std::string> names;
  for (const OperationRow& row : kOperationRows)
    if (row.panel == PanelListener::LegacyXml) names.emplace_back(row.name);
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<std::string> names = LegacyRequestNames();
  if (size == 0) return 0;
  const std::string& name = names[data[0] % names.size()];
  const std::string request(reinterpret_cast<const char*>(data) + 1, size - 1);
  FuzzHost().Panel(name, &request, "com.zelvo.panel");
  return 0;
}
