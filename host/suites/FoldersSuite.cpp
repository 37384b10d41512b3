// "AI Folders Suite": the folders the host keeps files of its own in; the stand-in keeps one,
// its arrowhead presets (World::PresetsFolder).
#include <filesystem>
#include <system_error>

#include "AIFolders.h"
#include "HostSuites.h"
#include "runtime/Application.h"

namespace host {
namespace {

namespace fs = std::filesystem;

AIErr FindFolder(int32_t kind, bool create, ai::UnicodeString* folder) {
  if (AIErr err = Fault(kAIFoldersSuite.name, "FindFolder")) return err;
  if (kind != kAIArrowheadPresetsFolder || folder == nullptr) return kBadParameterErr;
  std::error_code error;
  const fs::path path = fs::absolute(App().world.PresetsFolder(), error).lexically_normal();
  if (error) return kCantHappenErr;
  if (!fs::is_directory(path, error)) {
    if (!create) return kNotFoundErr;
    if (!fs::create_directories(path, error) || error) return kCantHappenErr;
  }
  *folder = ai::UnicodeString(path.string());
  return kNoErr;
}

const AIFoldersSuite kFoldersSuite = {FindFolder};

}  // namespace

void RegisterFoldersSuites(SuiteRegistry& registry) { registry.Register(kAIFoldersSuite, &kFoldersSuite); }

}  // namespace host
