// The runner's messages, the path-line filter, trimming, the administrator script and the alert
// text, over a fake system.
#include <gtest/gtest.h>

#include "AdministratorScript.h"
#include "Alerts.h"
#include "FakeSystem.h"
#include "HelperRun.h"
#include "TextLines.h"

namespace zelvo_test {
namespace {

// Checks the shared helpers of the tools one test at a time, most of them as tables of input and
// expected text. Cases that need a system go through FakeSystem, which replays a scripted helper
// run or records the alert it is shown; the others call plain text functions. A row of this type
// pairs one scripted run with the status and the single message that ZelvoRunTool must make of it.
struct MessageCase {
  const char* name;
  HelperOutput run;
  int status;
  std::string message;
};

TEST(HelperRun, StatusAndMessageFollowTheOutputs) {
  // C3 opens a two-byte sequence, but 28 is a plain "(" and can't continue it. Only C3 becomes the
  // replacement character EF BF BD, and the "(" survives.
  const std::string invalidUtf8 = "\xC3\x28";
  const MessageCase cases[] = {
      {"success gives standard output", Exited(0, "ok", "noise"), 0, "ok"},
      {"failure joins both outputs", Exited(3, "A", "B"), 3, "A\nB"},
      {"failure with only standard error", Exited(3, "", "B"), 3, "B"},
      {"failure with only standard output", Exited(3, "A", ""), 3, "A"},
      {"silent failure names status and tool", Exited(3, "", ""), 3,
       "The bundled tool exited with status 3.\nTool: /b/Contents/Resources/tool"},
      {"launch failure gives the system's words", NotStarted("Can't start it."), -1, "Can't start it."},
      {"launch failure without words", NotStarted(""), -1, "Unable to start the bundled Zelvo tool."},
      {"output that is not UTF-8 keeps its words, a replacement for each bad sequence", Exited(0, invalidUtf8), 0,
       "\xEF\xBF\xBD("},
      {"invalid standard error still joins standard output", Exited(4, "A", invalidUtf8), 4, "A\n\xEF\xBF\xBD("},
      {"invalid outputs on failure still say something", Exited(5, invalidUtf8, "\xED\xA0\x80"), 5,
       "\xEF\xBF\xBD(\n\xEF\xBF\xBD"},
      {"a run stopped at the time limit says so", TimedOut(), 128 + 9,
       "The bundled tool did not finish in time and was stopped.\nTool: /b/Contents/Resources/tool"},
  };
  for (const MessageCase& c : cases) {
    FakeSystem system;
    // The key must be spelled as FakeSystem builds it, the last path component and then each
    // argument after a space. A key that doesn't match would quietly give exit 0 with no output.
    system.runs["tool --detect"] = {c.run};
    const zelvo::ZelvoCommandResult result = zelvo::ZelvoRunTool(system, "/b/Contents/Resources/tool", {"--detect"});
    EXPECT_EQ(result.status, c.status) << c.name;
    EXPECT_EQ(result.output, c.message) << c.name;
  }
}

// The slash must be the very first character, so " /b" is dropped while a trailing space is kept
// as part of the path. Kept lines are joined by a single newline with none at the end, whichever
// terminator the input used.
TEST(TargetLines, KeepsLinesStartingWithSlashUnderEveryTerminator) {
  const std::pair<std::string, std::string> cases[] = {
      {"/a\nnote\n /b\n/c", "/a\n/c"},
      {"/a\r\n/b\r\n", "/a\n/b"},
      {"/a\r/b", "/a\n/b"},
      {"/a\xC2\x85/b", "/a\n/b"},
      {"/a\xE2\x80\xA8/b\xE2\x80\xA9/c", "/a\n/b\n/c"},
      {"/a\r\r\n\n/b", "/a\n/b"},
      {"no paths here\n relative/a\n", ""},
      {"", ""},
      {"/", "/"},
      {"/with trailing space \n", "/with trailing space "},
  };
  for (const auto& [text, kept] : cases) EXPECT_EQ(zelvo::ZelvoTargetLines(text), kept) << text;
}

TEST(TrimmedText, DropsBlanksAndLineBreaksAtBothEnds) {
  EXPECT_EQ(zelvo::TrimmedText(" \t\r\n inner  text \n\xC2\xA0\xE2\x80\xA8"), "inner  text");
  EXPECT_EQ(zelvo::TrimmedText(" \n \n"), "");
  // The second byte of this letter, A9, also ends U+2029 (E2 80 A9), so a trim that worked byte by
  // byte could cut the letter in half.
  EXPECT_EQ(zelvo::TrimmedText("\xC3\xA9"), "\xC3\xA9");
  // Every Unicode space and line break, alone or around words; other characters stay.
  const std::string blanks[] = {"\xE3\x80\x80", "\xE2\x80\x80", "\xE2\x80\x8A", "\xE1\x9A\x80", "\xE2\x80\xAF",
                                "\xE2\x81\x9F", "\xC2\x85",     "\x0B",         "\x1C"};
  for (const std::string& blank : blanks) {
    // The control character 1C is the one entry that isn't to be trimmed, so its rows expect the
    // input back unchanged.
    const bool white = blank != "\x1C";
    EXPECT_EQ(zelvo::TrimmedText(blank + blank), white ? "" : blank + blank) << blank;
    EXPECT_EQ(zelvo::TrimmedText(blank + "/a b" + blank), white ? "/a b" : blank + "/a b" + blank) << blank;
  }
  EXPECT_EQ(zelvo::TrimmedText("\xE2\x80\x8B/a\xEF\xBF\xBD"), "\xE2\x80\x8B/a\xEF\xBF\xBD");  // zero width, replacement
}

// The order matters for /A\"B, which must become /A\\\"B. Escaping quotes first would double the
// backslash just added and give /A\\\\"B, where the quote ends the string early.
TEST(AdministratorScript, EscapesBackslashesThenQuotes) {
  const std::pair<std::string, std::string> cases[] = {
      {"/A/Helper", R"(do shell script quoted form of "/A/Helper" with administrator privileges)"},
      {R"(/A "B"/H)", R"(do shell script quoted form of "/A \"B\"/H" with administrator privileges)"},
      {R"(/A\B)", R"(do shell script quoted form of "/A\\B" with administrator privileges)"},
      {R"(/A\"B)", R"(do shell script quoted form of "/A\\\"B" with administrator privileges)"},
      {"/it's here", R"(do shell script quoted form of "/it's here" with administrator privileges)"},
  };
  for (const auto& [path, source] : cases) EXPECT_EQ(zelvo::AdministratorScriptSource(path), source) << path;
}

TEST(Alerts, EmptyTextIsReplacedAndShowHasOneButton) {
  FakeSystem system;
  zelvo::ZelvoShow(system, "Title", "", zelvo::AlertStyle::Critical);
  zelvo::ZelvoShow(system, "Title", "words", zelvo::AlertStyle::Informational);
  // The checks below index both alerts, so a wrong count must end the test here.
  ASSERT_EQ(system.alerts.size(), 2U);
  EXPECT_EQ(system.alerts[0].text, "No additional details are available.");
  EXPECT_EQ(system.alerts[0].style, zelvo::AlertStyle::Critical);
  EXPECT_EQ(system.alerts[0].buttons, std::vector<std::string>{"OK"});
  EXPECT_EQ(system.alerts[1].text, "words");
}

}  // namespace
}  // namespace zelvo_test
