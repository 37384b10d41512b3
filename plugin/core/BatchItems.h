// Reading a batch request item by item. The whole text is checked first, as ParseRequest reads a
// request, so that a malformed batch is refused before any of its items runs; then the text is
// walked without building its tree: only what the reply envelope needs, and each item's members as
// texts, so that the batch parses an item's data only when its turn comes. A long batch never holds
// the tree of all its items at once. Of a key given twice in an object, the last one counts, as
// in a parsed request.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

struct BatchOutline {
  // What the reply envelope reads of the request: {"uid": value} when it has a "uid", else {}.
  nlohmann::json envelope = nlohmann::json::object();
  // The text of the request's "data" when the request is an object whose "data" is a list.
  std::optional<std::string_view> items;
};

// The outline of a batch text, which it refers to. Throws the JSON library's parse error for a
// text ParseRequest refuses.
BatchOutline ReadBatchOutline(std::string_view text);

// The texts of an item's "eventType" and "data"; neither when the item is not an object.
struct BatchItemText {
  std::optional<std::string_view> eventType;
  std::optional<std::string_view> data;
};

// Calls `run` with each item of an outline's list text, in order.
void ForEachBatchItem(std::string_view items, const std::function<void(const BatchItemText&)>& run);

// What the text of a JSON string from a checked text stands for, its escapes read.
std::string JsonStringValue(std::string_view quoted);
