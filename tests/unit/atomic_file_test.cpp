// Files are replaced whole or not at all, and keep the permissions they had.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "io/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(folder_); }
  void TearDown() override { fs::remove_all(folder_); }

  static std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  size_t FilesInFolder() const {
    return size_t(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
  }

  const fs::path folder_ = fs::temp_directory_path() / ("tolv-atomic-" + std::to_string(::getpid()));
};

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

}  // namespace
