// The legacy-copy uninstaller: lists the files of a legacy administrator-installed copy, asks, and
// has them removed with administrator rights, through the cleanup daemon where the system has a
// service manager and through the administrator run where it has none.
#include "AdministratorScript.h"
#include "Alerts.h"
#include "Flows.h"
#include "HelperRun.h"
#include "TextLines.h"

namespace zelvo {
namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kPollingRounds = 60;

const char* const kNotRemovedTitle = "Zelvo could not be completely uninstalled";

struct Detection {
  int status = -1;
  std::string message;
  std::string targets;  // the path lines, when the detection worked

  // What the user is shown when files remain or the detection failed.
  const std::string& remaining() const { return status == 0 ? targets : message; }
  bool foundNothing() const { return status == 0 && targets.empty(); }
};

class LegacyUninstaller {
 public:
  LegacyUninstaller(System& system, const ToolBundle& bundle) : system_(system), bundle_(bundle) {}

  int run() {
    const Detection detection = ZelvoRunDetection();
    if (detection.status != 0) {
      ZelvoShow(system_, "Zelvo uninstaller could not inspect this Mac", detection.message, AlertStyle::Critical);
      return kFailed;
    }
    if (detection.targets.empty()) {
      ZelvoShow(system_, "No legacy Zelvo files were found", "There is nothing for this uninstaller to remove.",
                AlertStyle::Informational);
      return kDone;
    }
    const std::size_t choice =
        Ask(system_, AlertStyle::Warning, "Uninstall the legacy Zelvo copy?",
            "The legacy administrator-installed copy of Zelvo will be removed with administrator rights. These "
            "files will be deleted:\n\n" +
                detection.targets,
            {"Uninstall", "Cancel"});
    if (choice != 0) return kDone;
    if (CleanupService* service = system_.cleanupService()) return removeThroughService(*service);
    return removeAsAdministrator();
  }

 private:
  Detection ZelvoRunDetection() {
    const ZelvoCommandResult run = ZelvoRunTool(system_, bundle_.resource(kLegacyDetectionTool), {"--detect"});
    Detection detection{run.status, run.output, {}};
    if (run.status == 0) detection.targets = ZelvoTargetLines(run.output);
    return detection;
  }

  // The service stays registered after Cancel and after the polling gives up: the user confirmed
  // the removal, and the daemon may still finish it.
  int removeThroughService(CleanupService& service) {
    const std::string registrationError = service.registerService();
    if (!registrationError.empty()) {
      ZelvoShow(system_, "Administrator approval could not be requested", registrationError, AlertStyle::Critical);
      return kFailed;
    }
    const auto approvalNeeded = [&service] {
      if (service.status() != CleanupService::kApprovalNeeded) return false;
      service.openLoginItemsSettings();
      return true;
    };
    const bool approved = AskWhile(system_, approvalNeeded, AlertStyle::Warning, "Approve Zelvo Legacy Uninstaller",
                                   "Enable Zelvo Legacy Uninstaller in Login Items, then return here and click Check "
                                   "Again. Cleanup starts automatically after approval.",
                                   {"Check Again", "Cancel"});
    if (!approved) return kDone;
    Detection last;
    for (int round = 0; round < kPollingRounds; ++round) {
      system_.waitOneSecond();
      last = ZelvoRunDetection();
      if (last.foundNothing()) {
        ZelvoUnregisterService(service);
        return succeed();
      }
    }
    ZelvoShow(system_, kNotRemovedTitle, last.remaining(), AlertStyle::Critical);
    return kFailed;
  }

  // An error while unregistering changes nothing for the user: the files are gone.
  static void ZelvoUnregisterService(CleanupService& service) { service.unregisterService(); }

  int removeAsAdministrator() {
    const std::string helper = bundle_.besideExecutable(kAdministratorCleanupHelper);
    std::string failure;
    if (!system_.isExecutableFile(helper)) {
      failure = "The sealed cleanup helper is missing or is not executable.";
    } else if (const AdministratorRun run = system_.runAsAdministrator(helper); !run.succeeded) {
      failure = AdministratorFailureMessage(run.errorMessage);
    }
    if (!failure.empty()) {
      ZelvoShow(system_, "Administrator cleanup could not be completed", failure, AlertStyle::Critical);
      return kFailed;
    }
    const Detection rescan = ZelvoRunDetection();
    if (!rescan.foundNothing()) {
      ZelvoShow(system_, kNotRemovedTitle, rescan.remaining(), AlertStyle::Critical);
      return kFailed;
    }
    return succeed();
  }

  int succeed() {
    ZelvoShow(system_, "Legacy Zelvo uninstalled",
              "The legacy administrator-installed copy of Zelvo was uninstalled. All detected legacy files are gone.",
              AlertStyle::Informational);
    return kDone;
  }

  System& system_;
  const ToolBundle& bundle_;
};

}  // namespace

int RunLegacyUninstaller(System& system, const ToolBundle& bundle) { return LegacyUninstaller(system, bundle).run(); }

}  // namespace zelvo
