#include <gtest/gtest.h>

#include "base/ContextScopes.h"
#include "base/TolvUtilsPlugin.h"
#include "plugin_document_fixture.h"

namespace {

class ContextScopesTest : public PluginDocumentTest {
 protected:
  void SetUp() override {
    PluginDocumentTest::SetUp();
    ASSERT_EQ(sSPBasic->AcquireSuite(kAIAppContextSuite.name, kAIAppContextSuite.version,
                                     reinterpret_cast<const void**>(&sAIAppContext)),
              kNoErr);
    gPlugin = &plugin_;
  }
  void TearDown() override {
    gPlugin = nullptr;
    sAIAppContext = nullptr;
    PluginDocumentTest::TearDown();
  }

  static size_t OpenContexts() { return host::App().contexts.size(); }
  static void OpenDocument() { Open(R"([{"name": "L", "art": []}])"); }

  TolvUtilsPlugin plugin_{nullptr};
};

TEST_F(ContextScopesTest, WithoutADocumentNothingIsSuspended) {
  SuspendedContext suspended;
  InnerContext inner;
  EXPECT_FALSE(inner.IsActive());
  EXPECT_EQ(OpenContexts(), 0u);
  suspended.Resume();
  inner.Off();
  EXPECT_EQ(OpenContexts(), 0u);
}

TEST_F(ContextScopesTest, InnerContextSuspendsPushesAndEndsBoth) {
  OpenDocument();
  InnerContext inner;
  EXPECT_TRUE(inner.IsActive());
  EXPECT_EQ(OpenContexts(), 2u);
  inner.Off();
  EXPECT_FALSE(inner.IsActive());
  EXPECT_EQ(OpenContexts(), 0u);
  inner.Off();  // a second call finds nothing to end
  EXPECT_EQ(OpenContexts(), 0u);
}

TEST_F(ContextScopesTest, AFailedPushResumesTheDocumentAtOnce) {
  OpenDocument();
  Fail(kAIAppContextSuite.name, "PushAppContext");
  InnerContext inner;
  EXPECT_FALSE(inner.IsActive());
  EXPECT_EQ(OpenContexts(), 0u);
  inner.Off();
  EXPECT_EQ(OpenContexts(), 0u);
}

TEST_F(ContextScopesTest, AFailedSuspensionLeavesTheScopeInactive) {
  OpenDocument();
  Fail(kAIAppContextSuite.name, "SuspendDocumentContext");
  InnerContext inner;
  SuspendedContext suspended;
  EXPECT_FALSE(inner.IsActive());
  suspended.Resume();
  EXPECT_EQ(OpenContexts(), 0u);
}

TEST_F(ContextScopesTest, SuspendedContextResumesTheDocument) {
  OpenDocument();
  SuspendedContext suspended;
  EXPECT_EQ(OpenContexts(), 1u);
  suspended.Resume();
  EXPECT_EQ(OpenContexts(), 0u);
}

}  // namespace
