// Any bytes as the request of any operation, on the script road or as the data of a batch item.
// The first line names the operation ("batch NAME" for a batch item), the rest is the request.
// Requests that read or write files have every path in them rewritten into a private folder
// inside the fuzz host's working folder, so that they run and still touch no other file.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/JsonReaders.h"
#include "fuzz_host.h"

namespace {

bool WorksOnFiles(std::string_view name) {
  for (std::string_view files : {"saveFile", "copyFile", "closeDocument", "saveCloudFile", "exportFile", "openFile",
                                 "openCloudFile", "place", "revert", "batchCall"}) {
    if (name == files) return true;
  }
  return false;
}

// A text that could name a place outside the folder (a separator, a parent, the home folder)
// becomes a path inside "private/": its parts less the empty ones, ".", ".." and "~".
std::string PrivatePath(const std::string& text) {
  if (text.find_first_of("/\\~") == std::string::npos && text.find("..") == std::string::npos) return text;
  std::string path = "private";
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find_first_of("/\\", start), text.size());
    const std::string part = text.substr(start, end - start);
    if (!part.empty() && part != "." && part != ".." && part != "~") path += "/" + part;
    start = end + 1;
  }
  return path;
}

void RewritePaths(nlohmann::json& value) {
  if (value.is_string()) value = PrivatePath(value.get<std::string>());
  if (!value.is_structured()) return;
  for (nlohmann::json& member : value) RewritePaths(member);
}

// The request with its paths rewritten; nothing when it is not JSON.
std::optional<std::string> Confined(const std::string& request) {
  try {
    nlohmann::json parsed = ParseRequest(request);
    RewritePaths(parsed);
    return parsed.dump();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t lineEnd = input.find('\n');
  if (lineEnd == std::string_view::npos) return 0;
  std::string_view name = input.substr(0, lineEnd);
  std::string request(input.substr(lineEnd + 1));
  constexpr std::string_view kBatchPrefix = "batch ";
  const bool batch = name.substr(0, kBatchPrefix.size()) == kBatchPrefix;
  if (batch) name.remove_prefix(kBatchPrefix.size());
  if (batch || WorksOnFiles(name)) {
    // A request that is not JSON is refused as it stands; in a batch item it could close the
    // item and open another one, so there it is not run.
    const std::optional<std::string> confined = Confined(request);
    if (!confined && batch) return 0;
    if (confined) request = *confined;
  }
  host::HostSession& session = FuzzHost();
  if (!batch) {
    session.Script(std::string(name), request);
    return 0;
  }
  const std::string eventType = nlohmann::json("com.zelvo.event." + std::string(name))
                                    .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  session.Script("batchCall", R"({"data":[{"eventType":)" + eventType + R"(,"data":)" + request + "}]}");
  return 0;
}
