// The writer that makes a file beside its target and renames it over it, against another user
// sharing the folder: a file swapped for a link while it is written, set-ID bits, a sticky
// folder, and the names it draws.
#include "document/FileBeside.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr uid_t kOtherUser = 65534;
// A user of no name, writing as a user without privileges.
constexpr uid_t kPlainWriter = 4321;

class FileBesideTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // Another user may pass through it, to a folder of its own inside.
    fs::permissions(folder_, fs::perms(0755));
  }
  void TearDown() override {
    SetBesideNameSource(nullptr);
    fs::remove_all(folder_);
  }

  fs::path Write(const std::string& name, const std::string& text, mode_t mode) const {
    const fs::path path = folder_ / name;
    std::ofstream(path) << text;
    ::chmod(path.c_str(), mode);
    return path;
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static mode_t ModeOf(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
  }
  // The name of the one file made beside a target in the folder, empty when there is none.
  static std::string MadeBeside(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      if (entry.path().filename().string().starts_with(".zelvo-")) return entry.path().filename().string();
    return "";
  }

  const fs::path folder_ = fs::temp_directory_path() / ("tolv-beside-" + std::to_string(::getpid()));
};

bool WriteText(const fs::path& path, std::string_view text) {
  return WriteFileAtomicallyWith(
      path.string(), [text](std::FILE* file) { return std::fwrite(text.data(), 1, text.size(), file) == text.size(); });
}

