// What tolv-host prints on standard output (replies, events, a scenario's lines, the usage): while
// a StandardOutput lives, std::cout writes each piece straight into descriptor 1, so that a write
// that fails (a closed descriptor, a full device) is known with its reason, and nothing printed
// waits in a buffer when a signal ends the run.
#pragma once

#include <streambuf>
#include <string>

namespace host {

class StandardOutput final : public std::streambuf {
 public:
  // Takes std::cout's place of writing; gives it back when it goes.
  StandardOutput();
  ~StandardOutput() override;
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  // Empty while everything printed was written; else why the first piece that failed could not be.
  // Nothing is written after it.
  std::string Failure() const;

 protected:
  int_type overflow(int_type character) override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;

 private:
  std::streambuf* replaced_;
  int error_ = 0;
};

}  // namespace host
