// The Linux shell's pieces: alerts on streams and helpers started with posix_spawn.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Spawn.h"
#include "StreamAlerts.h"

namespace zelvo_test {
namespace {

const zelvo::Alert kQuestion{zelvo::AlertStyle::Warning, "Title", "Line one\nLine two", {"Retry", "Install", "Cancel"}};

TEST(StreamAlerts, AnswersByTitleAndEndOfInputChoosesTheLast) {
  const std::pair<std::string, std::size_t> cases[] = {
      {"Retry\n", 0}, {"Install\r\n", 1}, {"", 2}, {"retry\nnonsense\nInstall\n", 1}, {"Nothing\n", 2},
  };
  for (const auto& [input, chosen] : cases) {
    std::istringstream answers(input);
    std::ostringstream screen;
    EXPECT_EQ(zelvo::AskOnStreams(kQuestion, answers, screen), chosen) << input;
    EXPECT_TRUE(screen.str().starts_with("alert warning: Title\nLine one\nLine two\nbuttons: Retry | Install | Cancel\n"))
        << screen.str();
  }
  std::istringstream answers("retry\n");
  std::ostringstream screen;
  zelvo::AskOnStreams(kQuestion, answers, screen);
  EXPECT_NE(screen.str().find("no button \"retry\"; answer with one of: Retry | Install | Cancel\n"), std::string::npos);
}

TEST(StreamAlerts, OneButtonAlertReadsNothing) {
  std::istringstream answers("Cancel\n");
  std::ostringstream screen;
  const zelvo::Alert notice{zelvo::AlertStyle::Critical, "Failed", "why", {"OK"}};
  EXPECT_EQ(zelvo::AskOnStreams(notice, answers, screen), 0U);
  EXPECT_EQ(screen.str(), "alert critical: Failed\nwhy\nbuttons: OK\n");
  std::string unread;
  EXPECT_TRUE(std::getline(answers, unread));
}

TEST(Spawn, DrainsBothOutputsAndGivesTheStatus) {
  // Four megabytes on each output, more than either pipe holds: a runner that read one output
  // after the other would wait for ever.
  const zelvo::HelperOutput run = zelvo::SpawnAndDrain(
      "/bin/sh", {"-c", "head -c 4194304 /dev/zero | tr '\\0' o; head -c 4194304 /dev/zero | tr '\\0' e >&2; exit 3"},
      false);
  ASSERT_TRUE(run.started);
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.standardOutput, std::string(4194304, 'o'));
  EXPECT_EQ(run.standardError, std::string(4194304, 'e'));
}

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

  const std::filesystem::path plain = std::filesystem::temp_directory_path() / ("zelvo-plain-" + std::to_string(getpid()));
  std::ofstream(plain) << "#!/bin/sh\n";
  const zelvo::HelperOutput notExecutable = zelvo::SpawnAndDrain(plain.string(), {}, false);
  std::filesystem::remove(plain);
  EXPECT_FALSE(notExecutable.started);
  EXPECT_EQ(notExecutable.launchError, "Can't start " + plain.string() + ": Permission denied.");

  EXPECT_FALSE(zelvo::SpawnAndDrain("sh", {"-c", "true"}, false).started);
  EXPECT_EQ(zelvo::SpawnAndDrain("sh", {"-c", "exit 4"}, true).status, 4);
}

}  // namespace
}  // namespace zelvo_test
