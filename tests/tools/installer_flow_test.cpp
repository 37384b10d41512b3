// Every branch of the installer front end over a scripted system.
#include "FlowCase.h"
#include "Flows.h"

namespace zelvo_test {
namespace {

// Runs the installer flow against scripted answers and compares its exit status, alert titles and
// ordered log of calls. In the expected logs a successful run validates, inspects for legacy
// files, settles what to do with them, then validates again and opens the package. Status 0 means
// the package was opened, 1 that a needed file is missing or the package didn't open, and 2 that
// the user cancelled or validation refused. The strings here must match FakeSystem's log entries
// exactly, and the validation one is also the key under which its runs are scripted.
const std::string kValidate = "additional-plugins --validate";
const std::string kOpen = "open Zelvo.pkg";
// Alert titles are compared whole and in order, so a title reworded in the flow has to be changed
// here too.
const std::string kCloseIllustrator = "Close Adobe Illustrator before installing Zelvo";
const std::string kInspectionFailed = "Legacy Zelvo inspection failed";
const std::string kLegacyFound = "Legacy administrator-installed Zelvo found";
const std::string kCleanupNotCompleted = "Administrator cleanup was not completed";

// An empty expected log proves that the flow stopped before it ran any helper, as it must when a
// file is missing or Illustrator is still running at the start.
TEST(InstallerFlow, Preconditions) {
  RunFlowCases(zelvo::RunInstaller,
               {
                   {"missing package",
                    [](FakeSystem& s) { s.missingFiles = {"Zelvo.pkg"}; },
                    1,
                    {"Zelvo installer is incomplete"},
                    {},
                    "The embedded package or a required safety tool is missing."},
                   {"missing cleanup helper",
                    [](FakeSystem& s) { s.missingFiles = {"Zelvo Legacy Cleanup Helper"}; },
                    1,
                    {"Zelvo installer is incomplete"},
                    {}},
                   {"Illustrator running in another case, cancelled",
                    [](FakeSystem& s) {
                      // The identifier differs from com.adobe.illustrator in case and has a
                      // suffix, yet must still count as Illustrator. No answer is scripted, so the
                      // fake picks the last button, and the flow ends with status 2.
                      s.runningApps = {{"org.other", "COM.Adobe.IllustratorPrerelease"}};
                    },
                    2,
                    {kCloseIllustrator},
                    {}},
                   {"Illustrator closed before Retry",
                    [](FakeSystem& s) {
                      // The first check sees Illustrator and the check after Retry sees an empty
                      // list. As the last entry of a script is repeated, later checks find nothing
                      // running either.
                      s.runningApps = {{"com.adobe.illustrator"}, {}};
                      s.answers = {"Retry"};
                    },
                    0,
                    {kCloseIllustrator},
                    {kValidate, kDetect, kValidate, kOpen}},
                   {"validation refused",
                    [](FakeSystem& s) { s.runs[kValidate] = {Exited(1, "", "plug-in folder is not writable")}; },
                    2,
                    {"Zelvo installation could not be prepared"},
                    {kValidate},
                    "plug-in folder is not writable\n\nNo files were changed. Please retry the installer."},
                   {"Illustrator started again while the alerts were open",
                    [](FakeSystem& s) {
                      Detections(s, {kLegacyFiles});
                      s.answers = {"Install Non-Admin"};
                      // The check at the start finds nothing and the one after the legacy question
                      // finds Illustrator. The only answer is used up by then, so the second alert
                      // gets its last button. The log stops before the second validation, which
                      // shows that the running check comes first.
                      s.runningApps = {{}, {"com.adobe.illustrator"}};
                    },
                    2,
                    {kLegacyFound, kCloseIllustrator},
                    {kValidate, kDetect}},
                   {"package that does not open",
                    [](FakeSystem& s) { s.packageOpens = false; },
                    1,
                    {"Zelvo package could not be opened"},
                    {kValidate, kDetect, kValidate, kOpen},
                    "macOS could not open the embedded current-user package."},
               });
}

// These cases vary only the first inspection: it may find nothing, fail, or list legacy files.
// None of them may start the administrator run.
TEST(InstallerFlow, Inspection) {
  RunFlowCases(
      zelvo::RunInstaller,
      {
          {"a report without path lines opens the package without a question",
           [](FakeSystem& s) { Detections(s, {kNothingFound}); },
           0,
           {},
           {kValidate, kDetect, kValidate, kOpen}},
          {"failed inspection retried",
           [](FakeSystem& s) {
             // One failed run and then a clean one. The expected log has two detections side by
             // side, so Retry Inspection repeats the inspection alone and not the validation
             // before it.
             Detections(s, {Exited(2, "", "disk busy"), kNothingFound});
             s.answers = {"Retry Inspection"};
           },
           0,
           {kInspectionFailed},
           {kValidate, kDetect, kDetect, kValidate, kOpen}},
          {"failed inspection, install beside",
           [](FakeSystem& s) {
             // This single failure would be replayed for any further detection. The log holds just
             // one, so continuing after a failed inspection must not inspect again.
             Detections(s, {Exited(2, "", "disk busy")});
             s.answers = {"Install Non-Admin"};
           },
           0,
           {kInspectionFailed},
           {kValidate, kDetect, kValidate, kOpen}},
          {"failed inspection cancelled",
           [](FakeSystem& s) { Detections(s, {Exited(2, "", "disk busy")}); },
           2,
           {kInspectionFailed},
           {kValidate, kDetect},
           "disk busy\n\nRetry inspection, explicitly continue with only the current-user installation, or cancel. "
           "Continuing will not remove any administrator-installed files."},
          {"legacy copy, install beside it without touching it",
           [](FakeSystem& s) {
             Detections(s, {kLegacyFiles});
             s.answers = {"Install Non-Admin"};
           },
           0,
           {kLegacyFound},
           {kValidate, kDetect, kValidate, kOpen}},
          {"legacy copy, cancelled",
           [](FakeSystem& s) { Detections(s, {kLegacyFiles}); },
           2,
           {kLegacyFound},
           {kValidate, kDetect},
           "Choose whether to remove only these identity-verified legacy files, install the new current-user version "
           "without removing them, or cancel:\n\n/Library/Zelvo/Old.plugin"},
      });
}

// After an administrator run that succeeds, a rescan must confirm the removal, and then the
// inspection step runs afresh. That is why a finished cleanup shows two detections in a row before
// the second validation.
TEST(InstallerFlow, AdministratorCleanup) {
  RunFlowCases(
      zelvo::RunInstaller,
      {
          {"removed, verified rescan, second inspection, package",
           [](FakeSystem& s) {
             // Two entries serve three detections: the first finds the legacy copy, the second is
             // the rescan, and it is replayed for the second inspection.
             Detections(s, {kLegacyFiles, kNothingFound});
             s.answers = {"Remove Admin Version"};
           },
           0,
           {kLegacyFound},
           {kValidate, kDetect, kAdmin, kDetect, kDetect, kValidate, kOpen}},
          {"refused authorization retried",
           [](FakeSystem& s) {
             Detections(s, {kLegacyFiles, kNothingFound});
             // The first run is refused and the second succeeds. No detection stands between the
             // two administrator entries in the log, so a refusal leads to the question without a
             // rescan.
             s.administratorRuns = {{false, ""}, {true, ""}};
             s.answers = {"Remove Admin Version", "Retry Admin Cleanup"};
           },
           0,
           {kLegacyFound, kCleanupNotCompleted},
           {kValidate, kDetect, kAdmin, kAdmin, kDetect, kDetect, kValidate, kOpen}},
          {"refused authorization, cancelled",
           [](FakeSystem& s) {
             // One detection is enough here, because a refused run that is then cancelled never
             // reaches the rescan.
             Detections(s, {kLegacyFiles});
             s.administratorRuns = {{false, ""}};
             s.answers = {"Remove Admin Version", "Cancel"};
           },
           2,
           {kLegacyFound, kCleanupNotCompleted},
           {kValidate, kDetect, kAdmin},
           "Administrator authorization was cancelled or failed.\n\nRetry administrator cleanup, explicitly continue "
           "with only the current-user installation, or cancel. Continuing will leave the reported "
           "administrator-installed files in place."},
          {"rescan still lists a path, continue without removal",
           [](FakeSystem& s) {
             // The rescan exits 0 but still lists a path, so the exit status alone must not count
             // as a finished cleanup. Continuing then goes straight to validation, with no further
             // detection.
             Detections(s, {kLegacyFiles, Exited(0, "/Library/Zelvo/Old.plugin")});
             s.answers = {"Remove Admin Version", "Install Non-Admin"};
           },
           0,
           {kLegacyFound, kCleanupNotCompleted},
           {kValidate, kDetect, kAdmin, kDetect, kValidate, kOpen}},
          {"failed rescan shows its message",
           [](FakeSystem& s) {
             // A rescan that exits 9 proves nothing about the files, so the cleanup counts as not
             // completed. Cancelling leaves the package unopened.
             Detections(s, {kLegacyFiles, Exited(9, "", "")});
             s.answers = {"Remove Admin Version", "Cancel"};
           },
           2,
           {kLegacyFound, kCleanupNotCompleted},
           {kValidate, kDetect, kAdmin, kDetect}},
          {"rescan still listing retries the cleanup",
           [](FakeSystem& s) {
             // The first entry is the inspection, the second a rescan that still finds the files,
             // and the third the rescan after the retry, replayed for the final inspection. Retry
             // goes back to the administrator run, not to the question before it.
             Detections(s, {kLegacyFiles, kLegacyFiles, kNothingFound});
             s.answers = {"Remove Admin Version", "Retry Admin Cleanup"};
           },
           0,
           {kLegacyFound, kCleanupNotCompleted},
           {kValidate, kDetect, kAdmin, kDetect, kAdmin, kDetect, kDetect, kValidate, kOpen}},
      });
}

TEST(InstallerFlow, FailedRescanMessages) {
  // The offer carries the remaining lines, the run's message, or a fixed sentence.
  const std::pair<HelperOutput, std::string> cases[] = {
      {Exited(0, "/L/a\nnote\n/L/b"), "/L/a\n/L/b"},
      {Exited(4, "", "permission denied"), "permission denied"},
      {Exited(4, "", ""),
       "The bundled tool exited with status 4.\nTool: /Apps/Zelvo.app/Contents/Resources/legacy-admin-cleanup"},
  };
  for (const auto& [rescan, message] : cases) {
    FakeSystem system;
    // The first run brings up the legacy question; the second is the rescan whose outcome the next
    // alert has to explain.
    Detections(system, {kLegacyFiles, rescan});
    system.answers = {"Remove Admin Version", "Cancel"};
    zelvo::RunInstaller(system, zelvo::ToolBundle::FromExecutable("/Apps/Zelvo.app/Contents/MacOS/tool"));
    ASSERT_EQ(system.alerts.size(), 2U);
    // Only the start is compared, up to the beginning of the question. For the first row the
    // "note" line must be gone, leaving /L/a and /L/b.
    EXPECT_TRUE(system.alerts[1].text.starts_with(message + "\n\nRetry administrator cleanup"))
        << system.alerts[1].text;
  }
}

}  // namespace
}  // namespace zelvo_test
