#include "RequestCheck.h"

#include <algorithm>
#include <string_view>

#include <nlohmann/json.hpp>

#include "RequestDocs.h"

namespace host {
namespace {

using nlohmann::json;

constexpr std::string_view kEventPrefix = "com.zelvo.event.";

void AddWarnings(const std::string& name, const json& request, std::vector<std::string>& warnings);

// A batch item names its request as "com.zelvo.event.NAME" beside the request's data.
void AddBatchItemWarnings(const json& items, std::vector<std::string>& warnings) {
  if (!items.is_array()) return;
  for (const json& item : items) {
    if (!item.is_object() || !item.contains("eventType") || !item["eventType"].is_string()) continue;
    const std::string eventType = item["eventType"].get<std::string>();
    if (!eventType.starts_with(kEventPrefix) || !item.contains("data")) continue;
    AddWarnings(eventType.substr(kEventPrefix.size()), item["data"], warnings);
  }
}

void AddWarnings(const std::string& name, const json& request, std::vector<std::string>& warnings) {
  const DocumentedRequest* documented = FindDocumentedRequest(name);
  if (documented == nullptr || !request.is_object()) return;
  for (const auto& [key, value] : request.items()) {
    // Every request takes "uid", which its reply echoes.
    if (key == "uid" || documented->keys.contains(key)) continue;
    warnings.push_back("warning: " + name + " does not read " + json(key).dump());
  }
  if (name == "batchCall" && request.contains("data")) AddBatchItemWarnings(request["data"], warnings);
}

// Edits (insertions, deletions, substitutions) from one text to the other.
size_t EditDistance(std::string_view from, std::string_view to) {
  std::vector<size_t> row(to.size() + 1);
  for (size_t j = 0; j < row.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= from.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= to.size(); ++j) {
      const size_t substituted = diagonal + (from[i - 1] == to[j - 1] ? 0 : 1);
      diagonal = row[j];
      row[j] = std::min({substituted, row[j] + 1, row[j - 1] + 1});
    }
  }
  return row[to.size()];
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

}  // namespace

std::vector<std::string> UnreadKeyWarnings(const std::string& name, const std::string& request) {
  std::vector<std::string> warnings;
  AddWarnings(name, json::parse(request, nullptr, false), warnings);
  return warnings;
}

// The names at the least distance, letter case aside (a name differing in case alone is nearest),
// when that distance is at most a third of the name's length (and at least 1): a name far from
// all of them gets no guess.
std::string NearestNamesHint(const std::string& name) {
  if (name.empty() || FindDocumentedRequest(name) != nullptr) return "";
  const size_t limit = std::max<size_t>(1, name.size() / 3);
  size_t best = limit + 1;
  std::vector<std::string_view> nearest;
  for (const DocumentedRequest& request : DocumentedRequests()) {
    const size_t distance = EditDistance(Lowered(name), Lowered(request.name));
    if (distance > best) continue;
    if (distance < best) nearest.clear();
    best = distance;
    nearest.push_back(request.name);
  }
  if (nearest.empty()) return "";
  std::string hint = "did you mean ";
  for (size_t i = 0; i < nearest.size(); ++i) {
    if (i > 0) hint += i + 1 == nearest.size() ? " or " : ", ";
    hint += json(std::string(nearest[i])).dump();
  }
  return hint + "?";
}

std::string RequestList() {
  size_t width = 0;
  for (const DocumentedRequest& request : DocumentedRequests()) width = std::max(width, request.name.size());
  std::string list;
  for (const DocumentedRequest& request : DocumentedRequests()) {
    list += request.name;
    list.append(width + 2 - request.name.size(), ' ');
    list += request.summary + "\n";
  }
  return list;
}

}  // namespace host
