// The walk to the folder of a path, which follows links as the kernel does but for another user's
// link in a sticky folder (the file writer's tests show that refusal).
#include "document/SharedFolders.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each test gets the folder a/b, a relative link to it, an absolute link to a, and two links that
// point at each other.
class SharedFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(root_);
    fs::create_directories(root_ / "a" / "b");
    fs::create_symlink("a/b", root_ / "to-b");
    fs::create_symlink(root_ / "a", root_ / "to-a");
    fs::create_symlink("loop-2", root_ / "loop-1");
    fs::create_symlink("loop-1", root_ / "loop-2");
  }
  void TearDown() override { fs::remove_all(root_); }

  // The folder OpenFolderOf reached and the name it gave, as "folder-inode:name"; "" on failure.
  static std::string Reached(const std::string& path) {
    // Folders are compared by inode, so different spellings of one path give the same text.
    const FolderAndName reached = OpenFolderOf(path);
    struct stat status {};
    if (!reached.folder.valid() || ::fstat(reached.folder.get(), &status) != 0) return "";
    return std::to_string(status.st_ino) + ":" + reached.name;
  }
  // The "?" differs from the "" that Reached gives on failure, so two failures can't pass as a
  // match.
  std::string Expected(const fs::path& folder, const std::string& name) const {
    struct stat status {};
    return ::stat((root_ / folder).c_str(), &status) == 0 ? std::to_string(status.st_ino) + ":" + name : "?";
  }

  // The process id keeps test processes that run at the same time out of each other's folder.
  const fs::path root_ = fs::temp_directory_path() / ("tolv-shared-" + std::to_string(::getpid()));
};

TEST_F(SharedFoldersTest, TheWalkReachesTheFolderTheKernelWould) {
  const std::string root = root_.string();
  EXPECT_EQ(Reached(root + "/a/b/file"), Expected("a/b", "file"));
  EXPECT_EQ(Reached(root + "//a/./b//file"), Expected("a/b", "file"));
  EXPECT_EQ(Reached(root + "/to-b/file"), Expected("a/b", "file")) << "a relative link";
  EXPECT_EQ(Reached(root + "/to-a/b/file"), Expected("a/b", "file")) << "an absolute link";
  EXPECT_EQ(Reached(root + "/to-b/../file"), Expected("a", "file")) << "\"..\" after a link leaves its target";
  EXPECT_EQ(Reached(root + "/to-b"), Expected("", "to-b")) << "the last name is not followed";
  // The working folder belongs to the whole process, so it is put back for the tests that follow.
  const std::string working = fs::current_path().string();
  fs::current_path(root_ / "a");
  EXPECT_EQ(Reached("b/file"), Expected("a/b", "file"));
  EXPECT_EQ(Reached("file"), Expected("a", "file"));
  fs::current_path(working);
}

TEST_F(SharedFoldersTest, APathThatEndsInNoNameOrLeadsNowhereReachesNothing) {
  const std::string root = root_.string();
  // The length 9 keeps the null byte inside the last text. Without it the text would end at "/a",
  // a path that does reach a folder and a name.
  for (const std::string& path :
       {std::string(), std::string("/"), root + "/a/", root + "/a/.", root + "/a/..", root + "/missing/file",
        root + "/loop-1/file", root + "/a/b/file/more", root + std::string("/a\0b/file", 9)})
    EXPECT_EQ(Reached(path), "") << path;
  EXPECT_FALSE(OpenCopyFolder(AT_FDCWD, root + "/loop-1").valid());
  EXPECT_EQ(errno, ELOOP);
  // Here the last name is followed, unlike in OpenFolderOf, which hands the link's own name back.
  EXPECT_TRUE(OpenCopyFolder(AT_FDCWD, root + "/to-b").valid());
}

}  // namespace
