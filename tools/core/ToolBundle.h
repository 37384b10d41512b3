#pragma once
// Where a tool finds what ships with it: laid out as an application bundle, the tool runs from
// Contents/MacOS (the administrator cleanup helper beside it) and the helpers and the package lie
// in Contents/Resources.
#include <string>

namespace zelvo {

struct ToolBundle {
  std::string executableFolder;
  std::string resourcesFolder;

  static ToolBundle FromExecutable(const std::string& executablePath);

  std::string resource(const std::string& name) const { return resourcesFolder + "/" + name; }
  std::string besideExecutable(const std::string& name) const { return executableFolder + "/" + name; }
};

// The names of what the tools use from their bundles.
inline constexpr const char* kLegacyDetectionTool = "legacy-admin-cleanup";
inline constexpr const char* kValidationTool = "additional-plugins";
inline constexpr const char* kCurrentUserCleanupTool = "cleanup";
inline constexpr const char* kAdministratorCleanupHelper = "Zelvo Legacy Cleanup Helper";
inline constexpr const char* kInstallerPackage = "Zelvo.pkg";

}  // namespace zelvo
