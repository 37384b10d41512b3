/*
 * Derives a tool's folders from its path alone, without touching the disk: /a/Contents/MacOS/tool
 * gives /a/Contents/MacOS and /a/Contents/Resources.
 */
#include "ToolBundle.h"

#include <filesystem>

namespace zelvo {

ToolBundle ToolBundle::FromExecutable(const std::string& executablePath) {
  const std::filesystem::path macOSFolder = std::filesystem::path(executablePath).parent_path();
  const std::filesystem::path resources = (macOSFolder.parent_path() / "Resources").lexically_normal();
  return {macOSFolder.string(), resources.string()};
}

}  // namespace zelvo
