// A request as it reaches an operation: the JSON text of a script message or panel event, or an
// item of a batch, already parsed with the batch. The text roads pass their text as it came; a
// batch item reaches ParseRequest without being written out as text and read again.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

class Request {
 public:
  // A request refers to the text or JSON it is made from: it lives only for the call it is passed to.
  Request(const std::string& text) : text_(&text) {}
  Request(const char* text) : owned_(text), text_(&owned_) {}
  explicit Request(const nlohmann::json& parsed) : parsed_(&parsed) {}
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;

  // The parsed request, or null for a request that came as text.
  const nlohmann::json* Parsed() const { return parsed_; }
  // The text of a request that came as text, or null for a parsed one.
  const std::string* Text() const { return text_; }

 private:
  friend const nlohmann::json& ParseRequest(const Request& request);

  std::string owned_;
  const std::string* text_ = nullptr;
  const nlohmann::json* parsed_ = nullptr;
  // The parse of the text, kept from the first ParseRequest for the rest of the call.
  mutable std::optional<nlohmann::json> textParsed_;
};
