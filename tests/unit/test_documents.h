// Documents for tests, written in the native format.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>
#include <system_error>

#include "io/NativeFormat.h"
#include "runtime/Application.h"

// Opens the layers (a JSON list) and any further document keys as the current document.
inline DocumentObject& OpenTestDocument(const std::string& layers, const std::string& more = "") {
  const std::string text = R"({"format": "tolv-document", "version": 1, "layers": )" + layers + more + "}";
  return host::App().documents.Adopt(host::io::ReadDocument(text, "test.json"));
}

// Opens the document text as a swatch library, which takes its name from the file's: the file is
// written under that name in a folder of the test's own, read, and removed with the folder.
inline SwatchLibraryObject& OpenTestSwatchLibrary(const std::string& fileName, const std::string& text) {
  namespace fs = std::filesystem;
  struct RemovedAtEnd {
    fs::path folder;
    ~RemovedAtEnd() {
      std::error_code ignored;
      fs::remove_all(folder, ignored);
    }
  } const removed{fs::temp_directory_path() / ("tolv-library-" + std::to_string(::getpid()))};
  fs::create_directories(removed.folder);
  std::ofstream(removed.folder / fileName) << text;
  return host::OpenSwatchLibrary((removed.folder / fileName).string());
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
