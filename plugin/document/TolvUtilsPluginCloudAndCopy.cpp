// The openCloudFile, saveCloudFile and copyFile requests.
#include <filesystem>

#include <nlohmann/json.hpp>

#include "AICloudDocument.h"
#include "AIDocument.h"
#include "DocumentFiles.h"
#include "FileHelpers.h"
#include "FolderCopy.h"
#include "base/RequestKeys.h"
#include "base/TolvUtilsPlugin.h"

using nlohmann::json;

namespace {

// The name a document goes into the cloud under: the text without the extension of its last
// component (a name that starts with its only dot keeps it).
std::string WithoutExtension(const std::string& text) {
  return std::filesystem::path(text).replace_extension().string();
}

AIErr SaveToCloudQuietly(const std::string& name) {
  const InteractionOff quiet;
  const ai::UnicodeString cloudName(name);
  return sAICloudDocument->SaveToCloud(&cloudName);
}

// Saves the current document, which has no name of the request's: a cloud document where it
// is, a local one under its file's path, a new one under the host's name for it.
AIErr SaveCurrentToCloud(AIDocumentHandle document) {
  ai::UnicodeString info;
  if (sAICloudDocument->GetCloudInfo(document, &info) == kNoErr) {
    const InteractionOff quiet;
    return sAICloudDocument->SaveCloudDocument();
  }
  ai::UnicodeString localPath;
  if (sAIDocument->GetDocumentFilePath(document, &localPath) != kNoErr || localPath.empty())
    return SaveToCloudQuietly("");
  return SaveToCloudQuietly(WithoutExtension(localPath.as_UTF8()));
}

}  // namespace

Reply TolvUtilsPlugin::OpenCloudFile(const Request& request) {
  const json& parsed = ParseRequest(request);
  json reply = StartReply(parsed, "openCloudFile");
  const std::string filePath = ReadPresent<std::string>(parsed, "filePath", "");
  if (filePath.empty()) {
    reply["error"] = "No file path";
    return DumpReply(reply);
  }
  AIDocumentHandle document = nullptr;
  const AIErr opened = OpenCloudDocumentQuietly(filePath, document);
  if (opened != kNoErr || document == nullptr) reply["error"] = "Can't open a file";
  return DumpReply(reply);
}

Reply TolvUtilsPlugin::SaveCloudFile(const Request& request) {
  const json& parsed = ParseRequest(request);
  json reply = StartReply(parsed, "saveCloudFile");
  const std::string filePath = ReadPresent<std::string>(parsed, "filePath", "");
  AIDocumentHandle document = nullptr;
  if (sAIDocument->GetDocument(&document) != kNoErr || document == nullptr) {
    reply["error"] = "No current document";
    return DumpReply(reply);
  }
  const AIErr saved = filePath.empty() ? SaveCurrentToCloud(document) : SaveToCloudQuietly(WithoutExtension(filePath));
  if (saved != kNoErr) reply["error"] = "Can't save a cloud document";
  return DumpReply(reply);
}

Reply TolvUtilsPlugin::Copy_File(const Request& request) {
  const json& parsed = ParseRequest(request);
  json reply = StartReply(parsed, "copyFile");
  reply["copySuccessful"] = false;
  std::string source;
  std::string destination;
  SafeReadFromJSON(parsed, "source", source);
  SafeReadFromJSON(parsed, "destination", destination);
  if (destination.empty()) {
    reply["error"] = "No destination path";
    return DumpReply(reply);
  }
  if (source.empty() && !GetCurDocLocalFile(source)) {
    reply["error"] = "No source path";
    return DumpReply(reply);
  }
  UserPathToAbsPath(source, source);
  UserPathToAbsPath(destination, destination);
  // Walked once: the copy goes into the very folder its walk checked.
  const FolderAndName target = FindCopyTarget(source, destination);
  if (source == destination || IsCopySource(source, target)) reply["error"] = "Source and destination are the same";
  else if (!CopyFileOrFolder(source, target)) reply["error"] = "Can't copy a file";
  else reply["copySuccessful"] = true;
  return DumpReply(reply);
}
