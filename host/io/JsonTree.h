// Parses JSON text into a tree whose objects keep their keys in the order of the text, as the
// native format's reader needs it. The tree is built as the text streams by: each member is moved
// into place once its object is complete, so that no value is copied however large it is.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <utility>
#include <vector>

#include "CheckedJson.h"

namespace host::io {

// Refuses a list or an object opening `depth` levels deep (0 for the outermost value) where at most
// `maxNesting` levels may nest: FormatError("document: nested deeper than N levels").
void CheckNesting(std::size_t depth, int maxNesting);

// Builds one value from the JSON library's streaming events: the whole text, or one value inside
// it that sits `outerDepth` levels deep. The items of every open list and the members of every
// open object wait on two stacks shared by all levels; when a list or an object closes, its items
// are moved off the stack into a value sized once. So no value is copied however large it is, and
// the stacks keep their room from one value to the next.
class JsonTreeBuilder {
 public:
  explicit JsonTreeBuilder(int maxNesting) : maxNesting_(maxNesting) {}

  // Starts the next value, `outerDepth` levels deep in the text.
  void Start(std::size_t outerDepth) { outerDepth_ = outerDepth; }
  // Whether a list or an object of the value is still open.
  bool Building() const { return !open_.empty(); }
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

  bool Begin(bool object);
  bool Put(Json value);
  bool CloseList();
  bool CloseObject();
  bool Add(Json value);

  int maxNesting_;
  std::size_t outerDepth_ = 0;
  std::vector<OpenValue> open_;
  std::vector<Json> items_;                            // of the open lists, innermost last
  std::vector<std::pair<std::string, Json>> members_;  // of the open objects, in the text's order
  std::string key_;                                    // the key of the innermost object's next member
  Json root_;
};

// Puts a member into an object as the JSON library's own tree does: a repeated key keeps its
// first place and takes its last value.
void PutMember(Json& object, std::string key, Json value);

// Parses strictly: one JSON value, no comments. Lists and objects may nest `maxNesting` levels
// deep; deeper text is refused with FormatError("document: nested deeper than N levels") before
// the tree goes deeper. Text that is not JSON throws the JSON library's parse error.
Json ParseJsonTree(const std::string& text, int maxNesting);
// The same from a stream, read as the tree is built: the whole text is never held at once.
Json ParseJsonTree(std::istream& input, int maxNesting);

}  // namespace host::io
