#include "JsonTree.h"

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace host::io {
namespace {

// The JSON library's streaming interface. The items of every open list and the members of every
// open object wait on two stacks shared by all levels; when a list or an object closes, its items
// are moved off the stack into a value sized once. So no value is copied however large it is, and
// reading a document allocates little more than the tree it keeps.
class TreeBuilder {
 public:
  explicit TreeBuilder(int maxNesting) : maxNesting_(maxNesting) {}

  Json Take() { return std::move(root_); }

  bool null() { return Add(Json(nullptr)); }
  bool boolean(bool value) { return Add(Json(value)); }
  bool number_integer(Json::number_integer_t value) { return Add(Json(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return Add(Json(value)); }
  bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(Json(value)); }
  // Texts are copied, sized to fit: the parser then keeps reusing its buffer, where taking the
  // buffer would make it grow a new one, allocation by allocation, for every text.
  bool string(Json::string_t& value) { return Add(Json(value)); }
  bool binary(Json::binary_t& value) { return Add(Json(value)); }

  bool start_object(std::size_t) { return Begin(true); }
  bool key(Json::string_t& key) {
    key_ = key;
    return true;
  }
  bool end_object() { return CloseObject(); }
  bool start_array(std::size_t) { return Begin(false); }
  bool end_array() { return CloseList(); }

  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& error) {
    throw error;
  }

 private:
  // An open list or object: where its items or members start on their stack.
  struct OpenValue {
    bool object;
    std::size_t first;
  };

  // A list or an object takes its place in the one around it as it opens, and is put there
  // when it closes: by then every deeper value has left the stacks.
  bool Begin(bool object) {
    if (int(open_.size()) >= maxNesting_)
      Fail(kDocumentPlace, "nested deeper than " + std::to_string(maxNesting_) + " levels");
    if (!open_.empty()) Add(Json());
    open_.push_back({object, object ? members_.size() : items_.size()});
    return true;
  }

  bool Put(Json value) {
    if (open_.empty()) root_ = std::move(value);
    else if (open_.back().object) members_.back().second = std::move(value);
    else items_.back() = std::move(value);
    return true;
  }

  bool CloseList() {
    const auto first = items_.begin() + std::ptrdiff_t(open_.back().first);
    open_.pop_back();
    Json list = Json::array();
    auto& values = list.get_ref<Json::array_t&>();
    values.reserve(std::size_t(items_.end() - first));
    values.insert(values.end(), std::make_move_iterator(first), std::make_move_iterator(items_.end()));
    items_.erase(first, items_.end());
    return Put(std::move(list));
  }

  bool CloseObject() {
    const auto first = members_.begin() + std::ptrdiff_t(open_.back().first);
    open_.pop_back();
    Json object = Json::object();
    auto& kept = object.get_ref<Json::object_t&>();
    kept.reserve(std::size_t(members_.end() - first));
    // A repeated key keeps its first place and takes its last value, as the library's own tree.
    for (auto member = first; member != members_.end(); ++member) {
      const auto same = kept.find(member->first);
      if (same != kept.end()) same->second = std::move(member->second);
      else kept.emplace_back(std::move(member->first), std::move(member->second));
    }
    members_.erase(first, members_.end());
    return Put(std::move(object));
  }

  bool Add(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
    } else if (open_.back().object) {
      members_.emplace_back(key_, std::move(value));
    } else {
      items_.push_back(std::move(value));
    }
    return true;
  }

  int maxNesting_;
  std::vector<OpenValue> open_;
  std::vector<Json> items_;                             // of the open lists, innermost last
  std::vector<std::pair<std::string, Json>> members_;  // of the open objects, in the text's order
  std::string key_;                                     // the key of the innermost object's next member
  Json root_;
};

template <typename Input>
Json ParseTree(Input&& input, int maxNesting) {
  TreeBuilder builder(maxNesting);
  Json::sax_parse(std::forward<Input>(input), &builder, Json::input_format_t::json, /*strict=*/true,
                  /*ignore_comments=*/false);
  return builder.Take();
}

}  // namespace

Json ParseJsonTree(const std::string& text, int maxNesting) { return ParseTree(text, maxNesting); }

Json ParseJsonTree(std::istream& input, int maxNesting) { return ParseTree(input, maxNesting); }

}  // namespace host::io
