// Documents for tests, written in the native format.
#pragma once

#include <string>

#include "io/NativeFormat.h"
#include "runtime/Application.h"

// Opens the layers (a JSON list) and any further document keys as the current document.
inline DocumentObject& OpenTestDocument(const std::string& layers, const std::string& more = "") {
  const std::string text = R"({"format": "tolv-document", "version": 1, "layers": )" + layers + more + "}";
  return host::App().documents.Adopt(host::io::ReadDocument(text, "test.json"));
}
