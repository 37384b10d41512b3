// The Linux shell's pieces: alerts on streams and helpers started with posix_spawn.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Spawn.h"
#include "StreamAlerts.h"

namespace zelvo_test {
namespace {

// Exercises the alert prompt on string streams and the spawner on real /bin/sh processes. The
// prompt returns the index of the chosen button, so for this question Retry is 0, Install is 1 and
// Cancel, the last, is 2. The spawner returns the exit status, or 128 plus the signal number, with
// a bounded tail of each output. Its boolean argument decides whether a bare program name is
// looked up.
const zelvo::Alert kQuestion{zelvo::AlertStyle::Warning, "Title", "Line one\nLine two", {"Retry", "Install", "Cancel"}};

// Titles match by exact case, and a carriage return before the newline is ignored. In
// "retry\nnonsense\nInstall\n" the first two lines name no button and are passed over, so the
// third gives 1; "Nothing\n" runs into the end of input and gives 2.
TEST(StreamAlerts, AnswersByTitleAndEndOfInputChoosesTheLast) {
  const std::pair<std::string, std::size_t> cases[] = {
      {"Retry\n", 0}, {"Install\r\n", 1}, {"", 2}, {"retry\nnonsense\nInstall\n", 1}, {"Nothing\n", 2},
  };
  for (const auto& [input, chosen] : cases) {
    std::istringstream answers(input);
    std::ostringstream screen;
    EXPECT_EQ(zelvo::AskOnStreams(kQuestion, answers, screen), chosen) << input;
    EXPECT_TRUE(
        screen.str().starts_with("alert warning: Title\nLine one\nLine two\nbuttons: Retry | Install | Cancel\n"))
        << screen.str();
  }
  std::istringstream answers("retry\n");
  std::ostringstream screen;
  zelvo::AskOnStreams(kQuestion, answers, screen);
  EXPECT_NE(screen.str().find("no button \"retry\"; answer with one of: Retry | Install | Cancel\n"),
            std::string::npos);
}

TEST(StreamAlerts, OneButtonAlertReadsNothing) {
  std::istringstream answers("Cancel\n");
  std::ostringstream screen;
  const zelvo::Alert notice{zelvo::AlertStyle::Critical, "Failed", "why", {"OK"}};
  EXPECT_EQ(zelvo::AskOnStreams(notice, answers, screen), 0U);
  EXPECT_EQ(screen.str(), "alert critical: Failed\nwhy\nbuttons: OK\n");
  // The line must still be in the stream, which proves that a notice with one button returned 0
  // without consuming input.
  std::string unread;
  EXPECT_TRUE(std::getline(answers, unread));
}

TEST(Spawn, DrainsBothOutputsAndGivesTheStatus) {
  // Four megabytes on each output, more than either pipe holds: a runner that read one output
  // after the other would wait for ever. Of each, the last megabyte is kept, marked as cut.
  const zelvo::HelperOutput run = zelvo::SpawnAndDrain(
      "/bin/sh", {"-c", "head -c 4194304 /dev/zero | tr '\\0' o; head -c 4194304 /dev/zero | tr '\\0' e >&2; exit 3"},
      false);
  ASSERT_TRUE(run.started);
  EXPECT_EQ(run.status, 3);
  // 4194304 bytes written less the 1048576 kept leaves 3145728 cut.
  const std::string cut = "[The first 3145728 bytes of this output were cut.]\n";
  EXPECT_EQ(run.standardOutput, cut + std::string(1048576, 'o'));
  EXPECT_EQ(run.standardError, cut + std::string(1048576, 'e'));
  // Exactly the kept size must come back whole and without the mark, which pins the limit as
  // inclusive.
  const zelvo::HelperOutput whole =
      zelvo::SpawnAndDrain("/bin/sh", {"-c", "head -c 1048576 /dev/zero | tr '\\0' o"}, false);
  EXPECT_EQ(whole.standardOutput, std::string(1048576, 'o'));
}

// A helper that writes without end, or never ends, is stopped at the time limit with the end of
// what it wrote; one that ends while a child of its own keeps the pipes open ends the run.
TEST(Spawn, TheRunEndsWithTheHelperOrAtTheTimeLimit) {
  const auto limit = std::chrono::milliseconds(1500);
  const auto started = std::chrono::steady_clock::now();
  const zelvo::HelperOutput forever = zelvo::SpawnAndDrain("/bin/sh", {"-c", "yes ab"}, false, limit);
  EXPECT_TRUE(forever.timedOut);
  EXPECT_EQ(forever.status, 128 + 9);
  EXPECT_TRUE(forever.standardOutput.starts_with("[The first ")) << forever.standardOutput.substr(0, 80);
  // The extra 100 bytes leave room for the line that reports the cut.
  EXPECT_LE(forever.standardOutput.size(), 1048576u + 100u);

  // With exec the shell becomes the sleep itself, so stopping it leaves no child behind. It writes
  // nothing, so the limit must also work while no output arrives.
  const zelvo::HelperOutput silent = zelvo::SpawnAndDrain("/bin/sh", {"-c", "exec sleep 60"}, false, limit);
  EXPECT_TRUE(silent.timedOut);

  // The background sleep inherits the pipes and holds them open for 20 seconds, so waiting for
  // their end instead of the shell's exit would be slow.
  const zelvo::HelperOutput leftChild =
      zelvo::SpawnAndDrain("/bin/sh", {"-c", "sleep 20 & echo done; exit 2"}, false, std::chrono::seconds(30));
  EXPECT_FALSE(leftChild.timedOut);
  EXPECT_EQ(leftChild.status, 2);
  EXPECT_EQ(leftChild.standardOutput, "done\n");
  // The clock also covers the two limited runs, about 3 seconds together. Waiting for the left
  // child would add 20 and fail this check.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
}

// The "sh" after the script becomes $0, and printf repeats its format for each remaining argument.
// The final cat adds nothing and ends at once only if standard input is empty.
TEST(Spawn, ArgumentsStayWholeAndStandardInputIsEmpty) {
  const zelvo::HelperOutput run =
      zelvo::SpawnAndDrain("/bin/sh", {"-c", "printf '%s|' \"$@\"; cat", "sh", "a b", "$HOME", "\"q\""}, false);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.standardOutput, "a b|$HOME|\"q\"|");
}

TEST(Spawn, SignalsAndLaunchFailures) {
  EXPECT_EQ(zelvo::SpawnAndDrain("/bin/sh", {"-c", "kill -9 $$"}, false).status, 128 + 9);

  const zelvo::HelperOutput missing = zelvo::SpawnAndDrain("/nonexistent/helper", {}, false);
  EXPECT_FALSE(missing.started);
  EXPECT_EQ(missing.launchError, "Can't start /nonexistent/helper: No such file or directory.");

  // The process id keeps test processes that run at the same time from sharing this file.
  const std::filesystem::path plain =
      std::filesystem::temp_directory_path() / ("zelvo-plain-" + std::to_string(getpid()));
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // launch. It is created without execute permission, which is what makes the start fail.
  std::ofstream(plain) << "#!/bin/sh\n";
  const zelvo::HelperOutput notExecutable = zelvo::SpawnAndDrain(plain.string(), {}, false);
  std::filesystem::remove(plain);
  EXPECT_FALSE(notExecutable.started);
  EXPECT_EQ(notExecutable.launchError, "Can't start " + plain.string() + ": Permission denied.");

  // The same bare name fails to start without the lookup and runs with it.
  EXPECT_FALSE(zelvo::SpawnAndDrain("sh", {"-c", "true"}, false).started);
  EXPECT_EQ(zelvo::SpawnAndDrain("sh", {"-c", "exit 4"}, true).status, 4);
}

}  // namespace
}  // namespace zelvo_test
