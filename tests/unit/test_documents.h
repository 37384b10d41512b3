// Documents for tests, written in the native format.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>

#include "io/NativeFormat.h"
#include "runtime/Application.h"

// Opens the layers (a JSON list) and any further document keys as the current document.
inline DocumentObject& OpenTestDocument(const std::string& layers, const std::string& more = "") {
  const std::string text = R"({"format": "tolv-document", "version": 1, "layers": )" + layers + more + "}";
  return host::App().documents.Adopt(host::io::ReadDocument(text, "test.json"));
}

// A document text the reader must refuse, and the start of the message it must give.
struct DocumentRefusal {
  std::string text;
  std::string message;
};

// Reads each text as "doc.json" and expects it refused with its message.
inline void ExpectRefused(std::span<const DocumentRefusal> refusals) {
  for (const DocumentRefusal& refusal : refusals) {
    try {
      host::io::ReadDocument(refusal.text, "doc.json");
      ADD_FAILURE() << "accepted: " << refusal.text;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()).rfind(refusal.message, 0), 0u) << error.what();
    }
  }
}
