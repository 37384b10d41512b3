#include "InterruptCleanup.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>

namespace host::io {
namespace {

// The signals that end a run: its interruptions (the terminal's, SIGHUP when it goes, SIGTERM)
// and SIGPIPE, a stream written whose reader has gone.
constexpr std::array<int, 5> kInterruptions = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};
constexpr int kSlots = 16;
constexpr size_t kPathRoom = 4096;
// Deeper folders than this are left: the removal keeps to the handler's stack.
constexpr int kMaxDepth = 16;

struct Slot {
  std::atomic<bool> used{false};
  std::atomic<bool> ready{false};
  std::array<char, kPathRoom> path{};
};

std::array<Slot, kSlots>& Slots() {
  static std::array<Slot, kSlots> slots;
  return slots;
}

bool RemoveInside(int folder, int depth);

// Removes the entry of the folder: a file or link, else a folder with what it holds.
bool RemoveEntry(int folder, const char* name, int depth) {
  if (unlinkat(folder, name, 0) == 0) return true;
  if (depth >= kMaxDepth) return false;
  const int inner = openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (inner < 0) return false;
  RemoveInside(inner, depth + 1);
  close(inner);
  return unlinkat(folder, name, AT_REMOVEDIR) == 0;
}

struct LinuxDirent {
  ino64_t inode;
  off64_t next;
  unsigned short length;
  unsigned char type;
  char name[1];
};

// Reads the folder's entries with the system call itself (readdir may allocate), pass after
// pass from the start, since a removal shifts the entries after it; stops after a pass that
// removed nothing.
bool RemoveInside(int folder, int depth) {
  alignas(LinuxDirent) std::array<char, 2048> buffer;
  for (bool removed = true; removed;) {
    removed = false;
    lseek(folder, 0, SEEK_SET);
    bool empty = true;
    for (long read; (read = syscall(SYS_getdents64, folder, buffer.data(), buffer.size())) > 0;) {
      for (long at = 0; at < read;) {
        const auto* entry = reinterpret_cast<const LinuxDirent*>(buffer.data() + at);
        at += entry->length;
        if (std::strcmp(entry->name, ".") == 0 || std::strcmp(entry->name, "..") == 0) continue;
        empty = false;
        removed = RemoveEntry(folder, entry->name, depth) || removed;
      }
    }
    if (empty) return true;
  }
  return false;
}

void RemovePath(const char* path) {
  if (unlink(path) == 0) return;
  const int folder = open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return;
  RemoveInside(folder, 0);
  close(folder);
  rmdir(path);
}

sigset_t Interruptions() {
  sigset_t interruptions;
  sigemptyset(&interruptions);
  for (const int signal : kInterruptions) sigaddset(&interruptions, signal);
  return interruptions;
}

sigset_t BrokenPipes() {
  sigset_t broken;
  sigemptyset(&broken);
  sigaddset(&broken, SIGPIPE);
  return broken;
}

void OnInterrupt(int signal) {
  RemoveListedPaths();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

RemovedOnInterrupt::RemovedOnInterrupt(const std::string& path) {
  if (path.empty() || path.size() >= kPathRoom) return;
  for (int i = 0; i < kSlots; ++i) {
    Slot& slot = Slots()[size_t(i)];
    bool free = false;
    if (!slot.used.compare_exchange_strong(free, true)) continue;
    std::memcpy(slot.path.data(), path.c_str(), path.size() + 1);
    slot.ready = true;
    slot_ = i;
    return;
  }
}

RemovedOnInterrupt::~RemovedOnInterrupt() {
  if (slot_ < 0) return;
  Slot& slot = Slots()[size_t(slot_)];
  slot.ready = false;
  slot.used = false;
}

InterruptionsHeld::InterruptionsHeld() {
  const sigset_t interruptions = Interruptions();
  pthread_sigmask(SIG_BLOCK, &interruptions, &before_);
}

InterruptionsHeld::~InterruptionsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

void RemoveListedPaths() {
  for (Slot& slot : Slots())
    if (slot.ready) RemovePath(slot.path.data());
}

void HandleInterruptions() {
  std::signal(SIGXFSZ, SIG_IGN);
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  action.sa_mask = Interruptions();
  for (const int signal : kInterruptions) {
    // One ignored when tolv-host started (nohup's SIGHUP, SIGINT of a command started in the
    // background) stays ignored.
    struct sigaction inherited {};
    if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler != SIG_IGN)
      sigaction(signal, &action, nullptr);
  }
}

void HoldBrokenPipes() {
  const sigset_t broken = BrokenPipes();
  pthread_sigmask(SIG_BLOCK, &broken, nullptr);
}

void LetBrokenPipesThrough() {
  const sigset_t broken = BrokenPipes();
  pthread_sigmask(SIG_UNBLOCK, &broken, nullptr);
}

}  // namespace host::io
