// Files are replaced whole or not at all, keep the permissions they had, are owner-only until they
// are in place, go only over what stood at the target before they were written, and never replace
// or follow what another user put in a shared folder with the sticky bit.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "io/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // Another user may pass through it, to the folders inside.
    fs::permissions(folder_, fs::perms(0755));
  }
  void TearDown() override { fs::remove_all(folder_); }

  static std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  static fs::path Put(const fs::path& path, const std::string& text, mode_t mode) {
    std::ofstream(path) << text;
    ::chmod(path.c_str(), mode);
    return path;
  }
  static struct stat StatusOf(const fs::path& path) {
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status;
  }
  size_t FilesInFolder() const {
    return size_t(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
  }
  // The new file being written in the folder, empty when there is none.
  static fs::path NewFileIn(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      if (entry.path().filename().string().starts_with(".tolv-")) return entry.path();
    return {};
  }

  const fs::path folder_ = fs::temp_directory_path() / ("tolv-atomic-" + std::to_string(::getpid()));
};

// Why the write failed, empty when it did not.
std::string Refusal(const std::function<void()>& write) {
  try {
    write();
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "";
}

// Also a file whose name is as long as the folder takes: the new file has a short name of its own.
TEST_F(AtomicFileTest, ReplacesTheFileWholeAndKeepsItsPermissions) {
  const long longest = ::pathconf(folder_.c_str(), _PC_NAME_MAX);
  ASSERT_GT(longest, 0);
  for (const std::string& name : {std::string("doc.json"), std::string(static_cast<size_t>(longest), 'n')}) {
    const fs::path path = folder_ / name;
    std::ofstream(path) << "old";
    ::chmod(path.c_str(), 0640);
    EXPECT_NO_THROW(host::io::WriteFileAtomically(path.string(), "new contents")) << name;
    EXPECT_EQ(Contents(path), "new contents") << name;
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u) << name;
    fs::remove(path);
    EXPECT_EQ(FilesInFolder(), 0u) << name;
  }
}

// A saved file keeps the permission bits it replaces but a set-user-ID or set-group-ID bit.
TEST_F(AtomicFileTest, TheReplacingFileCarriesNoSetIdBit) {
  const fs::path path = folder_ / "doc.json";
  for (const mode_t mode : {mode_t{06755}, mode_t{02755}, mode_t{04750}}) {
    std::ofstream(path) << "old";
    ::chmod(path.c_str(), mode);
    host::io::WriteFileAtomically(path.string(), "new");
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, mode & 0777) << std::oct << mode;
  }
}

TEST_F(AtomicFileTest, AFailedWriteLeavesTheOldFileAndNothingElse) {
  const fs::path path = folder_ / "doc.json";
  fs::create_directory(path / "");  // a folder where the file should go: the rename fails
  std::ofstream(path / "inside") << "kept";
  EXPECT_THROW(
      {
        try {
          host::io::WriteFileAtomically(path.string(), "new");
        } catch (const std::runtime_error& error) {
          EXPECT_EQ(std::string(error.what()).rfind(path.string() + ": cannot be written: ", 0), 0u) << error.what();
          throw;
        }
      },
      std::runtime_error);
  EXPECT_EQ(Contents(path / "inside"), "kept");
  EXPECT_EQ(FilesInFolder(), 1u);
  EXPECT_THROW(host::io::WriteFileAtomically((folder_ / "missing" / "doc.json").string(), "new"), std::runtime_error);
}

// A FIFO, a socket or a device at the target, or a link to one, is neither replaced nor opened (a
// FIFO's writer would wait for a reader): every writer that goes through AtomicFile (saves, the
// raster export, the save-a-copy action) refuses it and leaves it as it was.
TEST_F(AtomicFileTest, ANodeOrALinkToOneIsNeitherReplacedNorOpened) {
  ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0644), 0);
  fs::create_symlink("fifo", folder_ / "to-fifo");
  fs::create_symlink("/dev/null", folder_ / "to-null");
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  const std::string socketPath = (folder_ / "socket").string();
  socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(socket);
  for (const auto& [name, reason] :
       {std::pair{"fifo", "it is a FIFO"}, std::pair{"to-fifo", "it is a link to a FIFO"},
        std::pair{"to-null", "it is a link to a character device"}, std::pair{"socket", "it is a socket"}}) {
    const fs::path path = folder_ / name;
    const struct stat before = StatusOf(path);
    EXPECT_EQ(Refusal([&] { host::io::WriteFileAtomically(path.string(), "new"); }),
              path.string() + ": cannot be written: " + reason);
    const struct stat after = StatusOf(path);
    EXPECT_EQ(after.st_ino, before.st_ino) << name;
    EXPECT_EQ(after.st_mode, before.st_mode) << name;
  }
  EXPECT_EQ(FilesInFolder(), 4u);
}

