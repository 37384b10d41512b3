#include "Spawn.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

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

std::string ReadToEnd(int descriptor) {
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t count = read(descriptor, buffer, sizeof buffer);
    if (count > 0) {
      bytes.append(buffer, static_cast<std::size_t>(count));
    } else if (count == 0 || errno != EINTR) {
      return bytes;
    }
  }
}

int WaitForExit(pid_t child) {
  int raw = 0;
  while (waitpid(child, &raw, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (WIFEXITED(raw)) return WEXITSTATUS(raw);
  if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
  return -1;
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

HelperOutput SpawnAndDrain(const std::string& program, const std::vector<std::string>& arguments, bool searchPath) {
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
  std::thread drainError([&] { run.standardError = ReadToEnd(error.readEnd()); });
  run.standardOutput = ReadToEnd(output.readEnd());
  drainError.join();
  run.status = WaitForExit(child);
  return run;
}

}  // namespace zelvo
