// The host stand-in with one open document and the plug-in's suites acquired, for tests of the
// art helpers that talk to the host. Art is made through the suites, as a plug-in makes it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "AIArt.h"
#include "AILayer.h"
#include "art/ArtEnumeration.h"
#include "art/TagEntries.h"
#include "plugin_document_fixture.h"

class TagHostTest : public PluginDocumentTest {
 protected:
  void SetUp() override {
    PluginDocumentTest::SetUp();
    host::App().documents.New(host::ColorModel::RGB, 600, 400);
    gUseLiveArtTraversal = 0;
  }

  void TearDown() override {
    EXPECT_EQ(host::App().memory.Outstanding(), 0u) << "matching-art blocks not given back";
    gUseLiveArtTraversal = 0;
    PluginDocumentTest::TearDown();
  }

  static AIArtHandle LayerGroup(AILayerHandle layer = nullptr) {
    AIArtHandle group = nullptr;
    EXPECT_EQ(sAIArt->GetFirstArtOfLayer(layer, &group), kNoErr);
    return group;
  }

  // A new layer below the others, or inside `parent` as its last sublayer.
  static AILayerHandle NewLayer(AILayerHandle parent = nullptr) {
    AILayerHandle reference = parent;
    if (reference == nullptr) sAILayer->GetFirstLayer(&reference);
    AILayerHandle layer = nullptr;
    EXPECT_EQ(sAILayer->InsertLayer(reference, parent ? kPlaceInsideOnBottom : kPlaceBelow, &layer), kNoErr);
    return layer;
  }

  // New art as the last child of `parent`, carrying the tags.
  static AIArtHandle NewArt(int16_t type, AIArtHandle parent, const TagSet& tags = {}) {
    AIArtHandle art = nullptr;
    EXPECT_EQ(sAIArt->NewArt(type, kPlaceInsideOnBottom, parent, &art), kNoErr);
    WriteTags(art, tags);
    return art;
  }
  static AIArtHandle Group(AIArtHandle parent, const TagSet& tags = {}) { return NewArt(kGroupArt, parent, tags); }
  static AIArtHandle Path(AIArtHandle parent, const TagSet& tags = {}) { return NewArt(kPathArt, parent, tags); }
};