// A name that leads into a process's descriptors is refused whatever the descriptor holds, here a
// regular file: named in its folder, through links into one, or through a link whose text spells
// one but leads nowhere (as /dev/stdout does where /proc is not mounted). Every link stays as it
// was, and so does the open file.
TEST_F(AtomicFileTest, ANameThatLeadsIntoAProcesssDescriptorsIsRefused) {
  const fs::path open = Put(folder_ / "open.txt", "kept", 0644);
  const int descriptor = ::open(open.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(descriptor, 0);
  const std::string number = std::to_string(descriptor);
  const std::vector<std::pair<std::string, std::string>> links = {
      {"to-proc", "/proc/self/fd/" + number},
      {"to-dev-fd", "/dev/fd/" + number},
      {"to-link", "to-proc"},
      {"to-nowhere", "/proc/no-such-process/fd/1"},
      {"to-fd-folder", "/proc/self/fd"},
      {"to-task-fds", "//proc/1/./task/1/fd"},
      {"unspelled", "/proc/self/../self/fd/" + number},
      {"unspelled-folder", "/proc/self/../self/fd"},
  };
  for (const auto& [name, text] : links) fs::create_symlink(text, folder_ / name);
  std::vector<std::string> paths = {"/proc/self/fd/" + number};
  for (const auto& link : links) paths.push_back((folder_ / link.first).string());
  for (const std::string& path : paths) {
    EXPECT_EQ(Refusal([&] { host::io::WriteFileAtomically(path, "new"); }),
              path + ": cannot be written: it leads into a process's descriptors");
  }
  for (const auto& [name, text] : links) {
    EXPECT_TRUE(fs::is_symlink(folder_ / name)) << name;
    EXPECT_EQ(fs::read_symlink(folder_ / name).string(), text) << name;
  }
  EXPECT_EQ(Contents(open), "kept");
  EXPECT_EQ(FilesInFolder(), links.size() + 1);
  ::close(descriptor);
}

// The names in the folder whose attributes changed, in order, as inotify tells them.
class AttributeWatch {
 public:
  explicit AttributeWatch(const fs::path& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    ::inotify_add_watch(fd_, folder.c_str(), IN_ATTRIB);
  }
  ~AttributeWatch() { ::close(fd_); }
  AttributeWatch(const AttributeWatch&) = delete;
  AttributeWatch& operator=(const AttributeWatch&) = delete;

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    alignas(inotify_event) std::array<char, 4096> buffer{};
    for (ssize_t size; (size = ::read(fd_, buffer.data(), buffer.size())) > 0;) {
      for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
        names.emplace_back(event->len > 0 ? event->name : "");
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return names;
  }

 private:
  int fd_;
};

// Sets the umask while it lives.
class UmaskSet {
 public:
  explicit UmaskSet(mode_t mask) : was_(::umask(mask)) {}
  ~UmaskSet() { ::umask(was_); }
  UmaskSet(const UmaskSet&) = delete;
  UmaskSet& operator=(const UmaskSet&) = delete;

 private:
  mode_t was_;
};

// Whatever the file replaces, and a loose umask, nobody else can open the new file before it is
// in place: it is owner-only while written, and its owner and mode change only under the target's
// name, after the rename.
TEST_F(AtomicFileTest, TheNewFileIsOwnerOnlyUntilItIsInPlace) {
  const UmaskSet everyone(0);
  Put(folder_ / "pointed", "pointed", 0644);
  fs::create_symlink("pointed", folder_ / "link.json");
  Put(folder_ / "open.json", "old", 0666);
  Put(folder_ / "read-only.json", "old", 0444);
  for (const auto& [name, mode] : {std::pair{"open.json", 0666u}, std::pair{"read-only.json", 0444u},
                                   std::pair{"link.json", 0644u}, std::pair{"new.json", 0666u}}) {
    const fs::path target = folder_ / name;
    const AttributeWatch watch(folder_);
    host::io::AtomicFile file(target.string());
    file.Write("new");
    EXPECT_EQ(StatusOf(NewFileIn(folder_)).st_mode & 07777, 0600u) << name;
    file.Commit();
    const std::vector<std::string> changed = watch.Names();
    EXPECT_FALSE(changed.empty()) << name;
    for (const std::string& changedName : changed) EXPECT_EQ(changedName, name);
    EXPECT_EQ(StatusOf(target).st_mode & 07777, mode) << name;
    EXPECT_EQ(Contents(target), "new") << name;
  }
  EXPECT_EQ(Contents(folder_ / "pointed"), "pointed");
}

// What stands at the target is read before the file is written; whatever changed there, or under
// the new file's name, by the time it would be renamed fails the write, and what was put there
// stays. A private file that a link put in the new file's place points to is not touched either.
TEST_F(AtomicFileTest, TheRenameGoesOnlyOverWhatWasReadBeforeWriting) {
  const fs::path target = folder_ / "doc.json";
  const fs::path victim = folder_ / "victim";
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"a file put at the free name", [&] { Put(target, "planted", 0666); }},
      {"the file replaced", [&] { fs::rename(Put(folder_ / "swapped", "planted", 0666), target); }},
      {"the file removed", [&] { fs::remove(target); }},
      {"the file removed and another made in its place",
       [&] {
         fs::remove(target);
         Put(target, "planted", 0666);
       }},
      {"the new file swapped for a link",
       [&] {
         const fs::path made = NewFileIn(folder_);
         fs::rename(made, folder_ / "taken-away");
         fs::create_symlink(victim, made);
       }},
  };
  for (const auto& [change, make] : changes) {
    fs::remove_all(folder_);
    SetUp();
    Put(victim, "private", 0600);
    if (std::string(change) != "a file put at the free name") Put(target, "old", 0644);
    fs::path made;
    const std::string refusal = Refusal([&] {
      host::io::AtomicFile file(target.string());
      made = NewFileIn(folder_);
      file.Write("new");
      make();
      file.Commit();
    });
    EXPECT_EQ(refusal, target.string() + ": cannot be written: its folder changed while it was written") << change;
    EXPECT_NE(Contents(target), "new") << change;
    EXPECT_FALSE(fs::is_symlink(target)) << change;
    EXPECT_EQ(Contents(victim), "private") << change;
    EXPECT_EQ(StatusOf(victim).st_mode & 07777, 0600u) << change;
    // The new file's name is removed only while it still names the new file.
    EXPECT_EQ(fs::is_symlink(made), std::string(change) == "the new file swapped for a link") << change;
  }
}

