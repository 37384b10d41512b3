#include "StandardOutput.h"

#include <unistd.h>

#include <cstring>
#include <iostream>
#include <string_view>

#include "io/OutputFile.h"

namespace host {
namespace {

// A pipe's capacity: a reader of a pipe gets each piece in one read, and a long scenario's lines
// go out in few writes.
constexpr size_t kBufferBytes = size_t{64} * 1024;

}  // namespace

StandardOutput::StandardOutput()
    : replaced_(std::cout.rdbuf(this)), buffer_(kBufferBytes), byLine_(::isatty(STDOUT_FILENO) == 1) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

StandardOutput::~StandardOutput() {
  Send();
  std::cout.rdbuf(replaced_);
}

std::string StandardOutput::Failure() const { return error_ == 0 ? "" : std::strerror(error_); }

bool StandardOutput::Send() {
  const std::string_view held(pbase(), static_cast<size_t>(pptr() - pbase()));
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  if (error_ == 0) error_ = io::WriteWhole(STDOUT_FILENO, held);
  return error_ == 0;
}

StandardOutput::int_type StandardOutput::overflow(int_type character) {
  if (!Send()) return traits_type::eof();
  if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(character);
  const char byte = traits_type::to_char_type(character);
  Write(&byte, 1);
  return error_ == 0 ? character : traits_type::eof();
}

std::streamsize StandardOutput::xsputn(const char* bytes, std::streamsize count) {
  Write(bytes, static_cast<size_t>(count));
  return error_ == 0 ? count : 0;
}

int StandardOutput::sync() { return Send() ? 0 : -1; }

// Into the buffer; a piece larger than the room left goes out whole, after what the buffer held.
void StandardOutput::Write(const char* bytes, size_t count) {
  if (error_ != 0) return;
  if (count > static_cast<size_t>(epptr() - pptr())) {
    if (!Send()) return;
    if (count >= buffer_.size()) {
      error_ = io::WriteWhole(STDOUT_FILENO, std::string_view(bytes, count));
      return;
    }
  }
  std::memcpy(pptr(), bytes, count);
  pbump(static_cast<int>(count));
  if (byLine_ && std::memchr(bytes, '\n', count) != nullptr) Send();
}

}  // namespace host
