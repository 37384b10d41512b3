// "AI Cloud Document Suite": a folder plays the user's cloud storage (tolv-host --cloud). A
// cloud document is a file of the native format in it, named by its path inside the folder;
// saving under a name writes "NAME.aic", as the host names its cloud documents.
#include <filesystem>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "AICloudDocument.h"
#include "AIDocumentList.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "io/NativeFormat.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCloudSuiteName = kAICloudDocumentSuite.name;
constexpr std::string_view kCloudPrefix = "/cloud-content/";
constexpr const char* kCloudExtension = ".aic";
constexpr const char* kUntitledName = "Untitled";

// A path inside the storage: relative, normalised, never climbing out of it. Empty when the text
// names no such place.
fs::path InsideCloud(const std::string& text) {
  if (text.find('\0') != std::string::npos) return {};
  fs::path path = fs::path(text).lexically_normal();
  if (path.empty() || path.is_absolute() || path.has_root_name()) return {};
  for (const fs::path& part : path) {
    if (part == "..") return {};
  }
  return path;
}

// The storage path that cloud information names.
fs::path CloudPathOfInfo(const std::string& info) {
  const nlohmann::json parsed = nlohmann::json::parse(info, nullptr, false);
  if (!parsed.is_object() || !parsed.contains("path") || !parsed["path"].is_string()) return {};
  const std::string path = parsed["path"].get<std::string>();
  if (!path.starts_with(kCloudPrefix)) return {};
  return InsideCloud(path.substr(kCloudPrefix.size()));
}

DocumentObject* CloudDocument(const fs::path& inside) {
  for (const auto& document : App().documents.All()) {
    if (document->cloudPath == inside.generic_string()) return document.get();
  }
  return nullptr;
}

// Writes the document to its place in the storage; it is then that cloud document, saved.
AIErr WriteToCloud(DocumentObject& document, const fs::path& inside) {
  const fs::path file = fs::path(*App().world.cloudFolder) / inside;
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (error) return kCantHappenErr;
  try {
    io::SaveDocument(document, file.string());
  } catch (const std::runtime_error&) {
    return kCantHappenErr;
  }
  document.filePath = fs::absolute(file).lexically_normal().string();
  document.cloudPath = inside.generic_string();
  document.modified = false;
  return kNoErr;
}

// Calls that need the storage fail while the user has none.
AIErr Begin(const char* function) {
  if (AIErr err = Fault(kCloudSuiteName, function)) return err;
  return App().world.cloudFolder ? kNoErr : kNoCloudErr;
}

AIErr GetCloudInfo(AIDocumentHandle document, ai::UnicodeString* info) {
  if (AIErr err = Begin("GetCloudInfo")) return err;
  DocumentObject* found = document ? LiveDocument(document) : CurrentDocument();
  if (found == nullptr) return document ? kInvalidHandleErr : kNoDocumentErr;
  if (info == nullptr) return kBadParameterErr;
  if (found->cloudPath.empty()) return kNotFoundErr;
  *info = ai::UnicodeString(nlohmann::json{{"path", std::string(kCloudPrefix) + found->cloudPath}}.dump());
  return kNoErr;
}

AIErr OpenCloudDocument(const ai::UnicodeString* info, AIDocumentHandle* document) {
  if (AIErr err = Begin("OpenCloudDocument")) return err;
  if (info == nullptr) return kBadParameterErr;
  const fs::path inside = CloudPathOfInfo(info->as_UTF8());
  if (inside.empty()) return kBadParameterErr;
  DocumentObject* opened = CloudDocument(inside);
  if (opened != nullptr) {
    App().documents.MakeCurrent(*opened);
  } else {
    const fs::path file = fs::path(*App().world.cloudFolder) / inside;
    if (!fs::is_regular_file(file)) return kNotFoundErr;
    try {
      opened = &OpenDocument(file.string());
    } catch (const std::runtime_error&) {
      return kCantOpenErr;
    }
    opened->cloudPath = inside.generic_string();
  }
  if (document != nullptr) *document = opened;
  return kNoErr;
}

AIErr SaveCloudDocument() {
  if (AIErr err = Begin("SaveCloudDocument")) return err;
  DocumentObject* current = CurrentDocument();
  if (current == nullptr) return kNoDocumentErr;
  if (current->cloudPath.empty()) return kNotFoundErr;
  return WriteToCloud(*current, current->cloudPath);
}

// Leading separators are dropped: the name is a path inside the storage.
AIErr SaveToCloud(const ai::UnicodeString* name) {
  if (AIErr err = Begin("SaveToCloud")) return err;
  DocumentObject* current = CurrentDocument();
  if (current == nullptr) return kNoDocumentErr;
  if (name == nullptr) return kBadParameterErr;
  std::string text = name->as_UTF8();
  text.erase(0, text.find_first_not_of('/'));
  if (text.empty()) text = current->filePath.empty() ? kUntitledName : fs::path(current->filePath).stem().string();
  const fs::path inside = InsideCloud(text + kCloudExtension);
  if (inside.empty()) return kBadParameterErr;
  return WriteToCloud(*current, inside);
}

const AICloudDocumentSuite kCloudDocumentSuite = {GetCloudInfo, OpenCloudDocument, SaveCloudDocument, SaveToCloud};

}  // namespace

void RegisterCloudDocumentSuites(SuiteRegistry& registry) {
  registry.Register(kAICloudDocumentSuite, &kCloudDocumentSuite);
}

}  // namespace host