// Another user swaps the new file for a link to a private file while it is written. The owner and
// mode are given to the open file, so the private file is untouched, and the link is not renamed
// over the target: the write fails and the target stays as it was.
TEST_F(FileBesideTest, AFileSwappedForALinkWhileWrittenLeavesWhatTheLinkPointsTo) {
  const fs::path victim = Write("victim.txt", "private", 0600);
  const fs::path target = Write("poster.json", "old", 0666);
  ASSERT_EQ(::chown(target.c_str(), kOtherUser, kOtherUser), 0);
  struct stat before {};
  ASSERT_EQ(::stat(victim.c_str(), &before), 0);
  const bool written = WriteFileAtomicallyWith(target.string(), [&](std::FILE*) {
    const std::string made = MadeBeside(folder_);
    fs::rename(folder_ / made, folder_ / "taken-away");
    fs::create_symlink(victim, folder_ / made);
    return true;
  });
  EXPECT_FALSE(written);
  struct stat after {};
  ASSERT_EQ(::stat(victim.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode & 07777, 0600u);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(Read(victim), "private");
  EXPECT_FALSE(fs::is_symlink(target));
  EXPECT_EQ(Read(target), "old");
}

// Copies and writes keep the permission bits they always took (of the source for a new file, of
// the file replaced, of the file a link points to) but no set-user-ID or set-group-ID bit; the file
// a link points to stays as it was.
TEST_F(FileBesideTest, NoWrittenFileCarriesASetIdBit) {
  const fs::path source = Write("program", "copied", 06755);
  const fs::path pointed = Write("pointed", "program", 04755);
  fs::create_symlink(pointed, folder_ / "link");
  Write("replaced", "old", 06755);
  Write("exported.png", "old", 02750);
  using Road = std::function<bool(const fs::path&)>;
  const Road copy = [&](const fs::path& to) { return ReplaceFileByCopy(source.string(), to.string()); };
  const Road write = [](const fs::path& to) { return WriteText(to, "copied"); };
  for (const auto& [name, road, mode] : {std::tuple{"new", copy, 0755u}, std::tuple{"replaced", copy, 0755u},
                                         std::tuple{"link", copy, 0755u}, std::tuple{"exported.png", write, 0750u}}) {
    EXPECT_TRUE(road(folder_ / name)) << name;
    EXPECT_EQ(ModeOf(folder_ / name), mode) << name;
    EXPECT_EQ(Read(folder_ / name), "copied") << name;
  }
  EXPECT_EQ(ModeOf(pointed), 04755u);
  EXPECT_EQ(Read(pointed), "program");
}

// A link at the target gives the new file the mode of the file it points to, but never that file's
// owner: what this user writes is not handed to another user through a link.
TEST_F(FileBesideTest, ALinkAtTheTargetGivesItsFilesModeButNotItsOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to give a file to another user";
  const fs::path theirs = Write("theirs.txt", "theirs", 0640);
  ASSERT_EQ(::chown(theirs.c_str(), kOtherUser, kOtherUser), 0);
  fs::create_symlink(theirs, folder_ / "link.txt");
  const fs::path source = Write("source", "copied", 0600);
  using Road = std::function<bool(const fs::path&)>;
  for (const auto& [name, road] :
       {std::pair<const char*, Road>{"written", [](const fs::path& to) { return WriteText(to, "copied"); }},
        std::pair<const char*, Road>{
            "copied", [&](const fs::path& to) { return ReplaceFileByCopy(source.string(), to.string()); }}}) {
    fs::remove(folder_ / "link.txt");
    fs::create_symlink(theirs, folder_ / "link.txt");
    EXPECT_TRUE(road(folder_ / "link.txt")) << name;
    struct stat made {};
    ASSERT_EQ(::lstat((folder_ / "link.txt").c_str(), &made), 0) << name;
    EXPECT_TRUE(S_ISREG(made.st_mode)) << name;
    EXPECT_EQ(made.st_uid, ::geteuid()) << name;
    EXPECT_EQ(made.st_mode & 07777, 0640u) << name;
  }
  EXPECT_EQ(Read(theirs), "theirs");
}

// Runs `check` in a child process as the user, as the superuser only can; its result, or false when
// it couldn't. The child keeps the superuser as its saved user, so that PlantAs can act for others.
template <typename Check>
bool AsUser(uid_t user, const Check& check) {
  const pid_t child = ::fork();
  if (child == 0) {
    const bool switched =
        ::setgroups(0, nullptr) == 0 && ::setresgid(user, user, 0) == 0 && ::setresuid(user, user, 0) == 0;
    ::_exit(switched && check() ? 0 : 1);
  }
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <typename Check>
bool AsOtherUser(const Check& check) {
  return AsUser(kOtherUser, check);
}

// Makes a file of the owner's at the path, in the middle of a write of another user's process.
void PlantAs(uid_t owner, const fs::path& path, const std::string& text, mode_t mode) {
  const uid_t self = ::geteuid();
  ASSERT_EQ(::seteuid(0), 0);
  std::ofstream(path) << text;
  EXPECT_EQ(::chown(path.c_str(), owner, owner), 0);
  EXPECT_EQ(::chmod(path.c_str(), mode), 0);
  ASSERT_EQ(::seteuid(self), 0);
}

// In a folder anyone may write with the sticky bit, the file or link of another user can't be
// replaced: the test and the write agree that it fails, and it stays as it was. A file of the
// writer's own there, and a free name, are written.
TEST_F(FileBesideTest, AStickyFolderKeepsAnotherUsersFileAndTheTestAgrees) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to act as a second user";
  const fs::path shared = folder_ / "shared";
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms(01777));
  const fs::path theirs = Write("shared/theirs.png", "theirs", 0666);
  fs::create_symlink(theirs, shared / "their-link.png");
  const fs::path source = Write("source", "copied", 0644);
  for (const fs::path& target : {theirs, shared / "their-link.png"}) {
    EXPECT_TRUE(AsOtherUser([&] {
      return !CanReplaceFile(target.string()) && !WriteText(target, "mine") &&
             !ReplaceFileByCopy(source.string(), target.string());
    })) << target;
  }
  EXPECT_EQ(Read(theirs), "theirs");
  EXPECT_EQ(fs::read_symlink(shared / "their-link.png"), theirs);
  EXPECT_TRUE(AsOtherUser([&] {
    const fs::path mine = shared / "mine.png";
    return CanReplaceFile(mine.string()) && WriteText(mine, "one") && CanReplaceFile(mine.string()) &&
           ReplaceFileByCopy(source.string(), mine.string());
  }));
  EXPECT_EQ(Read(shared / "mine.png"), "copied");
  EXPECT_EQ(MadeBeside(shared), "");
}