// A link at the target gives the new file the mode of the file it points to, but never that file's
// owner: what this user writes is not handed to another user through a link.
TEST_F(AtomicFileTest, ALinkAtTheTargetGivesItsFilesModeButNotItsOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to give a file to another user";
  const fs::path theirs = Put(folder_ / "theirs.json", "theirs", 0640);
  ASSERT_EQ(::chown(theirs.c_str(), kNobody, kNobody), 0);
  fs::create_symlink(theirs, folder_ / "link.json");
  host::io::WriteFileAtomically((folder_ / "link.json").string(), "mine");
  const struct stat made = StatusOf(folder_ / "link.json");
  EXPECT_TRUE(S_ISREG(made.st_mode));
  EXPECT_EQ(made.st_uid, ::geteuid());
  EXPECT_EQ(made.st_mode & 07777, 0640u);
  EXPECT_EQ(Contents(theirs), "theirs");
}

gid_t GroupOf(uid_t user) { return user == 0 ? 0 : kNobody; }

// Takes on another user's identity (and group, without any other) while it lives, then the one it
// had: the superuser can, and can come back to itself.
class ActingAs {
 public:
  explicit ActingAs(uid_t user) : was_(::geteuid()), wasGroup_(::getegid()) { Become(user, GroupOf(user)); }
  ~ActingAs() { Become(was_, wasGroup_); }
  ActingAs(const ActingAs&) = delete;
  ActingAs& operator=(const ActingAs&) = delete;

 private:
  // The superuser first, who may set the groups and the rest.
  static void Become(uid_t user, gid_t group) {
    if (::seteuid(0) != 0 || ::setgroups(1, &group) != 0 || ::setegid(group) != 0 || ::seteuid(user) != 0) {
      std::perror("can't act as another user");
      std::abort();
    }
  }
  uid_t was_;
  gid_t wasGroup_;
};

