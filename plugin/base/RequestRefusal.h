// A request refused as a whole: the request's guard takes back what it changed before the
// refusal, in every document, and answers the refusal's sentence (FailureSentence.h).
#pragma once

#include <stdexcept>

class RequestRefusal : public std::runtime_error {
 public:
  explicit RequestRefusal(const char* sentence) : std::runtime_error(sentence), sentence_(sentence) {}
  // The error sentence of the reply: a text that outlives the exception.
  const char* Sentence() const { return sentence_; }

 private:
  const char* sentence_;
};
