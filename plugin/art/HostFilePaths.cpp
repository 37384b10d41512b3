#include "HostFilePaths.h"

#include "UnicodeText.h"

namespace {

// The text is a path of the platform's own form; links in it are kept as they are written.
constexpr bool kNativePath = true;
constexpr bool kKeepLinks = false;
// Exists asks about the link's target, so a dangling link is no file.
constexpr bool kFollowLinks = true;

}  // namespace

bool MakeAIFilePath(const std::string& utf8Path, ai::FilePath& out) {
  if (ToUtf32(utf8Path).size() < 2) return false;
  const ai::UnicodeString given(utf8Path);
  const ai::UnicodeString lower = ai::UnicodeString(given).tolower();
  const ai::UnicodeString upper = ai::UnicodeString(given).toupper();
  for (const ai::UnicodeString* text : {&given, &lower, &upper}) {
    ai::FilePath path(*text, kNativePath, kKeepLinks);
    if (!path.Exists(kFollowLinks)) continue;
    out = path;
    return true;
  }
  return false;
}
