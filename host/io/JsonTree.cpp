/*
 * Turns the parser's events into one tree. Values wait on the stack for list items or for object
 * members, and a closing list or object gathers its own tail of that stack into one value.
 * ParseTree feeds a fresh builder and then takes its root.
 */
#include "JsonTree.h"

#include <iterator>

namespace host::io {

void CheckNesting(std::size_t depth, int maxNesting) {
  // Depth counts from 0: with maxNesting 2, depths 0 and 1 pass and depth 2 fails.
  if (depth >= std::size_t(maxNesting))
    Fail(kDocumentPlace, "nested deeper than " + std::to_string(maxNesting) + " levels");
}

void PutMember(Json& object, std::string key, Json value) {
  auto& kept = object.get_ref<Json::object_t&>();
  const auto same = kept.find(key);
  if (same != kept.end()) same->second = std::move(value);
  else kept.emplace_back(std::move(key), std::move(value));
}

// A list or an object takes its place in the one around it as it opens, and is put there when it
// closes: by then every deeper value has left the stacks.
bool JsonTreeBuilder::Begin(bool object) {
  CheckNesting(outerDepth_ + open_.size(), maxNesting_);
  // The placeholder must go in before the push: it belongs to the enclosing value, and key_ still
  // holds its key, which inner keys will overwrite.
  if (!open_.empty()) Add(Json());
  open_.push_back({object, object ? members_.size() : items_.size()});
  return true;
}

bool JsonTreeBuilder::Put(Json value) {
  if (open_.empty()) root_ = std::move(value);
  else if (open_.back().object) members_.back().second = std::move(value);
  else items_.back() = std::move(value);
  return true;
}

bool JsonTreeBuilder::CloseList() {
  const auto first = items_.begin() + std::ptrdiff_t(open_.back().first);
  // Popped first because Put looks at open_.back() for the enclosing value. In [1,[2]] the inner
  // list starts at index 2, takes the 2 and replaces the placeholder at index 1.
  open_.pop_back();
  Json list = Json::array();
  auto& values = list.get_ref<Json::array_t&>();
  values.reserve(std::size_t(items_.end() - first));
  values.insert(values.end(), std::make_move_iterator(first), std::make_move_iterator(items_.end()));
  items_.erase(first, items_.end());
  return Put(std::move(list));
}

bool JsonTreeBuilder::CloseObject() {
  const auto first = members_.begin() + std::ptrdiff_t(open_.back().first);
  open_.pop_back();
  Json object = Json::object();
  object.get_ref<Json::object_t&>().reserve(std::size_t(members_.end() - first));
  // Repeated keys merge here: members a=1, b=2, a=3 become a=3, b=2.
  for (auto member = first; member != members_.end(); ++member)
    PutMember(object, std::move(member->first), std::move(member->second));
  members_.erase(first, members_.end());
  return Put(std::move(object));
}

bool JsonTreeBuilder::Add(Json value) {
  if (open_.empty()) {
    root_ = std::move(value);
  } else if (open_.back().object) {
    members_.emplace_back(key_, std::move(value));
  } else {
    items_.push_back(std::move(value));
  }
  return true;
}

namespace {

template <typename Input>
Json ParseTree(Input&& input, int maxNesting) {
  JsonTreeBuilder builder(maxNesting);
  // The result needs no check: the builder's handlers return true or throw, and a parse error
  // throws.
  Json::sax_parse(std::forward<Input>(input), &builder, Json::input_format_t::json, /*strict=*/true,
                  /*ignore_comments=*/false);
  return builder.Take();
}

}  // namespace

Json ParseJsonTree(const std::string& text, int maxNesting) { return ParseTree(text, maxNesting); }

Json ParseJsonTree(std::istream& input, int maxNesting) { return ParseTree(input, maxNesting); }

}  // namespace host::io
