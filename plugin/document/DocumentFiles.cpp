/*
 * Wraps the host's document calls so that opening and writing run without dialogs, and names and
 * closes documents. Opening changes two host-wide settings, the warning options and the
 * interaction level, and puts both back afterwards. Closing finds the document, makes it current,
 * optionally writes it, clears its modified flag and then closes it, stopping at the first step
 * that fails.
 */
#include "DocumentFiles.h"

#include <nlohmann/json.hpp>

#include "AICloudDocument.h"
#include "AIDocument.h"
#include "AIDocumentList.h"
#include "FilePath.h"
#include "UnicodeString.h"
#include "art/DocumentLookup.h"
#include "base/JsonReaders.h"
#include "structure/PreferenceHelpers.h"

namespace {

constexpr std::string_view kCloudPrefix = "/cloud-content/";

// The full path of a document's file when it exists and is a file.
bool ExistingFileOf(AIDocumentHandle document, std::string& path) {
  ai::UnicodeString text;
  if (sAIDocument->GetDocumentFilePath(document, &text) != kNoErr || text.empty()) return false;
  const ai::FilePath file(text, true, false);
  bool isFile = false;
  if (!file.Exists(true, nullptr, &isFile) || !isFile) return false;
  path = file.GetFullPath().as_UTF8();
  return true;
}

// The path in the cloud storage that the cloud information names.
bool CloudPathOf(const ai::UnicodeString& info, std::string& path) {
  const nlohmann::json parsed = nlohmann::json::parse(info.as_UTF8(), nullptr, false);
  if (parsed.is_discarded()) return false;
  std::string cloudPath;
  SafeReadFromJSON(parsed, "path", cloudPath);
  // The prefix has 15 characters, so 16 asks for at least one after it: "/cloud-content/a.ai"
  // gives "a.ai", while the bare prefix is refused.
  if (cloudPath.size() < 16 || !cloudPath.starts_with(kCloudPrefix)) return false;
  path = cloudPath.substr(kCloudPrefix.size());
  return true;
}

}  // namespace

InteractionOff::InteractionOff() {
  // Read before it is changed, so that the destructor has the earlier level to restore. Nested
  // objects work too: the inner one reads and restores "none", the outer one the user's level.
  if (sASUserInteraction->GetInteractionAllowed(&previous_) != kNoErr) previous_ = kASInteractWithAll;
  sASUserInteraction->SetInteractionAllowed(kASInteractWithNone);
}

InteractionOff::~InteractionOff() { sASUserInteraction->SetInteractionAllowed(previous_); }

AIErr OpenWithoutWarnings(const std::function<AIErr()>& open) {
  const OptionsMap previous = RepalceExistingIllustratorOptionsBool(openNoWarningsOptions);
  AIErr result = kNoErr;
  try {
    const InteractionOff quiet;
    result = open();
  } catch (...) {
    // `quiet` has already been destroyed here, so the interaction level is back before the options
    // are, on this path as on the normal one.
    WriteIllustratorOptionsBool(previous);
    throw;
  }
  WriteIllustratorOptionsBool(previous);
  return result;
}

AIErr OpenCloudDocumentQuietly(const std::string& cloudPath, AIDocumentHandle& document) {
  // Built by the JSON library, so that no character of the path can end the text early.
  const ai::UnicodeString info(nlohmann::json{{"path", std::string(kCloudPrefix) + cloudPath}}.dump());
  return OpenWithoutWarnings([&] { return sAICloudDocument->OpenCloudDocument(&info, &document); });
}

bool GetCurDocSpecs(std::string& path, int16_t& colorModel) {
  AIDocumentHandle document = nullptr;
  if (sAIDocument->GetDocument(&document) != kNoErr || document == nullptr) return false;
  ai::UnicodeString info;
  // Having cloud information is what marks a cloud document; its path is then taken from that
  // information and no file on disk is looked for.
  const bool inCloud = sAICloudDocument->GetCloudInfo(document, &info) == kNoErr;
  if (inCloud ? !CloudPathOf(info, path) : !ExistingFileOf(document, path)) return false;
  colorModel = -1;
  return sAIDocument->GetDocumentColorModel(&colorModel) == kNoErr;
}

bool GetCurDocLocalFile(std::string& path) {
  AIDocumentHandle document = nullptr;
  if (sAIDocument->GetDocument(&document) != kNoErr || document == nullptr) return false;
  ai::UnicodeString info;
  return sAICloudDocument->GetCloudInfo(document, &info) != kNoErr && ExistingFileOf(document, path);
}

std::optional<int16_t> ColorModelOfWord(const std::string& word) {
  if (word == "RGB" || word == "rgb") return kDocRGBColor;
  if (word == "CMYK" || word == "cmyk") return kDocCMYKColor;
  return std::nullopt;
}

bool CloseDocumentHandle(AIDocumentHandle document) {
  // The host may keep a document open through a close call; a few more calls close it, and a
  // bound keeps a host that never lets go from holding the request for ever.
  constexpr int kCloseTries = 3;
  for (int tries = 0; tries < kCloseTries; ++tries) {
    if (sAIDocumentList->Close(document) != kNoErr) return false;
    ai::UnicodeString stillThere;
    // A document whose path can't be read any more is taken as closed; one that still answers gets
    // another close call.
    if (sAIDocument->GetDocumentFilePath(document, &stillThere) != kNoErr) return true;
  }
  return false;
}

AIErr WriteDocumentQuietly(const std::string& path) {
  const InteractionOff quiet;
  const ai::UnicodeString target(path);
  return sAIDocument->WriteDocument(&target, kAnyFormatWriter, false);
}

bool CloseCurrentDocument(const std::string& path, std::string& filePath, bool save) {
  AIDocumentHandle document = nullptr;
  if (path.empty()) sAIDocument->GetDocument(&document);
  else document = GetDocument(-1, path);
  // The write and the modified flag below take no document handle and act on the current document,
  // so this one must be made current first.
  if (document == nullptr || sAIDocumentList->Activate(document, true) != kNoErr) return false;
  ai::UnicodeString file;
  if (sAIDocument->GetDocumentFilePath(document, &file) != kNoErr) return false;
  filePath = file.as_UTF8();
  if (save && WriteDocumentQuietly(filePath) != kNoErr) return false;
  // Cleared even when nothing was saved, so changes made since the last save are dropped without
  // being written.
  if (sAIDocument->SetDocumentModified(false) != kNoErr) return false;
  return CloseDocumentHandle(document);
}
