// A folder copy staged beside its destination and renamed into place.
#include "document/StagedFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class StagedFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "source" / "sub");
    std::ofstream(folder_ / "source" / "a.txt") << "a";
  }
  void TearDown() override { fs::remove_all(folder_); }

  const fs::path folder_ = fs::temp_directory_path() / ("tolv-staged-" + std::to_string(::getpid()));
};

// A copy to a name that was free is renamed there only while it still is: a folder put there
// meanwhile, though empty, is neither replaced nor filled, and the copy goes with the StagedFolder.
TEST_F(StagedFolderTest, AFolderPutAtTheFreeNameMeanwhileStaysAsItWas) {
  const OwnedDescriptor holder(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  const OwnedDescriptor source(::open((folder_ / "source").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_TRUE(holder.valid() && source.valid());
  struct stat put {};
  {
    StagedFolder staged(holder.get());
    ASSERT_TRUE(staged.Fill(source.get()));
    fs::create_directory(folder_ / "copy");
    ASSERT_EQ(::stat((folder_ / "copy").c_str(), &put), 0);
    EXPECT_FALSE(staged.PutInPlace("copy", CopyDestination{}));
  }
  struct stat there {};
  ASSERT_EQ(::lstat((folder_ / "copy").c_str(), &there), 0);
  EXPECT_EQ(there.st_ino, put.st_ino);
  EXPECT_TRUE(fs::is_empty(folder_ / "copy"));
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".zelvo-")) << entry.path();
}

}  // namespace
