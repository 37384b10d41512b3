// A fresh host holding one document read from native-format text, and the document model's
// suites as a plug-in reaches them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AIArt.h"
#include "AIDictionary.h"
#include "AIDocument.h"
#include "AIDocumentList.h"
#include "AILayer.h"
#include "AIMatchingArt.h"
#include "AIMdMemory.h"
#include "AITag.h"
#include "AIUUID.h"
#include "AIUndo.h"
#include "io/NativeFormat.h"
#include "lent_references.h"
#include "runtime/Application.h"
#include "test_documents.h"

class HostDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::ResetApp();
    ForgetLentReferences();
  }
  void TearDown() override {
    EXPECT_EQ(host::App().memory.Outstanding(), 0u) << "matching-art blocks not disposed";
    ExpectReferencesGivenBack();
  }

  template <typename Suite>
  const Suite* Acquire(SuiteId id) {
    const void* suite = nullptr;
    EXPECT_EQ(host::App().suites.Acquire(id.name, id.version, &suite), kNoErr);
    return static_cast<const Suite*>(suite);
  }

  // Opens the layers (a JSON list) as a document of the native format.
  DocumentObject& Open(const std::string& layers, const std::string& more = "") {
    return OpenTestDocument(layers, more);
  }

  // A request of its own: the changes made in `body` form one undo step (or join the step
  // before when the body sets the undo kind 2).
  template <typename Body>
  void Request(Body body) {
    host::App().documents.BeginRequest();
    body();
    host::App().documents.EndRequest();
  }

  // The art named so (art names are unique in the fixtures); null when none.
  AIArtHandle Named(const std::string& name) {
    for (AIArtHandle art : Match({-1, 0, 0}))
      if (NameOf(art) == name) return art;
    return nullptr;
  }

  std::string NameOf(AIArtHandle art) {
    ai::UnicodeString name;
    bool isDefault = false;
    EXPECT_EQ(art_->GetArtName(art, &name, &isDefault), kNoErr);
    return name.as_UTF8();
  }

  std::vector<std::string> Names(const std::vector<AIArtHandle>& handles) {
    std::vector<std::string> names;
    for (AIArtHandle art : handles) names.push_back(NameOf(art));
    return names;
  }

  // The matching-art query over the document (or within one tree), its block given back.
  std::vector<AIArtHandle> Match(AIMatchingArtSpec spec, AIArtHandle within = nullptr) {
    AIArtHandle* block = nullptr;
    int32_t count = 0;
    AIErr err = within ? matching_->GetMatchingArtFromArt(within, &spec, 1, &block, &count)
                       : matching_->GetMatchingArt(&spec, 1, &block, &count);
    EXPECT_EQ(err, kNoErr);
    std::vector<AIArtHandle> found(block, block + count);
    if (block != nullptr) {
      EXPECT_EQ(memory_->DisposeBlock(block), kNoErr);
    }
    return found;
  }

  std::string Saved() { return host::io::WriteDocument(*host::App().documents.Current()); }

  const AIArtSuite* art_ = Acquire<AIArtSuite>(kAIArtSuite);
  const AILayerSuite* layer_ = Acquire<AILayerSuite>(kAILayerSuite);
  const AIMatchingArtSuite* matching_ = Acquire<AIMatchingArtSuite>(kAIMatchingArtSuite);
  const AIMdMemorySuite* memory_ = Acquire<AIMdMemorySuite>(kAIMdMemorySuite);
  const AIDocumentSuite* document_ = Acquire<AIDocumentSuite>(kAIDocumentSuite);
  const AIUndoSuite* undo_ = Acquire<AIUndoSuite>(kAIUndoSuite);
  const AITagSuite* tag_ = Acquire<AITagSuite>(kAITagSuite);
};
