// What an operation throws for request input it can't use that the JSON library doesn't catch
// itself (an unknown name where a name of a fixed list is needed); answered like a request
// that can't be read.
#pragma once

#include <stdexcept>

class BadInput : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A number beyond the range of the integer a key is read into. It is refused wherever it stands,
// also by readers that take a value of another type as absent: never wrapped, never dropped.
class IntegerOutOfRange : public BadInput {
 public:
  IntegerOutOfRange() : BadInput("a number beyond the range of its integer") {}
};
