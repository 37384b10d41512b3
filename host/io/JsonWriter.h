// Writes JSON text straight into a string, in the native format's layout: objects and lists one
// item a line, indented two spaces a level; lists of plain values on one line ("[0.0,1.0]"), and
// lists and objects begun as one line with all they hold ("[[0.0,1.0],[2.0,3.0]]").
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace host::io {

class JsonWriter {
 public:
  // Takes the text in pieces as it is written.
  using Sink = std::function<void(std::string_view)>;

  // Lists and objects may nest `maxNesting` deep: one more throws std::runtime_error.
  explicit JsonWriter(int maxNesting) : maxNesting_(maxNesting) {}
  // The text goes to `sink` a chunk at a time, never held whole.
  JsonWriter(Sink sink, int maxNesting) : sink_(std::move(sink)), maxNesting_(maxNesting) {}

  void BeginObject();
  // An object written on one line, whatever it holds.
  void BeginOneLineObject();
  void EndObject();
  void BeginList();
  // A list written on one line, whatever it holds.
  void BeginOneLineList();
  void EndList();
  // Names the next member of the object being written.
  void Key(std::string_view key);

  void Text(std::string_view text);
  // Reals always show as reals ("1.0"), so that they read back as reals. A real that is not
  // finite throws std::runtime_error.
  void Real(double value);
  void Integer(int64_t value);
  void Boolean(bool value);
  void Reals(std::initializer_list<double> values);  // on one line
  void Reals(const std::vector<double>& values);
  void Integers(std::initializer_list<int64_t> values);        // on one line
  void Texts(std::initializer_list<std::string_view> values);  // on one line
  // JSON text written as it is (compact JSON kept verbatim in the model).
  void Verbatim(std::string_view json);

  // Makes room for this many bytes of text, so that the text is written without being moved; a
  // writer with a sink holds no more than a chunk.
  void Reserve(size_t bytes) { out_.reserve(sink_ ? kChunkBytes + 4096 : bytes); }
  // Ends the text: the whole of it, or nothing once the rest went to the sink.
  std::string Take();

 private:
  static constexpr size_t kChunkBytes = size_t{64} * 1024;

  void BeginItem();
  void Open(char bracket, bool oneLine);
  void Close(char bracket);
  void Escaped(std::string_view text);
  void Number(double value);

  struct Level {
    bool empty = true;
    bool oneLine = false;
  };
  Sink sink_;
  std::string out_;
  std::vector<Level> levels_;
  size_t maxNesting_;
  bool afterKey_ = false;
};

}  // namespace host::io
