// What reading a native-format text comes to, on either of the reader's roads: the document
// written back, or the refusal. A string or a stream that can go back to its start is read as it
// streams; a stream that cannot is read as one whole tree.
#pragma once

#include <istream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <utility>

#include "io/NativeFormat.h"

template <typename Read>
std::string ReadingOutcome(Read read) {
  try {
    return host::io::WriteDocument(*read());
  } catch (const std::runtime_error& error) {
    return std::string("refused: ") + error.what();
  }
}

// The text as a stream that cannot seek.
class OneWayBuffer : public std::streambuf {
 public:
  explicit OneWayBuffer(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 private:
  std::string text_;
};

inline std::string WholeTreeOutcome(const std::string& text, const std::string& sourceName) {
  OneWayBuffer buffer(text);
  std::istream stream(&buffer);
  return ReadingOutcome([&] { return host::io::ReadDocument(stream, sourceName); });
}
