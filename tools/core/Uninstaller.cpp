// The current-user uninstaller: the helper `cleanup` lists and removes the current user's files;
// the tool asks in between and checks afterwards that nothing is left. Any report that is not
// blank counts as files found.
#include "Alerts.h"
#include "Flows.h"
#include "HelperRun.h"
#include "TextLines.h"

namespace zelvo {
namespace {

constexpr int kUninstallDone = 0;
constexpr int kUninstallFailed = 1;

}  // namespace

int RunUninstaller(System& system, const ToolBundle& bundle) {
  const std::string cleanup = bundle.resource(kCurrentUserCleanupTool);
  const ZelvoCommandResult detection = ZelvoRunTool(system, cleanup, {"--detect"});
  if (detection.status != 0) {
    ZelvoShow(system, "Zelvo uninstaller could not inspect this Mac", detection.output, AlertStyle::Critical);
    return kUninstallFailed;
  }
  const std::string report = TrimmedText(detection.output);
  if (report.empty()) {
    ZelvoShow(system, "No current-user Zelvo files were found",
              "There are no matching files for this uninstaller to remove.", AlertStyle::Informational);
    return kUninstallDone;
  }
  const std::size_t choice = Ask(system, AlertStyle::Warning, "Uninstall Zelvo for this user?",
                                 "Zelvo will be removed for the current user. The cleanup tool reported:\n\n" + report,
                                 {"Uninstall", "Cancel"});
  if (choice != 0) return kUninstallDone;
  const ZelvoCommandResult removal = ZelvoRunTool(system, cleanup, {"--remove"});
  if (removal.status != 0) {
    ZelvoShow(system, "Zelvo could not be completely uninstalled", removal.output, AlertStyle::Critical);
    return kUninstallFailed;
  }
  const ZelvoCommandResult check = ZelvoRunTool(system, cleanup, {"--detect"});
  const std::string remaining = TrimmedText(check.output);
  if (check.status != 0 || !remaining.empty()) {
    ZelvoShow(system, "Zelvo files remain", remaining, AlertStyle::Critical);
    return kUninstallFailed;
  }
  ZelvoShow(system, "Zelvo uninstalled",
            "Zelvo was uninstalled. The current user's installation files were removed.", AlertStyle::Informational);
  return kUninstallDone;
}

}  // namespace zelvo
