// The lock scopes: what they open, what they put back, and that handles whose object was
// disposed, or whose layer was deleted, inside the scope are not handed back to the host.
#include "tag_host_fixture.h"

#include <algorithm>

#include "art/LockScopes.h"

namespace {

// Suites that record every handle whose lock or visibility the plug-in sets, then pass the call
// on to the host.
std::vector<AIArtHandle> gArtSet;
// The recording functions are lambdas without captures, as plain function pointers require, so
// their lists and the host's suites have to live at file level.
std::vector<AILayerHandle> gLayersSet;
const AIArtSuite* gHostArt = nullptr;
const AILayerSuite* gHostLayer = nullptr;

class RecordingSuites {
 public:
  // Both suites are copied whole, so the functions not replaced below still reach the host
  // directly.
  RecordingSuites() : art_(*sAIArt), layer_(*sAILayer) {
    gArtSet.clear();
    gLayersSet.clear();
    gHostArt = sAIArt;
    gHostLayer = sAILayer;
    art_.SetArtUserAttr = [](AIArtHandle art, int32_t which, int32_t attr) {
      gArtSet.push_back(art);
      return gHostArt->SetArtUserAttr(art, which, attr);
    };
    layer_.SetLayerEditable = [](AILayerHandle layer, bool editable) {
      gLayersSet.push_back(layer);
      return gHostLayer->SetLayerEditable(layer, editable);
    };
    layer_.SetLayerVisible = [](AILayerHandle layer, bool visible) {
      gLayersSet.push_back(layer);
      return gHostLayer->SetLayerVisible(layer, visible);
    };
    sAIArt = &art_;
    sAILayer = &layer_;
  }
  // The global pointers lead into members of this object and must be put back before those members
  // are gone.
  ~RecordingSuites() {
    sAIArt = gHostArt;
    sAILayer = gHostLayer;
  }

 private:
  AIArtSuite art_;
  AILayerSuite layer_;
};

bool Editable(AILayerHandle layer) {
  bool editable = false;
  EXPECT_EQ(sAILayer->GetLayerEditable(layer, &editable), kNoErr);
  return editable;
}

bool Visible(AILayerHandle layer) {
  bool visible = false;
  EXPECT_EQ(sAILayer->GetLayerVisible(layer, &visible), kNoErr);
  return visible;
}

bool Locked(AIArtHandle art) {
  int32_t attr = 0;
  EXPECT_EQ(sAIArt->GetArtUserAttr(art, kArtLocked, &attr), kNoErr);
  return attr != 0;
}

template <typename T>
bool Touched(const std::vector<T>& touched, T handle) {
  return std::find(touched.begin(), touched.end(), handle) != touched.end();
}

TEST_F(TagHostTest, LayerScopePutsBackOnlyWhatItChanged) {
  AILayerHandle closed = NewLayer();
  AILayerHandle open = NewLayer();
  ASSERT_EQ(sAILayer->SetLayerEditable(closed, false), kNoErr);
  ASSERT_EQ(sAILayer->SetLayerVisible(closed, false), kNoErr);
  {
    UnlockUnhideLayersSublayers scope;
    EXPECT_TRUE(Editable(closed));
    EXPECT_TRUE(Visible(closed));
    // This layer was already editable when the scope opened, so the scope has nothing to restore
    // on it. A scope that put back the state of every layer would undo this lock.
    ASSERT_EQ(sAILayer->SetLayerEditable(open, false), kNoErr);  // the operation's own lock
  }
  EXPECT_FALSE(Editable(closed));
  EXPECT_FALSE(Visible(closed));
  EXPECT_FALSE(Editable(open));
}

TEST_F(TagHostTest, ArtScopeUnlocksArtForItsLength) {
  AIArtHandle locked = Path(LayerGroup());
  AIArtHandle free = Path(LayerGroup());
  ASSERT_EQ(sAIArt->SetArtUserAttr(locked, kArtLocked, kArtLocked), kNoErr);
  {
    UnlockLayersSublayersArt scope;
    EXPECT_FALSE(Locked(locked));
  }
  EXPECT_TRUE(Locked(locked));
  EXPECT_FALSE(Locked(free));
}

TEST_F(TagHostTest, ScopesSkipArtDisposedAndLayersDeletedInside) {
  AILayerHandle doomed = NewLayer();
  // This art goes away with its layer, without a DisposeArt call of its own.
  AIArtHandle inDoomed = Path(LayerGroup(doomed));
  AILayerHandle kept = NewLayer();
  AIArtHandle disposed = Path(LayerGroup());
  AIArtHandle stays = Path(LayerGroup());
  for (AIArtHandle art : {inDoomed, disposed, stays})
    ASSERT_EQ(sAIArt->SetArtUserAttr(art, kArtLocked, kArtLocked), kNoErr);
  for (AILayerHandle layer : {doomed, kept}) {
    ASSERT_EQ(sAILayer->SetLayerEditable(layer, false), kNoErr);
    ASSERT_EQ(sAILayer->SetLayerVisible(layer, false), kNoErr);
  }

  // Recording starts after the setup above, and the object stands outside the block so that it is
  // still in place when the scope's destructor runs.
  RecordingSuites recording;
  {
    UnlockLayersSublayersArt scope;
    ASSERT_EQ(sAIArt->DisposeArt(disposed), kNoErr);
    ASSERT_EQ(sAILayer->DeleteLayer(doomed), kNoErr);
    // Drops the calls made while the scope opened, so the lists hold only what its closing sets.
    gArtSet.clear();
    gLayersSet.clear();
  }
  EXPECT_FALSE(Touched(gArtSet, disposed));
  EXPECT_FALSE(Touched(gArtSet, inDoomed));
  EXPECT_FALSE(Touched(gLayersSet, doomed));
  EXPECT_TRUE(Locked(stays));
  EXPECT_FALSE(Editable(kept));
  EXPECT_FALSE(Visible(kept));
  // The kept layer appears twice, once for its lock and once for its visibility. No other layer
  // may appear, not even one that was open all along.
  EXPECT_EQ(gLayersSet, (std::vector<AILayerHandle>{kept, kept}));

  {
    UnlockUnhideLayersSublayers scope;
    // The kept layer is the only one still closed at this point, so once it is deleted the scope
    // must close without setting any layer.
    ASSERT_EQ(sAILayer->DeleteLayer(kept), kNoErr);
    gLayersSet.clear();
  }
  EXPECT_TRUE(gLayersSet.empty());
}

}  // namespace
