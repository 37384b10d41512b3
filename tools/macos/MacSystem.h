#pragma once
#include <memory>

#include "System.h"

namespace zelvo {

class MacCleanupService;

// The tools' system on macOS: modal alerts, tasks whose standard error drains on the utility
// queue, the workspace's running applications and package opening, the AppleScript administrator
// run, and the service manager's app-service class where the system has it.
class MacSystem final : public System {
 public:
  MacSystem();
  ~MacSystem() override;

  std::size_t showAlert(const Alert& alert) override;
  HelperOutput runHelper(const std::string& executable, const std::vector<std::string>& arguments) override;
  std::vector<std::string> runningApplicationIdentifiers() override;
  bool openPackage(const std::string& path) override;
  AdministratorRun runAsAdministrator(const std::string& helperPath) override;
  CleanupService* cleanupService() override;
  void waitOneSecond() override;
  bool isExecutableFile(const std::string& path) override;
  bool fileExists(const std::string& path) override;

 private:
  std::unique_ptr<MacCleanupService> cleanupService_;
};

}  // namespace zelvo
