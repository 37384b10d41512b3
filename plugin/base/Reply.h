// What an operation answers: the JSON text every road sends. A reply written from its JSON
// (DumpReply) also tells whether it reports an error or a warning, so that a batch takes it in as
// it stands, without reading it again.
#pragma once

#include <optional>
#include <string>
#include <utility>

struct Reply {
  // Whether the reply's top-level object holds "error", "warning".
  struct Reports {
    bool error = false;
    bool warning = false;
  };

  // A reply that came as text: what it reports is known only once it is read.
  Reply(std::string text) : text(std::move(text)) {}
  Reply(std::string text, Reports reports) : text(std::move(text)), reports(reports) {}

  std::string text;
  std::optional<Reports> reports;
};
