#pragma once
#include "System.h"

namespace zelvo {

// The tools' system on Linux: alerts on standard output and input, helpers through posix_spawn,
// the running applications listed in the file named by ZELVO_RUNNING_APPS, the package opened by
// ZELVO_OPEN_COMMAND (xdg-open), the administrator run through ZELVO_ADMIN_RUNNER (pkexec), and no
// service manager.
class LinuxSystem final : public System {
 public:
  std::size_t showAlert(const Alert& alert) override;
  HelperOutput runHelper(const std::string& executable, const std::vector<std::string>& arguments) override;
  std::vector<std::string> runningApplicationIdentifiers() override;
  bool openPackage(const std::string& path) override;
  AdministratorRun runAsAdministrator(const std::string& helperPath) override;
  CleanupService* cleanupService() override { return nullptr; }
  void waitOneSecond() override;
  bool isExecutableFile(const std::string& path) override;
  bool fileExists(const std::string& path) override;
};

}  // namespace zelvo
