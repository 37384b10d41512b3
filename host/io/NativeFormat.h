// The native document format: a document as JSON text, read and written losslessly. The format
// is described in docs/document-format.md.
#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/Document.h"

namespace host::io {

inline constexpr const char* kFormatName = "tolv-document";
inline constexpr int kFormatVersion = 1;
// Lists and objects nest at most this deep in a document's text. A document within the nesting
// limits of model/Nesting.h nests less deep: two levels of text for each level there (a group and
// its "children"), and at most a few more inside an object.
inline constexpr int kMaxDocumentNesting = 512;

// Builds a document from the text. A broken document, or one of another format or version, is
// refused with a std::runtime_error whose message names the source, the place and the fault,
// e.g. "doc.json: layer 2, art 5: unknown type \"circle\"".
std::unique_ptr<DocumentObject> ReadDocument(const std::string& text, const std::string& sourceName);
// The same from a stream, read as the document is built.
std::unique_ptr<DocumentObject> ReadDocument(std::istream& input, const std::string& sourceName);
// Every field in a fixed order: writing the same document twice gives the same text.
std::string WriteDocument(const DocumentObject& document);
// The same text handed to `sink` in pieces as it is written: never held whole.
void WriteDocument(const DocumentObject& document, const std::function<void(std::string_view)>& sink);

// Reads the file as a document whose file path is the file's absolute path; throws as
// ReadDocument, or when the file cannot be read.
std::unique_ptr<DocumentObject> ReadDocumentFile(const std::string& path);
// Writes the document to the file as its text is made, atomically (AtomicFile.h): a failed save
// leaves the old file as it was. The document's own path and modified flag stay as they are.
void SaveDocument(const DocumentObject& document, const std::string& path);

// A fixture's "tags" of one art object (JSON text), kept until tolv-host applies them through
// the plug-in. They are saved back as they came while they are pending.
struct PendingTags {
  ArtObject* art;
  std::string tags;
};
std::vector<PendingTags> FindPendingTags(DocumentObject& document);
void ClearPendingTags(DocumentObject& document);

}  // namespace host::io