// In a folder anyone may write with the sticky bit, what another user put there is neither replaced
// nor followed by any writer, the superuser included: their file, link or folder at the target, and
// their link on the way to it. The writer's own link there is followed, and so is one of the
// folder's owner.
TEST_F(FileBesideTest, AnotherUsersEntriesInAStickyFolderAreNeitherReplacedNorFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to act as a second user";
  const fs::path shared = folder_ / "shared";
  const fs::path own = folder_ / "own";
  fs::create_directories(own);
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms(01777));
  const fs::path source = Write("source", "copied", 0644);
  const fs::path theirs = Write("shared/theirs.txt", "theirs", 0666);
  fs::create_directory(shared / "their-folder");
  fs::create_symlink(theirs, shared / "their-link");
  fs::create_symlink(own, shared / "their-way");
  fs::create_symlink(own, shared / "folder-owners-way");
  for (const char* name : {"theirs.txt", "their-folder", "their-link", "their-way"})
    ASSERT_EQ(::lchown((shared / name).c_str(), kOtherUser, kOtherUser), 0) << name;
  for (const uid_t writer : {uid_t{0}, kPlainWriter}) {
    fs::remove(shared / "my-way");
    fs::create_symlink(own, shared / "my-way");
    ASSERT_EQ(::lchown((shared / "my-way").c_str(), writer, writer), 0);
    ASSERT_EQ(::chown(own.c_str(), writer, writer), 0);
    Write("own/notes.txt", "mine", 0600);
    for (const char* refused :
         {"theirs.txt", "their-folder", "their-link", "their-way/notes.txt", "their-way/new.txt"}) {
      const fs::path target = shared / refused;
      EXPECT_TRUE(AsUser(writer,
                         [&] {
                           return !CanReplaceFile(target.string()) && !WriteText(target, "written") &&
                                  !ReplaceFileByCopy(source.string(), target.string());
                         }))
          << refused << " by " << writer;
    }
    EXPECT_TRUE(AsUser(writer, [&] {
      return WriteText(shared / "my-way" / "new.txt", "written") &&
             ReplaceFileByCopy(source.string(), (shared / "folder-owners-way" / "copied.txt").string());
    })) << writer;
    EXPECT_EQ(Read(own / "notes.txt"), "mine") << writer;
    EXPECT_EQ(Read(own / "new.txt"), "written") << writer;
    EXPECT_EQ(Read(own / "copied.txt"), "copied") << writer;
    fs::remove(own / "new.txt");
    fs::remove(own / "copied.txt");
  }
  EXPECT_EQ(Read(theirs), "theirs");
  EXPECT_EQ(ModeOf(theirs), 0666u);
  EXPECT_EQ(fs::read_symlink(shared / "their-link"), theirs);
  EXPECT_TRUE(fs::is_empty(shared / "their-folder"));
  EXPECT_EQ(MadeBeside(shared), "");
}

// The new file can be opened by its owner alone until it is in place, whatever it is to become.
TEST_F(FileBesideTest, TheNewFileIsOwnerOnlyUntilItIsInPlace) {
  const mode_t umask = ::umask(022);
  Write("shared.png", "old", 0666);
  Write("private.png", "old", 0600);
  for (const auto& [name, final] :
       {std::pair{"new.png", 0644u}, std::pair{"shared.png", 0666u}, std::pair{"private.png", 0600u}}) {
    mode_t whileWritten = 0;
    EXPECT_TRUE(WriteFileAtomicallyWith((folder_ / name).string(), [&](std::FILE* file) {
      whileWritten = ModeOf(folder_ / MadeBeside(folder_));
      return std::fputs("new", file) >= 0;
    })) << name;
    EXPECT_EQ(whileWritten, 0600u) << name;
    EXPECT_EQ(ModeOf(folder_ / name), final) << name;
  }
  ::umask(umask);
}

// What inotify tells of the entries of a folder while it lives, in order: the event (IN_ATTRIB, or
// IN_MOVED_TO and IN_CREATE, which put a file at a name) and the entry's name.
class BesideEvents {
 public:
  explicit BesideEvents(const fs::path& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    ::inotify_add_watch(fd_, folder.c_str(), IN_ATTRIB | IN_MOVED_TO | IN_CREATE);
  }
  ~BesideEvents() { ::close(fd_); }
  BesideEvents(const BesideEvents&) = delete;
  BesideEvents& operator=(const BesideEvents&) = delete;

