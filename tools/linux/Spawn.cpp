#include "Spawn.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

extern char** environ;

namespace zelvo {
namespace {

// A pipe whose ends close on exec: the child keeps only the end duplicated onto its output.
class Pipe {
 public:
  Pipe() = default;
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  ~Pipe() {
    CloseEnd(readEnd_);
    CloseEnd(writeEnd_);
  }

  bool open() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return false;
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    return true;
  }
  int readEnd() const { return readEnd_; }
  int writeEnd() const { return writeEnd_; }
  // The parent's copy of the write end closes once the child has its own, so that reading ends
  // when the child's ends close.
  void closeWriteEnd() { CloseEnd(writeEnd_); }

 private:
  static void CloseEnd(int& end) {
    if (end >= 0) close(end);
    end = -1;
  }

  int readEnd_ = -1;
  int writeEnd_ = -1;
};

// The last bytes of one output, at most `limit` of them once the run ends; what was cut before is
// marked at the start.
class OutputTail {
 public:
  explicit OutputTail(std::size_t limit) : limit_(limit) {}

  void Append(const char* bytes, std::size_t count) {
    kept_.append(bytes, count);
    if (kept_.size() > 2 * limit_) Cut();
  }

  std::string Text() {
    if (kept_.size() > limit_) Cut();
    if (cut_ == 0) return kept_;
    // The first character kept starts whole: a sequence cut in two is left out.
    std::size_t start = 0;
    while (start < kept_.size() && (static_cast<unsigned char>(kept_[start]) & 0xC0) == 0x80) ++start;
    return "[The first " + std::to_string(cut_ + start) + " bytes of this output were cut.]\n" + kept_.substr(start);
  }

 private:
  void Cut() {
    const std::size_t extra = kept_.size() - limit_;
    kept_.erase(0, extra);
    cut_ += extra;
  }

  std::size_t limit_;
  std::size_t cut_ = 0;
  std::string kept_;
};

// One output pipe being read without blocking.
struct Drained {
  int descriptor;
  OutputTail tail;
  bool open = true;

  // Reads what the pipe holds now, at most `reads` times.
  void ReadAvailable(int reads) {
    char buffer[65536];
    for (int i = 0; open && i < reads; ++i) {
      const ssize_t count = read(descriptor, buffer, sizeof buffer);
      if (count > 0) tail.Append(buffer, static_cast<std::size_t>(count));
      else if (count == 0) open = false;
      else if (errno != EINTR) return;  // EAGAIN: empty for now
    }
  }
};

int StatusOf(int raw) {
  if (WIFEXITED(raw)) return WEXITSTATUS(raw);
  if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
  return -1;
}

// Whether the child has ended, its status then given.
bool Ended(pid_t child, int& status) {
  int raw = 0;
  pid_t found = 0;
  do found = waitpid(child, &raw, WNOHANG);
  while (found < 0 && errno == EINTR);
  if (found == 0) return false;
  status = found == child ? StatusOf(raw) : -1;
  return true;
}

int KillAndReap(pid_t child) {
  kill(child, SIGKILL);
  int raw = 0;
  while (waitpid(child, &raw, 0) < 0)
    if (errno != EINTR) return -1;
  return StatusOf(raw);
}

// Reads both outputs while the child runs and until it has exited: a child of its own that keeps
// a pipe open does not hold the run. What the pipes hold once the child has gone is read, up to a
// bound, since that child may go on writing.
void DrainUntilExit(pid_t child, Drained& output, Drained& error, std::chrono::milliseconds timeLimit,
                    HelperOutput& run) {
  constexpr int kPollMilliseconds = 20;
  constexpr int kReadsAfterExit = 64;
  const auto deadline = std::chrono::steady_clock::now() + timeLimit;
  for (;;) {
    pollfd watched[2] = {{output.open ? output.descriptor : -1, POLLIN, 0},
                         {error.open ? error.descriptor : -1, POLLIN, 0}};
    poll(watched, 2, kPollMilliseconds);
    output.ReadAvailable(kReadsAfterExit);
    error.ReadAvailable(kReadsAfterExit);
    if (Ended(child, run.status)) {
      output.ReadAvailable(kReadsAfterExit);
      error.ReadAvailable(kReadsAfterExit);
      return;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      run.status = KillAndReap(child);
      run.timedOut = true;
      return;
    }
  }
}

HelperOutput LaunchFailure(const std::string& program, int error) {
  HelperOutput failed;
  failed.launchError = "Can't start " + program + ": " + std::strerror(error) + ".";
  return failed;
}

class FileActions {
 public:
  FileActions(const Pipe& output, const Pipe& error) {
    posix_spawn_file_actions_init(&actions_);
    posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions_, output.writeEnd(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions_, error.writeEnd(), STDERR_FILENO);
  }
  ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
  FileActions(const FileActions&) = delete;
  FileActions& operator=(const FileActions&) = delete;
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

}  // namespace

HelperOutput SpawnAndDrain(const std::string& program, const std::vector<std::string>& arguments, bool searchPath,
                           std::chrono::milliseconds timeLimit) {
  Pipe output;
  Pipe error;
  if (!output.open() || !error.open()) return LaunchFailure(program, errno);

  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  pid_t child = 0;
  const FileActions actions(output, error);
  const int spawned = searchPath ? posix_spawnp(&child, program.c_str(), actions.get(), nullptr, argv.data(), environ)
                                 : posix_spawn(&child, program.c_str(), actions.get(), nullptr, argv.data(), environ);
  output.closeWriteEnd();
  error.closeWriteEnd();
  if (spawned != 0) return LaunchFailure(program, spawned);

  HelperOutput run;
  run.started = true;
  Drained fromOutput{output.readEnd(), OutputTail(kKeptOutputBytes)};
  Drained fromError{error.readEnd(), OutputTail(kKeptOutputBytes)};
  fcntl(output.readEnd(), F_SETFL, O_NONBLOCK);
  fcntl(error.readEnd(), F_SETFL, O_NONBLOCK);
  DrainUntilExit(child, fromOutput, fromError, timeLimit, run);
  run.standardOutput = fromOutput.tail.Text();
  run.standardError = fromError.tail.Text();
  return run;
}

}  // namespace zelvo
