// ai::Error: what the SDK's wrapper classes throw when the host answers an error.
#pragma once

#include <exception>

#include "AITypes.h"

namespace ai {

class Error : public std::exception {
 public:
  explicit Error(AIErr code) : code_(code) {}
  AIErr Code() const { return code_; }
  const char* what() const noexcept override { return "the host answered an error"; }

 private:
  AIErr code_;
};

}  // namespace ai