  std::vector<std::pair<uint32_t, std::string>> Told() const {
    std::vector<std::pair<uint32_t, std::string>> told;
    alignas(inotify_event) std::array<char, 4096> buffer{};
    for (ssize_t size; (size = ::read(fd_, buffer.data(), buffer.size())) > 0;) {
      for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
        told.emplace_back(event->mask & (IN_ATTRIB | IN_MOVED_TO | IN_CREATE), event->len > 0 ? event->name : "");
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return told;
  }

 private:
  int fd_;
};

// Nobody else may open the new file before it is in place, so its owner and mode change only once
// it has been renamed (or linked) to the target, and only under the target's name: by the writer
// and by the copy, over a new name, a file open to all, a read-only file and a link.
TEST_F(FileBesideTest, TheModeIsGivenOnlyOnceTheFileIsInPlace) {
  const mode_t umask = ::umask(0);
  const fs::path source = Write("source", "copied", 0640);
  using Road = std::function<bool(const fs::path&)>;
  const Road write = [](const fs::path& to) { return WriteText(to, "written"); };
  const Road copy = [&](const fs::path& to) { return ReplaceFileByCopy(source.string(), to.string()); };
  for (const auto& [road, way] : {std::pair{"written", write}, std::pair{"copied", copy}}) {
    Write("pointed", "pointed", 0644);
    fs::remove(folder_ / "link.png");
    fs::create_symlink("pointed", folder_ / "link.png");
    Write("open.png", "old", 0666);
    Write("read-only.png", "old", 0444);
    fs::remove(folder_ / "new.png");
    for (const char* name : {"new.png", "open.png", "read-only.png", "link.png"}) {
      const BesideEvents events(folder_);
      EXPECT_TRUE(way(folder_ / name)) << road << " " << name;
      bool placed = false;
      bool given = false;
      for (const auto& [event, entry] : events.Told()) {
        if (event != IN_ATTRIB) {
          placed = placed || entry == name;
          continue;
        }
        given = true;
        EXPECT_TRUE(placed && entry == name)
            << road << " " << name << ": given to " << entry << " before it was in place";
      }
      EXPECT_TRUE(given) << road << " " << name;
    }
  }
  ::umask(umask);
}

// Another user puts a file of theirs at the target while it is written: in a folder with the
// sticky bit where nothing stood, and in a folder anyone may write without it, over the writer's own
// file. The write fails, theirs stays as it was and nothing of the writer's is left, whether the
// writer is the superuser or not.
TEST_F(FileBesideTest, AFilePutAtTheTargetWhileWrittenIsLeftAsItWas) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to act as a second user";
  for (const mode_t shared : {01777, 0777}) {
    fs::permissions(folder_, fs::perms(shared));
    for (const uid_t writer : {uid_t{0}, kPlainWriter}) {
      const fs::path target = folder_ / "out.txt";
      fs::remove(target);
      if (shared == 0777) PlantAs(writer, target, "writer's", 0600);
      const bool written = AsUser(writer, [&] {
        return WriteFileAtomicallyWith(target.string(), [&](std::FILE* file) {
          fs::remove(target);
          PlantAs(kOtherUser, target, "theirs", 0666);
          return std::fputs("private", file) >= 0;
        });
      });
      EXPECT_FALSE(written) << std::oct << shared << " " << writer;
      EXPECT_EQ(Read(target), "theirs") << std::oct << shared << " " << writer;
      EXPECT_EQ(ModeOf(target), 0666u);
      EXPECT_EQ(MadeBeside(folder_), "") << std::oct << shared << " " << writer;
    }
  }
}

// Names drawn for a writer that are taken, by a file, a link or a folder, are drawn again; what
// stands under them stays as it was.
int draws = 0;
std::optional<std::string> TakenNamesFirst() {
  static constexpr const char* kTaken[] = {".zelvo-000000000000", ".zelvo-000000000001", ".zelvo-000000000002"};
  const int draw = draws++;
  return draw < 3 ? std::optional<std::string>(kTaken[draw]) : std::optional<std::string>(".zelvo-0123456789ab");
}

