// What tolv-host prints on standard output (replies, events, a scenario's lines, the usage): while
// a StandardOutput lives, std::cout writes into a buffer of its own, sent to descriptor 1 in whole
// pieces when it fills, when std::cout is flushed (before an output is opened, and before anything
// goes to standard error, which is tied to it) and at the end; line by line on a terminal. A write
// that fails (a closed descriptor, a full device, a reader gone) is known with its reason, and
// nothing is written after it.
#pragma once

#include <streambuf>
#include <string>
#include <vector>

namespace host {

class StandardOutput final : public std::streambuf {
 public:
  // Takes std::cout's place of writing; gives it back when it goes.
  StandardOutput();
  ~StandardOutput() override;
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  // Empty while everything printed was written; else why the first piece that failed could not be.
  std::string Failure() const;

 protected:
  int_type overflow(int_type character) override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int sync() override;

 private:
  // Sends what the buffer holds; false once a write failed.
  bool Send();
  void Write(const char* bytes, size_t count);

  std::streambuf* replaced_;
  std::vector<char> buffer_;
  bool byLine_;
  int error_ = 0;
};

}  // namespace host
