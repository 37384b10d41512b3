#include "StandardOutput.h"

#include <unistd.h>

#include <cstring>
#include <iostream>
#include <string_view>

#include "io/OutputFile.h"

namespace host {

StandardOutput::StandardOutput() : replaced_(std::cout.rdbuf(this)) {}

StandardOutput::~StandardOutput() { std::cout.rdbuf(replaced_); }

std::string StandardOutput::Failure() const { return error_ == 0 ? "" : std::strerror(error_); }

StandardOutput::int_type StandardOutput::overflow(int_type character) {
  if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(character);
  const char byte = traits_type::to_char_type(character);
  return xsputn(&byte, 1) == 1 ? character : traits_type::eof();
}

std::streamsize StandardOutput::xsputn(const char* bytes, std::streamsize count) {
  if (error_ == 0) error_ = io::WriteWhole(STDOUT_FILENO, std::string_view(bytes, static_cast<size_t>(count)));
  return error_ == 0 ? count : 0;
}

}  // namespace host
