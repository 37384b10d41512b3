// Any bytes as an XMP packet edited by an export job's metadata. The first line, when it is JSON,
// is the job; otherwise a job that sets every property. An edit that succeeds must keep the
// packet's head and tail byte for byte.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "export/XmpMetadata.h"

namespace {

const nlohmann::json& EveryProperty() {
  static const nlohmann::json job = nlohmann::json::parse(R"({"metadata": {
      "author": ["a", "b"], "authorTitle": "t", "copyrightInfoURL": "u", "copyrightNotice": ["n"],
      "copyrightStatus": true, "description": ["d"], "descriptionWriter": "w", "keywords": ["k"],
      "rating": 3}})");
  return job;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t lineEnd = input.find('\n');
  nlohmann::json job = lineEnd == std::string::npos ? nlohmann::json(nlohmann::json::value_t::discarded)
                                                    : nlohmann::json::parse(input.substr(0, lineEnd), nullptr, false);
  const std::string packet = job.is_discarded() ? input : input.substr(lineEnd + 1);
  if (job.is_discarded()) job = EveryProperty();
  const std::optional<std::string> edited = EditXmpPacket(packet, job);
  if (!edited) return 0;
  const size_t head = packet.find("<x:xmpmeta");
  const size_t tail = packet.find("</x:xmpmeta>") + std::string_view("</x:xmpmeta>").size();
  if (edited->compare(0, head, packet, 0, head) != 0) std::abort();
  const size_t tailSize = packet.size() - tail;
  if (edited->size() < head + tailSize || edited->compare(edited->size() - tailSize, tailSize, packet, tail) != 0)
    std::abort();
  return 0;
}
