// Holds back an interruption (SIGINT, SIGTERM) of this thread while it lives; one that came
// meanwhile is taken when it ends. Held around work that leaves files of its own beside a target,
// so that none is left there half made: long work looks between its steps whether one is pending,
// and if so stops and removes what it made, so that the interruption is let through soon.
#pragma once

#include <pthread.h>
#include <signal.h>

class InterruptionsHeld {
 public:
  InterruptionsHeld() {
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, SIGINT);
    sigaddset(&held, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &held, &before_);
  }
  ~InterruptionsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  InterruptionsHeld(const InterruptionsHeld&) = delete;
  InterruptionsHeld& operator=(const InterruptionsHeld&) = delete;

 private:
  sigset_t before_{};
};

// Whether an interruption is waiting to be let through.
inline bool InterruptionPending() {
  sigset_t pending;
  return sigpending(&pending) == 0 && (sigismember(&pending, SIGINT) == 1 || sigismember(&pending, SIGTERM) == 1);
}
