// PluginDocumentTest with the framework's file path suite acquired, for ai::FilePath.
#pragma once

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
