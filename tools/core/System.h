#pragma once
// Everything the tools ask of the operating system. The flows (installer, uninstallers) see only
// this interface; each platform shell implements it, and the tests give fakes.
#include <cstddef>
#include <string>
#include <vector>

namespace zelvo {

// The system's alert styles, in its own numbering.
enum class AlertStyle { Warning = 0, Informational = 1, Critical = 2 };

struct Alert {
  AlertStyle style = AlertStyle::Warning;
  std::string title;
  std::string text;
  std::vector<std::string> buttons;
};

// What one helper run left behind: its exit status and both outputs as raw bytes (the end of each,
// when it was long), or why it could not be started.
struct HelperOutput {
  bool started = false;
  std::string launchError;  // the system's description; may be empty
  int status = -1;
  std::string standardOutput;
  std::string standardError;
  bool timedOut = false;  // stopped at the time limit
};

struct AdministratorRun {
  bool succeeded = false;
  std::string errorMessage;  // the system's words for a failed run; may be empty
};

// The launch daemon that removes the legacy copy, registered through the service manager.
class CleanupService {
 public:
  static constexpr int kApprovalNeeded = 2;

  virtual ~CleanupService() = default;
  // Empty on success, else the system's description of the error.
  virtual std::string registerService() = 0;
  virtual void unregisterService() = 0;
  virtual int status() = 0;
  virtual void openLoginItemsSettings() = 0;
};

class System {
 public:
  virtual ~System() = default;

  // Runs a modal alert and answers the index of the chosen button (0 for the first).
  virtual std::size_t showAlert(const Alert& alert) = 0;
  // Runs a helper to its end, both outputs drained at once so that neither can block it.
  virtual HelperOutput runHelper(const std::string& executable, const std::vector<std::string>& arguments) = 0;
  // The identifiers of the running applications, as the system gives them.
  virtual std::vector<std::string> runningApplicationIdentifiers() = 0;
  virtual bool openPackage(const std::string& path) = 0;
  // Runs the helper with administrator rights and no arguments.
  virtual AdministratorRun runAsAdministrator(const std::string& helperPath) = 0;
  // The cleanup daemon's service, or null on a system without a service manager.
  virtual CleanupService* cleanupService() = 0;
  virtual void waitOneSecond() = 0;
  virtual bool isExecutableFile(const std::string& path) = 0;
  virtual bool fileExists(const std::string& path) = 0;
};

}  // namespace zelvo