TEST_F(FileBesideTest, ATakenNameIsDrawnAgain) {
  const fs::path target = Write("image.png", "old", 0644);
  SetBesideNameSource(TakenNamesFirst);
  for (const auto& road : {+[](const fs::path& to) { return WriteText(to, "new"); },
                           +[](const fs::path& to) { return CanReplaceFile(to.string()); }}) {
    draws = 0;
    Write(".zelvo-000000000000", "left", 0600);
    fs::create_symlink("/nonexistent", folder_ / ".zelvo-000000000001");
    fs::create_directory(folder_ / ".zelvo-000000000002");
    EXPECT_TRUE(road(target));
    EXPECT_EQ(draws, 4);
    EXPECT_EQ(Read(folder_ / ".zelvo-000000000000"), "left");
    EXPECT_EQ(fs::read_symlink(folder_ / ".zelvo-000000000001"), "/nonexistent");
    EXPECT_TRUE(fs::is_empty(folder_ / ".zelvo-000000000002"));
    EXPECT_FALSE(fs::exists(folder_ / ".zelvo-0123456789ab"));
    fs::remove_all(folder_ / ".zelvo-000000000002");
    fs::remove(folder_ / ".zelvo-000000000001");
  }
  EXPECT_EQ(Read(target), "new");
}

// No other program can foresee a name: the digits are random, neither repeated nor counted up.
TEST_F(FileBesideTest, NamesAreUnforeseeable) {
  std::set<unsigned long long> drawn;
  unsigned long long last = 0;
  for (int draw = 0; draw < 64; ++draw) {
    const std::optional<std::string> name = DrawBesideName();
    ASSERT_TRUE(name);
    ASSERT_EQ(name->size(), 19u) << *name;
    ASSERT_EQ(name->substr(0, 7), ".zelvo-") << *name;
    ASSERT_EQ(name->find_first_not_of("0123456789abcdef", 7), std::string::npos) << *name;
    const unsigned long long value = std::stoull(name->substr(7), nullptr, 16);
    EXPECT_TRUE(drawn.insert(value).second) << *name << " drawn twice";
    const unsigned long long step = value > last ? value - last : last - value;
    EXPECT_GT(step, 1ULL << 16) << *name << " follows " << last;
    last = value;
  }
}

// A link that leads into a process's descriptors, however it gets there, or whose text names one
// where nothing stands, is never replaced, and what the descriptor holds is left as it was: the
// test of the target agrees.
TEST_F(FileBesideTest, ALinkIntoAProcesssDescriptorsIsNeverReplaced) {
  const fs::path held = Write("held.txt", "held", 0644);
  const int open = ::open(held.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(open, 0);
  const std::string number = std::to_string(open);
  fs::create_symlink("/proc/self/fd/" + number, folder_ / "to-proc");
  fs::create_symlink("to-proc", folder_ / "to-link");
  const std::vector<std::pair<fs::path, std::string>> links = {
      {folder_ / "to-proc", "/proc/self/fd/" + number},
      {folder_ / "to-link", "to-proc"},
      {folder_ / "to-dev-fd", "/dev/fd/" + number},
      {folder_ / "to-fd-folder", "/proc/self/fd"},
      {folder_ / "unspelled", "/proc/self/../self/fd/" + number},
      {folder_ / "unspelled-folder", "/proc/self/../self/fd"},
      {folder_ / "spelled", "/proc/no-such-process/fd/1"},
      {folder_ / "spelled-task", "//proc/1/./task/1/fd/0"},
      {folder_ / "spelled-stdout", "/dev/stdout"},
  };
  for (const auto& [link, text] : links) {
    if (!fs::is_symlink(link)) fs::create_symlink(text, link);
    EXPECT_FALSE(CanReplaceFile(link.string())) << text;
    EXPECT_FALSE(WriteText(link, "written")) << text;
    EXPECT_EQ(fs::read_symlink(link), text);
  }
  for (const std::string& inside : {"/proc/self/fd/" + number, "/dev/fd/" + number})
    EXPECT_FALSE(WriteText(inside, "written")) << inside;
  ::close(open);
  EXPECT_EQ(Read(held), "held");
  EXPECT_EQ(MadeBeside(folder_), "");
}

}  // namespace
