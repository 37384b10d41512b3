/*
 * Turns one JSON request into one JSON reply by looking its "method" text up in a constant table
 * of functions that share one signature. Each function works on the Counters it is handed and
 * reports by writing into the reply, so a refusal travels as an "error" text, not as a return
 * value. The firing methods first choose positions, may then narrow them by trigger, and last
 * apply the amount. What lasts between requests is held in the Counters object, not here.
 */
#include "CountersRequest.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/JsonReaders.h"
#include "base/TolvUtilsPlugin.h"

using nlohmann::json;

namespace {

using Method = void (*)(Counters&, const json& request, json& reply);

// Names come in list order. When the predicate accepts none, the result is an empty array rather
// than null.
json NamesWhere(const Counters& counters, const std::function<bool(const Counter&)>& chosen) {
  json names = json::array();
  for (std::uint64_t position = 0; position < counters.Size(); ++position) {
    const Counter& counter = counters.At(position);
    if (chosen(counter)) names.push_back(counter.name);
  }
  return names;
}

// The counters a firing method acts on; none chosen is the request's error.
std::optional<CounterPositions> ChooseCounters(const Counters& counters, const json& request, json& reply) {
  CounterPositions positions = counters.JsonToCountersVector(request, true);
  if (!positions.empty()) return positions;
  reply["error"] = "Can't read counters";
  return std::nullopt;
}

void IncrementChosen(Counters& counters, const CounterPositions& positions, const json& request) {
  // The result of the read, not the step, decides the overload: a step of 0 that was read is
  // passed on as 0, while a request without a readable one leaves the amount to Counters.
  std::int32_t step = 0;
  if (SafeReadFromJSON(request, "incrementBy", step)) {
    counters.Increment(positions, step);
  } else {
    counters.Increment(positions);
  }
}

void ResetChosen(Counters& counters, const CounterPositions& positions, const json& request) {
  std::int32_t value = 0;
  if (SafeReadFromJSON(request, "value", value)) {
    counters.Reset(positions, value);
  } else {
    counters.Reset(positions);
  }
}

void List(Counters& counters, const json&, json& reply) {
  reply["counters"] = NamesWhere(counters, [](const Counter&) { return true; });
}

void Standards(Counters& counters, const json&, json& reply) {
  reply["standardCounters"] = NamesWhere(counters, [](const Counter& counter) { return counter.standard; });
}

void GetProperties(Counters& counters, const json& request, json& reply) {
  // Choosing nothing is no error here, unlike in the firing methods: the reply then holds an empty
  // array.
  json properties = json::array();
  for (const std::uint64_t position : counters.JsonToCountersVector(request, true)) {
    properties.push_back(counters.At(position).WriteJson());
  }
  reply["counters"] = std::move(properties);
}

// The flags that protect counters from removal are set only when a counter is added.
void SetProperties(Counters& counters, const json& request, json& reply) {
  // The request is const, so the flags are dropped from a copy; erasing a key that isn't there
  // does nothing.
  json changes = request;
  changes.erase("builtin");
  changes.erase("erasable");
  if (!counters.AddEdit(changes)) reply["error"] = "Can't set counter properties";
}

void Increment(Counters& counters, const json& request, json& reply) {
  if (const auto chosen = ChooseCounters(counters, request, reply)) {
    IncrementChosen(counters, *chosen, request);
  }
}

void TriggerIncrement(Counters& counters, const json& request, json& reply) {
  if (const auto chosen = ChooseCounters(counters, request, reply)) {
    // The filter runs after the check for an empty choice, so a trigger that matches none of the
    // chosen counters puts no error in the reply.
    IncrementChosen(counters, counters.FilterByIncrementTrigger(*chosen, request), request);
  }
}

void Reset(Counters& counters, const json& request, json& reply) {
  if (const auto chosen = ChooseCounters(counters, request, reply)) {
    ResetChosen(counters, *chosen, request);
  }
}

void TriggerReset(Counters& counters, const json& request, json& reply) {
  if (const auto chosen = ChooseCounters(counters, request, reply)) {
    ResetChosen(counters, counters.FilterByResetTrigger(*chosen, request), request);
  }
}

void Add(Counters& counters, const json& request, json& reply) {
  if (!counters.Add(request)) reply["error"] = "Can't add a counter";
}

void Remove(Counters& counters, const json& request, json& reply) {
  if (!counters.Remove(request)) reply["error"] = "Can't remove counters";
}

void HardReset(Counters& counters, const json&, json&) { counters.HardReset(); }

struct MethodEntry {
  std::string_view name;
  Method run;
};

// The size must match the rows: with fewer than 11, the rest would hold an empty name and a null
// function, which an empty "method" would find and call.
constexpr std::array<MethodEntry, 11> kMethods{{
    {"list", List},
    {"standards", Standards},
    {"getProperties", GetProperties},
    {"setProperties", SetProperties},
    {"increment", Increment},
    {"triggerIncrement", TriggerIncrement},
    {"reset", Reset},
    {"triggerReset", TriggerReset},
    {"add", Add},
    {"remove", Remove},
    {"hardReset", HardReset},
}};

}  // namespace

Reply ProcessCountersRequest(Counters& counters, const Request& requestText) {
  const json& request = ParseRequest(requestText);
  json reply = StartReply(request, "counters");
  if (!ExistsInJSON(request, "method")) {
    reply["error"] = "No method found";
    return DumpReply(reply);
  }
  const std::string method = request.at("method").get<std::string>();
  // Set before the lookup, so an "Unknown method" reply names the method too.
  reply["method"] = method;
  const auto entry = std::ranges::find(kMethods, method, &MethodEntry::name);
  if (entry == kMethods.end()) {
    reply["error"] = "Unknown method";
    return DumpReply(reply);
  }
  entry->run(counters, request, reply);
  return DumpReply(reply);
}

Reply TolvUtilsPlugin::ProcessCounters(const Request& request) { return ProcessCountersRequest(*counters, request); }
