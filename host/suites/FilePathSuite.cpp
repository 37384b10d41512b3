// "AI File Path Suite": paths of the real file system through std::filesystem.
#include <filesystem>
#include <system_error>

#include "AIFilePath.h"
#include "HostSuites.h"
#include "runtime/SuiteRegistry.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFilePathSuiteName = kAIFilePathSuite.name;

fs::path PathOf(const ai::UnicodeString& text) { return fs::path(text.as_UTF8()); }

ai::UnicodeString TextOf(const fs::path& path) { return ai::UnicodeString(path.string()); }

// Only native paths are taken: a false native is refused just like empty text. *fullPath is
// written only when every step has succeeded.
AIErr MakeFullPath(const ai::UnicodeString* text, bool native, bool resolveLinks, ai::UnicodeString* fullPath) {
  if (AIErr err = Fault(kFilePathSuiteName, "MakeFullPath")) return err;
  if (text == nullptr || fullPath == nullptr || text->empty() || !native) return kBadParameterErr;
  std::error_code error;
  // A relative path is completed from the process's working directory. The dots are then removed
  // by text alone, before any link is looked up: /a/./b/../c becomes /a/c.
  fs::path full = fs::absolute(PathOf(*text), error).lexically_normal();
  // The weak form accepts a path whose last parts don't exist yet, so a file still to be created
  // can be named. It is skipped after a failure so that it can't overwrite the first error.
  if (!error && resolveLinks) full = fs::weakly_canonical(full, error);
  if (error) return kCantHappenErr;
  *fullPath = TextOf(full);
  return kNoErr;
}

// A missing file is an answer, not an error: the call returns kNoErr with *exists false and leaves
// isFile and longPath untouched. Both of these may be null.
AIErr Exists(const ai::UnicodeString* fullPath, bool resolveLinks, bool* exists, ai::UnicodeString* longPath,
             bool* isFile) {
  if (AIErr err = Fault(kFilePathSuiteName, "Exists")) return err;
  if (fullPath == nullptr || exists == nullptr) return kBadParameterErr;
  const fs::path path = PathOf(*fullPath);
  std::error_code error;
  // Without resolveLinks the link itself is looked at, so a link whose target is gone exists; with
  // it, the same link doesn't. When the status can't be found out at all, the path counts as not
  // existing.
  const fs::file_status status = resolveLinks ? fs::status(path, error) : fs::symlink_status(path, error);
  *exists = fs::exists(status);
  if (!*exists) return kNoErr;
  // Anything but a directory counts as a file, which includes an unresolved link that points to a
  // directory.
  if (isFile != nullptr) *isFile = !fs::is_directory(status);
  if (longPath == nullptr) return kNoErr;
  // Links are followed for the long path whatever resolveLinks says; if that fails, the path is
  // handed back as it was given.
  const fs::path resolved = fs::weakly_canonical(path, error);
  *longPath = TextOf(error ? path : resolved);
  return kNoErr;
}

// Only the last extension is dropped: /a/b.tar.gz gives b.tar. A name such as .profile counts as
// all stem and comes back whole.
AIErr GetFileNameNoExt(const ai::UnicodeString* fullPath, ai::UnicodeString* name) {
  if (AIErr err = Fault(kFilePathSuiteName, "GetFileNameNoExt")) return err;
  if (fullPath == nullptr || name == nullptr) return kBadParameterErr;
  *name = TextOf(PathOf(*fullPath).stem());
  return kNoErr;
}

// The name is what follows the last separator, so /a/b/ gives an empty one.
AIErr GetFileName(const ai::UnicodeString* fullPath, ai::UnicodeString* name) {
  if (AIErr err = Fault(kFilePathSuiteName, "GetFileName")) return err;
  if (fullPath == nullptr || name == nullptr) return kBadParameterErr;
  *name = TextOf(PathOf(*fullPath).filename());
  return kNoErr;
}

AIErr GetFileExtension(const ai::UnicodeString* fullPath, ai::UnicodeString* extension) {
  if (AIErr err = Fault(kFilePathSuiteName, "GetFileExtension")) return err;
  if (fullPath == nullptr || extension == nullptr) return kBadParameterErr;
  // The library keeps the dot, so .gz is cut to gz. The empty case needs its own branch because
  // substr(1) throws on an empty string.
  const std::string dotted = PathOf(*fullPath).extension().string();
  *extension = ai::UnicodeString(dotted.empty() ? dotted : dotted.substr(1));
  return kNoErr;
}

// Filled by position; the last three share one signature, so the compiler wouldn't notice if they
// were swapped.
const AIFilePathSuite kFilePathSuite = {MakeFullPath, Exists, GetFileNameNoExt, GetFileName, GetFileExtension};

}  // namespace

void RegisterFilePathSuites(SuiteRegistry& registry) { registry.Register(kAIFilePathSuite, &kFilePathSuite); }

}  // namespace host
