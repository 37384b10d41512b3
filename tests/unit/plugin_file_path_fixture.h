// PluginDocumentTest with the framework's file path suite acquired, for ai::FilePath; and with a
// fresh temporary folder of the test's own for the files it writes.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "AIAppContext.h"
#include "AIFilePath.h"
#include "plugin_document_fixture.h"

class PluginFilePathTest : public PluginDocumentTest {
 protected:
  void SetUp() override {
    PluginDocumentTest::SetUp();
    ASSERT_EQ(sSPBasic->AcquireSuite(kAIFilePathSuite.name, kAIFilePathSuite.version,
                                     reinterpret_cast<const void**>(&sAIFilePath)),
              kNoErr);
  }

  void TearDown() override {
    sSPBasic->ReleaseSuite(kAIFilePathSuite.name, kAIFilePathSuite.version);
    sAIFilePath = nullptr;
    PluginDocumentTest::TearDown();
  }
};

// PluginFilePathTest with the application context suite as well: every framework suite the module
// holds, so that requests that place, write or export files run as they do in the host.
class PluginModuleTest : public PluginFilePathTest {
 protected:
  void SetUp() override {
    PluginFilePathTest::SetUp();
    ASSERT_EQ(sSPBasic->AcquireSuite(kAIAppContextSuite.name, kAIAppContextSuite.version,
                                     reinterpret_cast<const void**>(&sAIAppContext)),
              kNoErr);
  }

  void TearDown() override {
    sSPBasic->ReleaseSuite(kAIAppContextSuite.name, kAIAppContextSuite.version);
    sAIAppContext = nullptr;
    PluginFilePathTest::TearDown();
  }
};

class PluginFolderTest : public PluginFilePathTest {
 protected:
  void SetUp() override {
    PluginFilePathTest::SetUp();
    folder_ = std::filesystem::temp_directory_path() / ("tolv-written-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    PluginFilePathTest::TearDown();
  }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path folder_;
};
