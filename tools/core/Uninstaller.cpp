// The current-user uninstaller: the helper `cleanup` lists and removes the current user's files;
// the tool asks in between and checks afterwards that nothing is left. Any report that is not
// blank counts as files found.
#include <string>
#include <utility>

#include "Alerts.h"
#include "Flows.h"
#include "HelperRun.h"
#include "TextLines.h"

namespace zelvo {
namespace {

constexpr int kUninstallDone = 0;
constexpr int kUninstallFailed = 1;

// This tool's runner: one argument, the status written where the caller asks, the message returned.
std::string ZelvoRun(System& system, const std::string& executable, const std::string& argument, int& status) {
  ZelvoCommandResult run = ZelvoRunTool(system, executable, {argument});
  status = run.status;
  return std::move(run.output);
}

// This tool's alert takes the style first.
void ZelvoAlert(System& system, AlertStyle style, const std::string& title, const std::string& text) {
  ZelvoShow(system, title, text, style);
}

}  // namespace

int RunUninstaller(System& system, const ToolBundle& bundle) {
  const std::string cleanup = bundle.resource(kCurrentUserCleanupTool);
  int status = -1;
  const std::string detection = ZelvoRun(system, cleanup, "--detect", status);
  if (status != 0) {
    ZelvoAlert(system, AlertStyle::Critical, "Zelvo uninstaller could not inspect this Mac", detection);
    return kUninstallFailed;
  }
  const std::string report = TrimmedText(detection);
  if (report.empty()) {
    ZelvoAlert(system, AlertStyle::Informational, "No current-user Zelvo files were found",
               "There are no matching files for this uninstaller to remove.");
    return kUninstallDone;
  }
  const std::size_t choice = Ask(system, AlertStyle::Warning, "Uninstall Zelvo for this user?",
                                 "Zelvo will be removed for the current user. The cleanup tool reported:\n\n" + report,
                                 {"Uninstall", "Cancel"});
  if (choice != 0) return kUninstallDone;
  const std::string removal = ZelvoRun(system, cleanup, "--remove", status);
  if (status != 0) {
    ZelvoAlert(system, AlertStyle::Critical, "Zelvo could not be completely uninstalled", removal);
    return kUninstallFailed;
  }
  const std::string remaining = TrimmedText(ZelvoRun(system, cleanup, "--detect", status));
  if (status != 0 || !remaining.empty()) {
    ZelvoAlert(system, AlertStyle::Critical, "Zelvo files remain", remaining);
    return kUninstallFailed;
  }
  ZelvoAlert(system, AlertStyle::Informational, "Zelvo uninstalled",
             "Zelvo was uninstalled. The current user's installation files were removed.");
  return kUninstallDone;
}

}  // namespace zelvo
