// Holds back an interruption (SIGINT, SIGTERM, SIGHUP when the terminal goes, SIGQUIT) of this
// thread while it lives; one that came meanwhile is taken when it ends. Held around work that
// leaves files of its own beside a target, so that none is left there half made: long work looks
// between its steps whether one is pending, and if so stops and removes what it made, so that the
// interruption is let through soon.
#pragma once

#include <pthread.h>
#include <signal.h>

#include <array>

inline constexpr std::array<int, 4> kInterruptions = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

class InterruptionsHeld {
 public:
  InterruptionsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : kInterruptions) sigaddset(&held, signal);
    pthread_sigmask(SIG_BLOCK, &held, &before_);
  }
  ~InterruptionsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  InterruptionsHeld(const InterruptionsHeld&) = delete;
  InterruptionsHeld& operator=(const InterruptionsHeld&) = delete;

 private:
  sigset_t before_{};
};

// Whether an interruption is waiting to be let through. One the host ignores is dropped when it is
// let through, and stops nothing.
inline bool InterruptionPending() {
  sigset_t pending;
  if (sigpending(&pending) != 0) return false;
  for (const int signal : kInterruptions) {
    struct sigaction action {};
    if (sigismember(&pending, signal) == 1 && sigaction(signal, nullptr, &action) == 0 && action.sa_handler != SIG_IGN)
      return true;
  }
  return false;
}
