// An export job's checks before the document is touched: the final texts, the format, the folder
// and the name's length, each refused with its sentence, and answered alike by a test job.
#include "export/ExportJob.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "document/FileHelpers.h"
#include "export/ExportTestJob.h"
#include "export/PrivateTempFolder.h"
#include "plugin_raster_fixture.h"

namespace {

using nlohmann::json;

// With everything a job needs to write, so that a check that lets a job through shows as a file.
class ExportJobTest : public PluginRasterTest {};

TEST_F(ExportJobTest, BadFinalTextsFormatsAndFoldersAreRefusedBeforeAnyChange) {
  Open(R"([{"art": [{"type": "path", "rect": [0, 10, 10, 0]}]}])");
  const std::string folder = PathOf("out");
  const json complete = {{"finalFolderPath", folder}, {"finalFileName", "f"}, {"fileFormat", "svg"}};
  const auto with = [&complete](const json& patch) {
    json job = complete;
    job.merge_patch(patch);
    return job;
  };
  const struct {
    json job;
    const char* error;
  } cases[] = {
      {json::array(), "File path, file name or type not found"},
      {with({{"finalFileName", nullptr}}), "File path, file name or type not found"},
      {with({{"finalFileName", ""}}), "File path, file name or type not found"},
      {with({{"finalFolderPath", ""}}), "File path, file name or type not found"},
      {with({{"fileFormat", "bmp"}}), "File type not supported"},
      {with({{"fileFormat", "SVG"}}), "Unknown file type"},
      {with({{"finalFolderPath", "/tolv-no-such-top-folder/out"}}), "Can't create output directory"},
  };
  const PrivateTempFolder tempFolder;
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ExportJob(c.job, {}, tempFolder, error)) << c.job.dump();
    EXPECT_EQ(error, c.error) << c.job.dump();
    std::string testError;
    EXPECT_FALSE(ExportTestJob(c.job, tempFolder, testError)) << c.job.dump();
    EXPECT_EQ(testError, c.error) << "a test job answers as the export: " << c.job.dump();
    EXPECT_FALSE(std::filesystem::exists(folder)) << c.job.dump();
  }
  // A final text that is not text is the JSON library's type error, which the run contains.
  std::string error;
  EXPECT_THROW(ExportJob(with({{"finalFileName", 7}}), {}, tempFolder, error), json::type_error);
  EXPECT_THROW(ExportTestJob(with({{"finalFileName", 7}}), tempFolder, error), json::type_error);
}

// The longest name the folder's file system takes passes the test; one byte more is refused by the
// export and its test alike, before anything is written, even in the run's own folder.
TEST_F(ExportJobTest, ANameLongerThanTheFolderTakesIsRefusedBeforeAnythingIsWritten) {
  Open(R"([{"art": [{"type": "path", "rect": [0, 10, 10, 0]}]}])");
  const long longest = ::pathconf(folder_.c_str(), _PC_NAME_MAX);
  ASSERT_GT(longest, 4);
  const auto job = [this](long nameBytes) {
    // With ".svg", the name takes nameBytes bytes.
    return json{{"finalFolderPath", folder_.string()},
                {"finalFileName", std::string(static_cast<size_t>(nameBytes - 4), 'n')},
                {"fileFormat", "svg"}};
  };
  const PrivateTempFolder tempFolder;
  std::string error;
  EXPECT_TRUE(ExportTestJob(job(longest), tempFolder, error)) << error;
  EXPECT_FALSE(ExportTestJob(job(longest + 1), tempFolder, error));
  EXPECT_EQ(error, "Can't write a file");
  error.clear();
  EXPECT_FALSE(ExportJob(job(longest + 1), {}, tempFolder, error));
  EXPECT_EQ(error, "Can't write a file");
  EXPECT_TRUE(std::filesystem::is_empty(tempFolder.Path()));
  EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

// A file at the final path that its user may not write is still replaced, through a new file beside
// it that takes over its mode, when the folder takes new files: the export replaces it and its test
// says so. Root may write any file, so as root the jobs run as another user in a child process,
// which removes its temporary folder before it exits.
TEST_F(ExportJobTest, AReadOnlyFileInAFolderThatTakesNewFilesIsReplacedAndItsTestSaysSo) {
  Open(R"([{"art": [{"type": "path", "rect": [0, 10, 10, 0]}]}])", R"(, "artboards": [{"rect": [0, 10, 10, 0]}])");
  const std::string target = PathOf("f.svg");
  ASSERT_FALSE(WriteNewFile(target, "old", 0444));
  ASSERT_EQ(::chmod(folder_.c_str(), 0777), 0);
  const json job = {{"finalFolderPath", folder_.string()}, {"finalFileName", "f"}, {"fileFormat", "svg"}};
  const auto testThenExport = [&] {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 10;
    const PrivateTempFolder tempFolder;
    std::string error;
    if (!ExportTestJob(job, tempFolder, error)) return 1;
    if (!ExportJob(job, {}, tempFolder, error)) return 2;
    struct stat written {};
    if (::stat(target.c_str(), &written) != 0 || (written.st_mode & 07777) != 0444) return 3;
    return Read(target) == "old" ? 4 : 0;
  };
  EXPECT_EXIT(std::_Exit(testThenExport()), testing::ExitedWithCode(0), "")
      << "1: the test refused, 2: the export refused, 3: the mode was lost, 4: the file was kept";
}

}  // namespace
