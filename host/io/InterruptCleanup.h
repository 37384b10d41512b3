// Files and folders that a run must not leave behind when it is interrupted (SIGINT, SIGTERM,
// SIGHUP, SIGQUIT) or the reader of a stream it writes goes (SIGPIPE): the temporary file a write
// is filling, the run's temporary folder. Each is listed while it exists; the signal handler
// removes what is listed with calls safe in a handler only.
#pragma once

#include <signal.h>

#include <string>

namespace host::io {

// Lists the path for removal on an interruption while it lives (a folder with all it holds).
// Paths beyond the list's room, or too long for it, are not listed.
class RemovedOnInterrupt {
 public:
  explicit RemovedOnInterrupt(const std::string& path);
  ~RemovedOnInterrupt();
  RemovedOnInterrupt(const RemovedOnInterrupt&) = delete;
  RemovedOnInterrupt& operator=(const RemovedOnInterrupt&) = delete;

 private:
  int slot_ = -1;
};

// Holds the interruptions (and SIGPIPE) back while it lives: one that comes meanwhile is handled
// once it goes. What is made and listed under it is thus listed whenever a signal comes.
class InterruptionsHeld {
 public:
  InterruptionsHeld();
  ~InterruptionsHeld();
  InterruptionsHeld(const InterruptionsHeld&) = delete;
  InterruptionsHeld& operator=(const InterruptionsHeld&) = delete;

 private:
  sigset_t before_{};
};

// Removes every listed path; safe to call from a signal handler.
void RemoveListedPaths();

// Installs handlers for SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGPIPE that remove the listed paths
// and then end the process by the signal, as its default action would; a signal ignored when the
// process started stays ignored. Ignores SIGXFSZ, so that a write past a file-size limit fails with
// an error (and cleans up after itself) instead of killing the process.
void HandleInterruptions();

// Holds SIGPIPE back until LetBrokenPipesThrough, so that a reader gone from a stream stops what is
// written there, never what the run does: a write into that stream fails (EPIPE) and the signal
// waits. Threads started meanwhile hold it too.
void HoldBrokenPipes();
// Lets a held SIGPIPE through: the process ends by it now, as HandleInterruptions has it, when a
// reader went meanwhile (and SIGPIPE wasn't ignored at start); else this returns.
void LetBrokenPipesThrough();

}  // namespace host::io
