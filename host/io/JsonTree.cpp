#include "JsonTree.h"

#include <utility>
#include <vector>

namespace host::io {
namespace {

// The JSON library's streaming interface: each event adds to the innermost open list or object.
// An open object gathers its members with movable keys and becomes a Json object, sized once,
// when it closes; an object's members are never moved as a whole while it is being read.
class TreeBuilder {
 public:
  explicit TreeBuilder(int maxNesting) : maxNesting_(maxNesting) {}

  Json Take() { return std::move(root_); }

  bool null() { return Add(Json(nullptr)); }
  bool boolean(bool value) { return Add(Json(value)); }
  bool number_integer(Json::number_integer_t value) { return Add(Json(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return Add(Json(value)); }
  bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(Json(value)); }
  bool string(Json::string_t& value) { return Add(Json(std::move(value))); }
  bool binary(Json::binary_t& value) { return Add(Json(std::move(value))); }

  bool start_object(std::size_t) { return Begin(true); }
  bool key(Json::string_t& key) {
    open_.back().key = std::move(key);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Begin(false); }
  bool end_array() { return Close(); }

  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& error) {
    throw error;
  }

 private:
  struct OpenValue {
    bool object;
    Json list;                                        // an open list
    std::vector<std::pair<std::string, Json>> members;  // an open object, in the text's order
    std::string key;                                  // the key of the object's next member
  };

  bool Begin(bool object) {
    if (int(open_.size()) >= maxNesting_)
      Fail(kDocumentPlace, "nested deeper than " + std::to_string(maxNesting_) + " levels");
    open_.push_back({object, object ? Json() : Json::array(), {}, {}});
    return true;
  }

  bool Close() {
    OpenValue closed = std::move(open_.back());
    open_.pop_back();
    if (!closed.object) return Add(std::move(closed.list));
    Json object = Json::object();
    object.get_ref<Json::object_t&>().reserve(closed.members.size());
    // A repeated key keeps its first place and takes its last value, as the library's own tree.
    for (auto& [key, value] : closed.members) object[key] = std::move(value);
    return Add(std::move(object));
  }

  bool Add(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
    } else if (open_.back().object) {
      open_.back().members.emplace_back(std::move(open_.back().key), std::move(value));
    } else {
      open_.back().list.push_back(std::move(value));
    }
    return true;
  }

  int maxNesting_;
  std::vector<OpenValue> open_;
  Json root_;
};

}  // namespace

Json ParseJsonTree(const std::string& text, int maxNesting) {
  TreeBuilder builder(maxNesting);
  Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/false);
  return builder.Take();
}

}  // namespace host::io
