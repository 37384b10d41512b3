// An export job's checks before the document is touched: the final texts, the format and the
// folder, each refused with its sentence and no folder made.
#include "export/ExportJob.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "export/PrivateTempFolder.h"
#include "plugin_file_path_fixture.h"

namespace {

using nlohmann::json;

class ExportJobTest : public PluginFolderTest {};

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
    EXPECT_FALSE(std::filesystem::exists(folder)) << c.job.dump();
  }
  // A final text that is not text is the JSON library's type error, which the run contains.
  std::string error;
  EXPECT_THROW(ExportJob(with({{"finalFileName", 7}}), {}, tempFolder, error), json::type_error);
}

}  // namespace
