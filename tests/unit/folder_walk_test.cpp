// The walk through a tree of folders that holds a few descriptors however deep it goes: it climbs
// back only into the folder it came down from, and fails when that folder was moved meanwhile.
#include "document/FolderWalk.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Records the entries walked through by name, and calls `onEntered` in each subfolder gone into.
class Recording : public FolderVisitor {
 public:
  explicit Recording(std::function<void()> onEntered = [] {}) : onEntered_(std::move(onEntered)) {}

  Step Visit(int /*folder*/, const ListedEntry& entry) override {
    names.push_back(entry.name);
    return entry.kind == DT_DIR ? Step::kDown : Step::kNext;
  }
  bool Entered(int /*folder*/) override {
    onEntered_();
    return true;
  }

  std::vector<std::string> names;

 private:
  std::function<void()> onEntered_;
};

class FolderWalkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "top" / "a" / "b");
    fs::create_directories(folder_ / "elsewhere");
    std::ofstream(folder_ / "top" / "a" / "b" / "file.txt") << "file";
  }
  void TearDown() override { fs::remove_all(folder_); }

  bool Walk(FolderVisitor& visitor) const {
    const OwnedDescriptor top(::open((folder_ / "top").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return top.valid() && WalkFolder(top.get(), visitor);
  }

  const fs::path folder_ = fs::temp_directory_path() / ("tolv-walk-" + std::to_string(::getpid()));
};

TEST_F(FolderWalkTest, GoesThroughEverythingUnderTheFolder) {
  Recording recording;
  EXPECT_TRUE(Walk(recording));
  EXPECT_EQ(recording.names, (std::vector<std::string>{"a", "b", "file.txt"}));
}

// The folder walked through is moved elsewhere while the walk is below it: ".." above it is now
// another folder, which the walk does not take for the one it came down from.
TEST_F(FolderWalkTest, FailsWhenAFolderItCameDownThroughWasMoved) {
  bool moved = false;
  Recording recording([&] {
    if (!moved) fs::rename(folder_ / "top" / "a", folder_ / "elsewhere" / "a");
    moved = true;
  });
  EXPECT_FALSE(Walk(recording));
}

}  // namespace