// In a folder anyone may write with the sticky bit, another user's file, or link, at the target is
// neither replaced nor followed, by the superuser either, nor by the folder's owner; also when it
// was put there while the file was written. The user's own file there is replaced.
TEST_F(AtomicFileTest, InAStickyFolderAnotherUsersFileOrLinkIsNeverReplaced) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to act as a second user";
  for (const auto& [writer, other] : {std::pair{uid_t{0}, kNobody}, std::pair{kNobody, uid_t{0}}}) {
    const fs::path shared = folder_ / ("shared-by-" + std::to_string(writer));
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms(01777));
    ASSERT_EQ(::chown(shared.c_str(), writer, GroupOf(writer)), 0);
    const ActingAs writing(writer);
    {
      const ActingAs planting(other);
      Put(shared / "pointed", "theirs", 0666);
    }
    const std::pair<const char*, std::function<void(const fs::path&)>> plantings[] = {
        {"file", [](const fs::path& at) { Put(at, "theirs", 0666); }},
        {"link", [](const fs::path& at) { fs::create_symlink("pointed", at); }},
    };
    for (const auto& [kind, plant] : plantings) {
      for (const bool whileWritten : {false, true}) {
        const fs::path target = shared / "out.json";
        fs::remove(target);
        if (!whileWritten) {
          const ActingAs planting(other);
          plant(target);
        }
        const std::string refusal = Refusal([&] {
          host::io::AtomicFile file(target.string());
          file.Write("mine");
          if (whileWritten) {
            const ActingAs planting(other);
            plant(target);
          }
          file.Commit();
        });
        const std::string what = "written by " + std::to_string(writer) + " over a " + kind +
                                 (whileWritten ? " put there while written" : "");
        EXPECT_EQ(refusal.rfind(target.string() + ": cannot be written: ", 0), 0u) << what << ": " << refusal;
        EXPECT_EQ(StatusOf(target).st_uid, other) << what;
        const bool link = std::string(kind) == "link";
        EXPECT_EQ(fs::is_symlink(target), link) << what;
        EXPECT_EQ(link ? fs::read_symlink(target).string() : Contents(target), link ? "pointed" : "theirs") << what;
        EXPECT_EQ(Contents(shared / "pointed"), "theirs") << what;
        EXPECT_EQ(StatusOf(shared / "pointed").st_mode & 07777, 0666u) << what;
        EXPECT_EQ(NewFileIn(shared), fs::path()) << what;
      }
    }
    const fs::path mine = Put(shared / "mine.json", "old", 0640);
    EXPECT_NO_THROW(host::io::WriteFileAtomically(mine.string(), "mine")) << writer;
    EXPECT_EQ(Contents(mine), "mine") << writer;
    EXPECT_EQ(StatusOf(mine).st_mode & 07777, 0640u) << writer;
    EXPECT_EQ(StatusOf(mine).st_uid, writer) << writer;
  }
}

// A link on the way to the target is followed as the kernel follows it, but not another user's in
// a folder anyone may write with the sticky bit, unless it is the folder owner's; the superuser
// follows none either. Elsewhere anyone's link is followed.
TEST_F(AtomicFileTest, InAStickyFolderAnotherUsersLinkOnTheWayIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to act as a second user";
  const fs::path elsewhere = folder_ / "elsewhere";
  for (const auto& [folder, mode] :
       {std::pair{"shared", 01777}, std::pair{"plain", 0777}, std::pair{"elsewhere", 0777}}) {
    fs::create_directory(folder_ / folder);
    fs::permissions(folder_ / folder, fs::perms(mode));
  }
  struct Way {
    const char* folder;
    uid_t linkOwner;
    uid_t writer;
    bool followed;
  };
  for (const Way& way : {Way{"shared", kNobody, 0, false}, Way{"shared", kNobody, kNobody, true},
                         Way{"shared", 0, kNobody, true}, Way{"plain", kNobody, 0, true}}) {
    const fs::path link = folder_ / way.folder / "way";
    {
      const ActingAs linking(way.linkOwner);
      fs::create_symlink(elsewhere, link);
    }
    const std::string path = (link / "out.json").string();
    const std::string what = std::string(way.folder) + ", link of " + std::to_string(way.linkOwner) + ", written by " +
                             std::to_string(way.writer);
    const std::string refusal = Refusal([&] {
      const ActingAs writing(way.writer);
      host::io::WriteFileAtomically(path, "written");
    });
    if (way.followed) {
      EXPECT_EQ(refusal, "") << what;
      EXPECT_EQ(Contents(elsewhere / "out.json"), "written") << what;
    } else {
      EXPECT_EQ(refusal, path + ": cannot be written: Permission denied") << what;
      EXPECT_FALSE(fs::exists(elsewhere / "out.json")) << what;
    }
    fs::remove(elsewhere / "out.json");
    fs::remove(link);
  }
}

}  // namespace
