// The openFile, revert, saveFile and closeDocument requests.
#include <nlohmann/json.hpp>

#include "AIDocument.h"
#include "AIDocumentList.h"
#include "CurDocumentProperties.h"
#include "DocumentFiles.h"
#include "FileHelpers.h"
#include "FilePath.h"
#include "art/DocumentLookup.h"
#include "art/HostFilePaths.h"
#include "base/RequestKeys.h"
#include "base/TextHelpers.h"
#include "base/TolvUtilsPlugin.h"

using nlohmann::json;

namespace {

// Open as stored; the host shows no dialog of its own for the open.
constexpr int16_t kColorModelOfFile = -1;
constexpr int32_t kOpenDialogNone = 0;
constexpr int32_t kRevertDialogStatus = 3;

// The current document's file when it is a saved document of the host's own format.
std::string CurrentNativeFile() {
  std::string path;
  int16_t model = -1;
  // An exception while the document is being read counts as having no file, so the caller sees an
  // empty path instead of a failed request.
  try {
    if (!GetCurDocSpecs(path, model)) return "";
  } catch (const std::exception&) {
    return "";
  }
  // The extension is compared in lower case, so "Poster.AI" passes while a document stored as a
  // PDF gives an empty path.
  return ToLower(StringPathExtension(path)) == "ai" ? path : "";
}

// The host path of an existing file the text names (a folder is none).
bool FindFile(const std::string& path, ai::FilePath& file) {
  // A null character is refused before the conversion, since an interface that takes C strings
  // would end the path there and could name a different file.
  if (path.find('\0') != std::string::npos || !MakeAIFilePath(path, file)) return false;
  bool isFile = false;
  return file.Exists(true, nullptr, &isFile) && isFile;
}

// Merges the current document's properties into the reply. The object test matters because
// merge_patch with a non-object replaces the whole target. In an object patch, a null member
// removes the reply's key of that name and other members overwrite it.
void AddDocumentProperties(json& reply) {
  const json properties = CurDocumentProperties().WriteJson();
  if (properties.is_object()) reply.merge_patch(properties);
}

// One path component: the file name saveFile adds to its folder.
bool IsOneComponent(const std::string& name) {
  // The length 2 is needed to keep the null character in the search set; from the plain literal
  // the string would end after the slash. "a/b", "." and ".." are refused, while "a..b" passes.
  return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

std::string SaveCopy(const std::string& folder, const std::string& name) {
  // A name its volume can't take is refused before any folder is made for it.
  if (!IsOneComponent(name) || !NameFitsItsFolder(folder + "/" + name)) return "Can't save a file";
  ai::FilePath made;
  if (!CreateNewDirectory(folder, made)) return "Can't create output directory";
  // Built from the path of the directory that CreateNewDirectory handed back, not from the folder
  // text of the request.
  const std::string target = AddNameToPath(made.GetFullPath().as_UTF8(), name);
  return WriteDocumentQuietly(target) == kNoErr ? "" : "Can't save a file";
}

std::string SaveInPlace() {
  ai::UnicodeString path;
  // Saving in place needs a file that is still on disk. A document whose file has since been
  // removed gets the error instead of being written anew at the old path.
  if (sAIDocument->GetDocumentFilePath(nullptr, &path) != kNoErr || !FileExists(path.as_UTF8()))
    return "File path not found";
  if (WriteDocumentQuietly(path.as_UTF8()) != kNoErr) return "Can't save a file";
  // The flag is cleared only after the write succeeded, so a failed save leaves the document
  // marked as it was. SaveCopy leaves the flag alone, because the copy went to a path of its own.
  sAIDocument->SetDocumentModified(false);
  return "";
}

// The revert steps after the document was found; an error sentence, or empty.
std::string CloseAndReopen(AIDocumentHandle document) {
  // The path and color model are read while the document is still open, since both are needed
  // after the close. A missing file or an unreadable model therefore ends the revert with the
  // document untouched.
  ai::UnicodeString path;
  bool isFile = false;
  if (sAIDocument->GetDocumentFilePath(document, &path) != kNoErr || path.empty() ||
      !ai::FilePath(path, true, false).Exists(true, nullptr, &isFile) || !isFile)
    return "FilePath not found";
  int16_t model = 0;
  if (sAIDocument->GetDocumentColorModel(&model) != kNoErr) return "Color mode error";
  // Clearing the modified flag first lets the close meet no pending changes; the edits are meant
  // to be dropped in favor of the file on disk.
  if (sAIDocument->SetDocumentModified(false) != kNoErr || !CloseDocumentHandle(document))
    return "Can't close the document";
  // Any model other than RGB reopens as CMYK.
  const int16_t reopenAs = model == kDocRGBColor ? kDocRGBColor : kDocCMYKColor;
  // The old handle must not be used from here on. If this open fails, the document stays closed
  // and the error is reported.
  const AIErr opened = OpenWithoutWarnings([&] {
    AIDocumentHandle reopened = nullptr;
    return sAIDocumentList->Open(&path, reopenAs, kRevertDialogStatus, false, &reopened);
  });
  return opened == kNoErr ? "" : "Can't open the document";
}

}  // namespace

Reply TolvUtilsPlugin::OpenFile(const Request& request) {
  const json& parsed = ParseRequest(request);
  json reply = StartReply(parsed, "openFile");
  std::string path = ReadPresent<std::string>(parsed, "filePath", "");
  const std::string colorMode = ReadPresent<std::string>(parsed, "colorMode", "");
  // Without a filePath the request falls back to the current document's native file. If there is
  // none, the path is still empty here.
  if (path.empty()) path = CurrentNativeFile();
  UserPathToAbsPath(path, path);
  reply["filePath"] = path;
  ai::FilePath file;
  // Looked up before the open documents are searched, because both outcomes need it: an open
  // document whose file is missing on disk is reported with isNew true, and a path that is not
  // open must exist.
  const bool exists = FindFile(path, file);
  if (AIDocumentHandle open = GetDocument(-1, path)) {
    // A document that is already open is brought forward and not opened again. This branch returns
    // before colorMode is applied, so its color model stays as it is.
    sAIDocumentList->Activate(open, true);
    reply["isOpen"] = true;
    reply["isNew"] = !exists;
    AddDocumentProperties(reply);
    return DumpReply(reply);
  }
  if (!exists) {
    reply["error"] = "File path not found";
    return DumpReply(reply);
  }
  reply["isNew"] = false;
  reply["isOpen"] = false;
  const AIErr opened = OpenWithoutWarnings([&] {
    AIDocumentHandle document = nullptr;
    return sAIDocumentList->Open(&file.GetFullPath(), kColorModelOfFile, kOpenDialogNone, false, &document);
  });
  if (opened != kNoErr) {
    reply["error"] = "Can't open a file";
    return DumpReply(reply);
  }
  // By now the file is open, so a failed color change adds an error but does not stop the reply
  // from receiving the document's properties. When the word yields no model, the file's own is
  // kept.
  if (const std::optional<int16_t> model = ColorModelOfWord(colorMode);
      model && sAIDocument->SetDocumentColorModel(*model) != kNoErr)
    reply["error"] = "Can't set a color mode";
  AddDocumentProperties(reply);
  return DumpReply(reply);
}

Reply TolvUtilsPlugin::Revert(const Request& request) {
  json reply = StartReply(ParseRequest(request), "revert");
  AIDocumentHandle document = nullptr;
  // The null test runs only after the lookup succeeded, and CloseAndReopen is reached only with a
  // real handle.
  const std::string error = sAIDocument->GetDocument(&document) != kNoErr || document == nullptr
                                ? "Document not found"
                                : CloseAndReopen(document);
  if (!error.empty()) reply["error"] = error;
  return DumpReply(reply);
}

Reply TolvUtilsPlugin::SaveFile(const Request& request) {
  const json& parsed = ParseRequest(request);
  json reply = StartReply(parsed, "saveFile");
  const std::string outputPath = ReadPresent<std::string>(parsed, "outputPath", "");
  const std::string fileName = ReadPresent<std::string>(parsed, "fileName", "");
  AIDocumentHandle document = nullptr;
  std::string error;
  // A copy needs both outputPath and fileName. With just one of them, say a folder but no name,
  // the request saves in place and ignores the key it was given.
  if (sAIDocument->GetDocument(&document) != kNoErr || document == nullptr) error = "Document not found";
  else if (!outputPath.empty() && !fileName.empty()) error = SaveCopy(outputPath, fileName);
  else error = SaveInPlace();
  if (!error.empty()) reply["error"] = error;
  return DumpReply(reply);
}

Reply TolvUtilsPlugin::CloseDocument(const Request& request) {
  const json& parsed = ParseRequest(request);
  json reply = StartReply(parsed, "closeDocument");
  std::string filePath;
  // Both options start as false, so the destructive choice of deleting the file has to be asked
  // for.
  bool saveChanges = false;
  bool deleteFile = false;
  SafeReadFromJSON(parsed, "filePath", filePath);
  SafeReadFromJSON(parsed, "saveChanges", saveChanges);
  SafeReadFromJSON(parsed, "deleteFile", deleteFile);
  std::string closedFile;
  if (!CloseCurrentDocument(filePath, closedFile, saveChanges)) {
    // The file of a document that is still open is never deleted.
    reply["error"] = "Can't close a document";
    return DumpReply(reply);
  }
  // The path reported by the close is preferred, and the request's filePath serves only when that
  // is empty. A failed deletion is reported although the document is already closed.
  if (deleteFile && !RemoveFile(closedFile.empty() ? filePath : closedFile)) reply["error"] = "Can't delete a file";
  return DumpReply(reply);
}
