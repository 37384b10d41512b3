/*
 * Checks the scopes that suspend a document's context, push an inner one and take changes back, by
 * counting open contexts and undo steps in the test host. An InnerContext holds two contexts, the
 * suspension and the pushed one, and must leave none open when either step fails. A TakeBackPoint
 * needs a context of its own to limit how far it reaches back, and refuses to exist without one.
 */
#include <gtest/gtest.h>

#include <utility>

#include "AILayer.h"
#include "base/ContextScopes.h"
#include "base/TakeBackPoint.h"
#include "base/TolvUtilsPlugin.h"
#include "plugin_document_fixture.h"

namespace {

class ContextScopesTest : public PluginDocumentTest {
 protected:
  void SetUp() override {
    PluginDocumentTest::SetUp();
    // The scopes reach the host through this global suite pointer, so it must be set before a test
    // creates one.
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

  // Shows or hides the document's layer, a change the host records.
  static void ShowLayer(bool visible) {
    AILayerHandle layer = nullptr;
    ASSERT_EQ(sAILayer->GetFirstLayer(&layer), kNoErr);
    ASSERT_EQ(sAILayer->SetLayerVisible(layer, visible), kNoErr);
  }
  static bool LayerShown() {
    AILayerHandle layer = nullptr;
    bool visible = false;
    sAILayer->GetFirstLayer(&layer);
    sAILayer->GetLayerVisible(layer, &visible);
    return visible;
  }
  // The steps that undo and redo could take, in that order.
  static std::pair<int, int> UndoSteps() {
    const auto& history = host::App().documents.Current()->history;
    return {history.PastCount(), history.FutureCount()};
  }

  TolvUtilsPlugin plugin_{nullptr};
};

TEST_F(ContextScopesTest, WithoutADocumentNothingIsSuspended) {
  SuspendedContext suspended;
  InnerContext inner;
  EXPECT_FALSE(inner.IsActive());
  EXPECT_EQ(OpenContexts(), 0u);
  // Ending a scope that never began must do nothing, so callers needn't check for a document
  // first.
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
  // The suspension had succeeded before the push failed. Checking before Off shows that the
  // constructor itself undid it.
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

// A request that takes back all it changed since the point leaves the step that redo would reach.
TEST_F(ContextScopesTest, ATakeBackPointTakesBackWhatCameAfterItAndKeepsRedo) {
  OpenDocument();
  host::App().documents.BeginRequest();
  ShowLayer(false);
  host::App().documents.EndRequest();
  ASSERT_EQ(sAIDocument->Undo(), kNoErr);
  // One request makes one step, and undoing it moves that step to the redo side.
  ASSERT_EQ(UndoSteps(), std::pair(0, 1));

  host::App().documents.BeginRequest();
  {
    // The block ends the point before EndRequest closes the request around it.
    const TakeBackPoint point;
    ShowLayer(false);
    ShowLayer(true);
    point.TakeBack();
  }
  host::App().documents.EndRequest();
  // A new step would have cleared the redo side, so (0, 1) shows that the second request recorded
  // none.
  EXPECT_EQ(UndoSteps(), std::pair(0, 1));
  EXPECT_EQ(OpenContexts(), 0u);
}

TEST_F(ContextScopesTest, ATakeBackPointReachesNothingBeforeIt) {
  OpenDocument();
  host::App().documents.BeginRequest();
  ShowLayer(false);
  {
    const TakeBackPoint point;
    ShowLayer(true);
    point.TakeBack();
  }
  // The layer was hidden before the point, so that change stays and just the showing is taken
  // back.
  EXPECT_FALSE(LayerShown());
  // Without a context of its own taking back would reach further: no point is set, before the
  // work after it changes anything.
  Fail(kAIAppContextSuite.name, "PushAppContext");
  // The constructor throws, so no object exists to clean up; the final context count shows that
  // the suspension made before the failed push was ended too.
  EXPECT_THROW({ const TakeBackPoint point; }, NoPointToGoBackTo);
  host::App().documents.EndRequest();
  EXPECT_FALSE(LayerShown());
  // The one step is the hiding from before the point.
  EXPECT_EQ(UndoSteps(), std::pair(1, 0));
  EXPECT_EQ(OpenContexts(), 0u);
}

}  // namespace
