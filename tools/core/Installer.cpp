// The installer front end: checks its bundle, waits until Illustrator is closed, has the
// installation validated, offers to remove a legacy administrator-installed copy and opens the
// installer package.
#include <algorithm>
#include <cctype>

#include "AdministratorScript.h"
#include "Alerts.h"
#include "Flows.h"
#include "HelperRun.h"
#include "TextLines.h"

namespace zelvo {
namespace {

constexpr int kOpened = 0;
constexpr int kIncomplete = 1;
constexpr int kStopped = 2;

// Proceed goes on to the package, whether or not legacy files remain, and Cancel ends the run.
// Rescanned passes only from cleanUpAsAdministrator to handleLegacyCopy, which then inspects
// again, so run never receives it.
enum class LegacyOutcome { Proceed, Cancel, Rescanned };

std::string LowerAscii(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char above 0x7F may hold.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

class Installer {
 public:
  Installer(System& system, const ToolBundle& bundle) : system_(system), bundle_(bundle) {}

  int run() {
    if (!bundleIsComplete()) {
      ZelvoShow(system_, "Zelvo installer is incomplete", "The embedded package or a required safety tool is missing.",
                AlertStyle::Critical);
      return kIncomplete;
    }
    if (!ZelvoRequireIllustratorClosed() || !ZelvoValidateAdditionalPluginPaths()) return kStopped;
    if (handleLegacyCopy() == LegacyOutcome::Cancel) return kStopped;
    // Illustrator may have been started again while the alerts were open.
    if (!ZelvoRequireIllustratorClosed() || !ZelvoValidateAdditionalPluginPaths()) return kStopped;
    // Success means only that the package was opened. The installation itself goes on outside this
    // tool, and its result is not reflected in the exit status.
    if (!system_.openPackage(bundle_.resource(kInstallerPackage))) {
      ZelvoShow(system_, "Zelvo package could not be opened", "macOS could not open the embedded current-user package.",
                AlertStyle::Critical);
      return kIncomplete;
    }
    return kOpened;
  }

 private:
  // The cleanup helper is required even when no legacy copy exists, because that is not known
  // until the detection has run. The package is opened rather than executed, so it only has to
  // exist.
  bool bundleIsComplete() {
    return system_.isExecutableFile(bundle_.resource(kLegacyDetectionTool)) &&
           system_.isExecutableFile(bundle_.resource(kValidationTool)) &&
           system_.isExecutableFile(bundle_.besideExecutable(kAdministratorCleanupHelper)) &&
           system_.fileExists(bundle_.resource(kInstallerPackage));
  }

  bool illustratorRuns() {
    const std::vector<std::string> running = system_.runningApplicationIdentifiers();
    return std::any_of(running.begin(), running.end(), [](const std::string& identifier) {
      const std::string lower = LowerAscii(identifier);
      // The whole identifier must match, in any letter case: "com.adobe.Illustrator" counts, but a
      // longer one such as "com.adobe.illustrator.helper" does not.
      return lower == "com.adobe.illustrator" || lower == "com.adobe.illustratorprerelease";
    });
  }

  // Never quits Illustrator itself: the user closes it and retries, or cancels.
  bool ZelvoRequireIllustratorClosed() {
    // The condition is a callback so that the running applications are listed afresh at each
    // check, not remembered from before the alert. The result is false when the user cancels,
    // which ends the run.
    return AskWhile(
        system_, [this] { return illustratorRuns(); }, AlertStyle::Warning,
        "Close Adobe Illustrator before installing Zelvo",
        "Close Illustrator completely, then click Retry. Zelvo will not force-quit Illustrator or discard any document "
        "changes.",
        {"Retry", "Cancel"});
  }

  // Offers no retry of its own: any status but 0, including the -1 of a tool that could not be
  // started, ends the run. It is called again just before the package opens, as the answer may
  // have changed during the alerts.
  bool ZelvoValidateAdditionalPluginPaths() {
    const ZelvoCommandResult validation = ZelvoRunTool(system_, bundle_.resource(kValidationTool), {"--validate"});
    if (validation.status == 0) return true;
    ZelvoShow(system_, "Zelvo installation could not be prepared",
              validation.output + "\n\nNo files were changed. Please retry the installer.", AlertStyle::Critical);
    return false;
  }

  ZelvoCommandResult detectLegacyCopy() {
    return ZelvoRunTool(system_, bundle_.resource(kLegacyDetectionTool), {"--detect"});
  }

  // Inspects for a legacy copy until the user may go on (nothing found, or installing beside it)
  // or cancels.
  LegacyOutcome handleLegacyCopy() {
    for (;;) {
      const ZelvoCommandResult detection = detectLegacyCopy();
      // A failed detection must not pass for an empty one. A tool that could not be started gives
      // -1 and lands here, so the user decides instead of the installer assuming that no legacy
      // copy exists.
      if (detection.status != 0) {
        const std::size_t choice =
            Ask(system_, AlertStyle::Warning, "Legacy Zelvo inspection failed",
                detection.output +
                    "\n\nRetry inspection, explicitly continue with only the current-user installation, or cancel. "
                    "Continuing will not remove any administrator-installed files.",
                {"Retry Inspection", "Install Non-Admin", "Cancel"});
        if (choice == 0) continue;
        return choice == 1 ? LegacyOutcome::Proceed : LegacyOutcome::Cancel;
      }
      // Only lines starting with "/" count as findings. A report of "Found:" followed by
      // "/Library/A" leaves "/Library/A", while a successful report without such a line means
      // there is no legacy copy.
      const std::string targets = ZelvoTargetLines(detection.output);
      if (targets.empty()) return LegacyOutcome::Proceed;
      const std::size_t choice =
          Ask(system_, AlertStyle::Warning, "Legacy administrator-installed Zelvo found",
              "Choose whether to remove only these identity-verified legacy files, install the new current-user "
              "version without removing them, or cancel:\n\n" +
                  targets,
              {"Remove Admin Version", "Install Non-Admin", "Cancel"});
      if (choice == 1) return LegacyOutcome::Proceed;
      if (choice != 0) return LegacyOutcome::Cancel;
      const LegacyOutcome cleanup = cleanUpAsAdministrator();
      // After a successful cleanup the loop detects once more, and that fresh empty result is what
      // leads to Proceed. Should files have turned up again, the user is asked again.
      if (cleanup != LegacyOutcome::Rescanned) return cleanup;
    }
  }

  // Runs the cleanup helper with administrator rights until a rescan finds nothing, or the user
  // goes on without it or cancels. Success is only ever an empty verified rescan.
  LegacyOutcome cleanUpAsAdministrator() {
    for (;;) {
      const std::string failure = cleanupFailure();
      if (failure.empty()) return LegacyOutcome::Rescanned;
      const int offer = ZelvoOfferCleanupFailure(failure);
      if (offer == 1) return LegacyOutcome::Proceed;
      // The retry answer, -1, matches neither test, so the loop runs the helper again with a new
      // request for administrator rights.
      if (offer == 0) return LegacyOutcome::Cancel;
    }
  }

  // Empty when the helper ran and the rescan lists nothing.
  std::string cleanupFailure() {
    const AdministratorRun run = system_.runAsAdministrator(bundle_.besideExecutable(kAdministratorCleanupHelper));
    // A failed run is reported without a rescan, so this message is shown even if the helper had
    // already removed some files.
    if (!run.succeeded) return AdministratorFailureMessage(run.errorMessage);
    const ZelvoCommandResult rescan = detectLegacyCopy();
    // With status 0 the text is the list of paths still present; otherwise it is the reason the
    // rescan failed. The status is tested again below because an empty text alone would not prove
    // that the files are gone.
    const std::string remaining = rescan.status == 0 ? ZelvoTargetLines(rescan.output) : rescan.output;
    if (rescan.status == 0 && remaining.empty()) return {};
    // The caller takes an empty string as success, so a failure has to return some text.
    return remaining.empty() ? "Legacy cleanup did not produce an empty verified rescan." : remaining;
  }

  // -1 retry, 1 continue without removal, 0 cancel.
  int ZelvoOfferCleanupFailure(const std::string& message) {
    const std::size_t choice =
        Ask(system_, AlertStyle::Warning, "Administrator cleanup was not completed",
            message +
                "\n\nRetry administrator cleanup, explicitly continue with only the current-user installation, or "
                "cancel. Continuing will leave the reported administrator-installed files in place.",
            {"Retry Admin Cleanup", "Install Non-Admin", "Cancel"});
    // Button indexes differ from the answer codes: Retry is index 0 and becomes -1, Install
    // Non-Admin stays 1, and Cancel is index 2 and becomes 0.
    if (choice == 0) return -1;
    return choice == 1 ? 1 : 0;
  }

  // Both are borrowed references, so the caller's objects must outlive the run.
  System& system_;
  const ToolBundle& bundle_;
};

}  // namespace

int RunInstaller(System& system, const ToolBundle& bundle) { return Installer(system, bundle).run(); }

}  // namespace zelvo
