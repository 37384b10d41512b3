// Every branch of the two uninstallers over a scripted system, the cleanup service included.
#include "FlowCase.h"
#include "Flows.h"

namespace zelvo_test {
namespace {

const std::string kConfirmLegacy = "Uninstall the legacy Zelvo copy?";
const std::string kLegacyGone = "Legacy Zelvo uninstalled";
const std::string kNotRemoved = "Zelvo could not be completely uninstalled";
const std::string kApprove = "Approve Zelvo Legacy Uninstaller";

// Each entry holds a name, the script for the fake system, the expected exit status, the dialog
// headings in order, the logged actions in order and, where given, the explanatory text. The cases
// that get past the confirmation set up no service, so they take the administrator run. In the
// first case both texts of the failed inspection must come out joined by a newline, "A\nB".
TEST(LegacyUninstallerFlow, DetectionAndAdministratorRun) {
  RunFlowCases(zelvo::RunLegacyUninstaller,
               {
                   {"failed inspection",
                    [](FakeSystem& s) { Detections(s, {Exited(3, "A", "B")}); },
                    1,
                    {"Zelvo uninstaller could not inspect this Mac"},
                    {kDetect},
                    "A\nB"},
                   {"nothing found, never asks for approval",
                    [](FakeSystem& s) {
                      // Although a service is offered here, the expected log ends after one
                      // detection, so an empty report has to end the flow before any question or
                      // registration.
                      Detections(s, {kNothingFound});
                      s.useService({2});
                    },
                    0,
                    {"No legacy Zelvo files were found"},
                    {kDetect},
                    "There is nothing for this uninstaller to remove."},
                   {"cancelled confirmation registers nothing",
                    [](FakeSystem& s) {
                      // Declining is a normal outcome: the exit status is 0 and "register" is
                      // absent from the log.
                      Detections(s, {kLegacyFiles});
                      s.useService({1});
                      s.answers = {"Cancel"};
                    },
                    0,
                    {kConfirmLegacy},
                    {kDetect}},
                   {"missing cleanup helper asks for no password",
                    [](FakeSystem& s) {
                      Detections(s, {kLegacyFiles});
                      // The helper's presence is checked after the confirmation but before the
                      // administrator run. The log therefore stops at kDetect, and the user isn't
                      // asked for a password for a run that could not start.
                      s.missingFiles = {"Zelvo Legacy Cleanup Helper"};
                      s.answers = {"Uninstall"};
                    },
                    1,
                    {kConfirmLegacy, "Administrator cleanup could not be completed"},
                    {kDetect},
                    "The sealed cleanup helper is missing or is not executable."},
                   {"failed administrator run",
                    [](FakeSystem& s) {
                      Detections(s, {kLegacyFiles});
                      // The message of the failed run becomes the dialog's explanation, and no
                      // rescan follows it.
                      s.administratorRuns = {{false, "User cancelled."}};
                      s.answers = {"Uninstall"};
                    },
                    1,
                    {kConfirmLegacy, "Administrator cleanup could not be completed"},
                    {kDetect, kAdmin},
                    "User cancelled."},
                   {"administrator run, empty rescan",
                    [](FakeSystem& s) {
                      // The results are used up in order: the first feeds the opening inspection,
                      // the second the rescan after the administrator run. Success is reported on
                      // the strength of the empty rescan, not of the run alone.
                      Detections(s, {kLegacyFiles, kNothingFound});
                      s.answers = {"Uninstall"};
                    },
                    0,
                    {kConfirmLegacy, kLegacyGone},
                    {kDetect, kAdmin, kDetect}},
                   {"administrator run leaves a path",
                    [](FakeSystem& s) {
                      // The rescan itself succeeds with status 0, but its report still names a
                      // path, so the flow ends with 1 and shows that path.
                      Detections(s, {kLegacyFiles, Exited(0, "left:\n/Library/Zelvo/Old.plugin")});
                      s.answers = {"Uninstall"};
                    },
                    1,
                    {kConfirmLegacy, kNotRemoved},
                    {kDetect, kAdmin, kDetect},
                    "/Library/Zelvo/Old.plugin"},
                   {"administrator run, failed rescan",
                    [](FakeSystem& s) {
                      // A rescan that fails can't prove the files gone, so it counts as not
                      // removed and its own message is shown.
                      Detections(s, {kLegacyFiles, Exited(2, "", "volume gone")});
                      s.answers = {"Uninstall"};
                    },
                    1,
                    {kConfirmLegacy, kNotRemoved},
                    {kDetect, kAdmin, kDetect},
                    "volume gone"},
               });
}

// The log of that many polling rounds. Each round waits first and then detects, so Polling(2) is
// wait, detect, wait, detect, and Polling(0) is empty.
std::vector<std::string> Polling(int rounds) {
  std::vector<std::string> log;
  for (int round = 0; round < rounds; ++round) log.insert(log.end(), {"wait", kDetect});
  return log;
}

// Takes the head by value so that it can be extended and returned while the caller's list stays as
// it was.
std::vector<std::string> Joined(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// With a service set up, the flow registers it instead of starting an administrator run. In these
// cases status 2 leads to the approval dialog, while 0 and 1 go straight to polling. The service
// is unregistered after a poll has found nothing; the other endings leave "unregister" out of the
// log.
TEST(LegacyUninstallerFlow, CleanupService) {
  RunFlowCases(zelvo::RunLegacyUninstaller,
               {
                   {"registration refused",
                    [](FakeSystem& s) {
                      Detections(s, {kLegacyFiles});
                      // The second argument makes registration fail with this text. The log ends
                      // at "register": no approval dialog and no polling follow.
                      s.useService({1}, "Operation not permitted");
                      s.answers = {"Uninstall"};
                    },
                    1,
                    {kConfirmLegacy, "Administrator approval could not be requested"},
                    {kDetect, "register"},
                    "Operation not permitted"},
                   {"approval cancelled leaves the service registered",
                    [](FakeSystem& s) {
                      Detections(s, {kLegacyFiles});
                      s.useService({2});
                      // The answers go to the confirmation, the first approval dialog and the
                      // second one. Status 2 is scripted once but holds for both checks, and each
                      // approval dialog comes with one "login items" entry.
                      s.answers = {"Uninstall", "Check Again", "Cancel"};
                    },
                    0,
                    {kConfirmLegacy, kApprove, kApprove},
                    {kDetect, "register", "login items", "login items"}},
                   {"approved after two checks, files gone in the third round",
                    [](FakeSystem& s) {
                      // The first result is the opening inspection and the other three are polling
                      // rounds. Round one still sees files and round two fails with "busy", yet
                      // polling goes on, and round three finds nothing.
                      Detections(s, {kLegacyFiles, kLegacyFiles, Exited(1, "", "busy"), kNothingFound});
                      // The first two statuses each bring up the approval dialog; the third,
                      // reached by the second "Check Again", lets polling begin.
                      s.useService({2, 2, 1});
                      s.answers = {"Uninstall", "Check Again", "Check Again"};
                    },
                    0,
                    {kConfirmLegacy, kApprove, kApprove, kLegacyGone},
                    Joined({kDetect, "register", "login items", "login items"}, Joined(Polling(3), {"unregister"}))},
                   {"files gone in the first round",
                    [](FakeSystem& s) {
                      Detections(s, {kLegacyFiles, kNothingFound});
                      s.useService({0});
                      s.answers = {"Uninstall"};
                    },
                    0,
                    {kConfirmLegacy, kLegacyGone},
                    Joined({kDetect, "register"}, Joined(Polling(1), {"unregister"}))},
                   {"daemon that never finishes: 60 rounds, service stays registered",
                    [](FakeSystem& s) {
                      // This single result has to serve 61 detections, the opening one and 60
                      // rounds, so the fake system repeats its last entry. The limit of 60 rounds
                      // is what ends the flow.
                      Detections(s, {kLegacyFiles});
                      s.useService({1});
                      s.answers = {"Uninstall"};
                    },
                    1,
                    {kConfirmLegacy, kNotRemoved},
                    Joined({kDetect, "register"}, Polling(60)),
                    "/Library/Zelvo/Old.plugin"},
                   {"last round failing shows its message",
                    [](FakeSystem& s) {
                      // Sixty results with files cover the opening inspection and rounds 1 to 59.
                      // The failure added behind them is the 61st result and so falls exactly on
                      // round 60, where its message replaces the list of paths.
                      std::deque<HelperOutput> runs(60, kLegacyFiles);
                      runs.push_back(Exited(5, "", "inspection broke"));
                      Detections(s, std::move(runs));
                      s.useService({1});
                      s.answers = {"Uninstall"};
                    },
                    1,
                    {kConfirmLegacy, kNotRemoved},
                    Joined({kDetect, "register"}, Polling(60)),
                    "inspection broke"},
               });
}

// These strings serve both as keys for the scripted runs and as the entries expected in the log,
// so the two uses must stay identical.
const std::string kCleanupDetect = "cleanup --detect";
const std::string kCleanupRemove = "cleanup --remove";
const std::string kConfirm = "Uninstall Zelvo for this user?";

// This uninstaller uses neither service nor administrator run. It detects, asks, removes and
// detects again, and the second detection decides the result.
TEST(UninstallerFlow, EveryBranch) {
  RunFlowCases(zelvo::RunUninstaller,
               {
                   {"failed inspection",
                    [](FakeSystem& s) { s.runs[kCleanupDetect] = {Exited(2, "", "no home")}; },
                    1,
                    {"Zelvo uninstaller could not inspect this Mac"},
                    {kCleanupDetect},
                    "no home"},
                   {"blank report counts as nothing found",
                    [](FakeSystem& s) { s.runs[kCleanupDetect] = {Exited(0, "  \n\t\n")}; },
                    0,
                    {"No current-user Zelvo files were found"},
                    {kCleanupDetect},
                    "There are no matching files for this uninstaller to remove."},
                   {"any text counts as files found; cancelled",
                    [](FakeSystem& s) {
                      // The report isn't parsed: whatever is left after trimming counts as files
                      // found. The newline and blanks before "2 preference files" are gone when
                      // the text is placed in the question.
                      s.runs[kCleanupDetect] = {Exited(0, "\n  2 preference files\n")};
                      s.answers = {"Cancel"};
                    },
                    0,
                    {kConfirm},
                    {kCleanupDetect},
                    "Zelvo will be removed for the current user. The cleanup tool reported:\n\n2 preference files"},
                   {"failed removal",
                    [](FakeSystem& s) {
                      s.runs[kCleanupDetect] = {Exited(0, "files")};
                      // After a failed removal the flow stops without a second detection and shows
                      // the tool's message.
                      s.runs[kCleanupRemove] = {Exited(1, "", "read-only")};
                      s.answers = {"Uninstall"};
                    },
                    1,
                    {kConfirm, "Zelvo could not be completely uninstalled"},
                    {kCleanupDetect, kCleanupRemove},
                    "read-only"},
                   {"verified removal",
                    [](FakeSystem& s) {
                      // The queue for one command is read in order, so "files" answers the first
                      // detection and the blank report the one after removal. The removal itself
                      // has no scripted result here, and the flow is still expected to go on.
                      s.runs[kCleanupDetect] = {Exited(0, "files"), Exited(0, "\n")};
                      s.answers = {"Uninstall"};
                    },
                    0,
                    {kConfirm, "Zelvo uninstalled"},
                    {kCleanupDetect, kCleanupRemove, kCleanupDetect}},
                   {"removal that leaves files",
                    [](FakeSystem& s) {
                      // Removal raised no error, but the second report isn't blank, so the result
                      // is 1 and the remaining path is shown.
                      s.runs[kCleanupDetect] = {Exited(0, "files"), Exited(0, " /home/u/.zelvo \n")};
                      s.answers = {"Uninstall"};
                    },
                    1,
                    {kConfirm, "Zelvo files remain"},
                    {kCleanupDetect, kCleanupRemove, kCleanupDetect},
                    "/home/u/.zelvo"},
                   {"failed second inspection",
                    [](FakeSystem& s) {
                      // A second inspection that fails is treated like remaining files, because it
                      // can't confirm that they are gone.
                      s.runs[kCleanupDetect] = {Exited(0, "files"), Exited(7, "", "gone away\n")};
                      s.answers = {"Uninstall"};
                    },
                    1,
                    {kConfirm, "Zelvo files remain"},
                    {kCleanupDetect, kCleanupRemove, kCleanupDetect},
                    "gone away"},
               });
}

}  // namespace
}  // namespace zelvo_test
