// A fresh host holding one document read from native-format text, with the plug-in's suites
// acquired, for tests of the art helpers that measure, scale and read art.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "AIDocument.h"
#include "Suites.h"
#include "io/NativeFormat.h"
#include "lent_references.h"
#include "model/Tree.h"
#include "runtime/Application.h"
#include "runtime/SuiteRegistry.h"
#include "test_documents.h"

class PluginDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::ResetApp();
    ForgetLentReferences();
    sSPBasic = &host::BasicSuite();
    ASSERT_EQ(sdk::AcquireSuites(gImportSuites), kNoErr);
  }

  void TearDown() override {
    sdk::ReleaseSuites(gImportSuites);
    sSPBasic = nullptr;
    host::ResetApp();
    ExpectReferencesGivenBack();
  }

  // Opens the layers (a JSON list) and any further document keys as the current document.
  static DocumentObject& Open(const std::string& layers, const std::string& more = "") {
    return OpenTestDocument(layers, more);
  }

  // The attached art of that name in the current document; null when none.
  static AIArtHandle Named(const std::string& name) {
    ArtObject& root = host::App().documents.Current()->Root();
    for (ArtObject* art = &root; art != nullptr; art = host::NextInPreOrder(art, &root))
      if (art->name == name) return host::HandleOf<AIArtOpaque>(art);
    return nullptr;
  }

  // The current document as saved.
  static std::string Saved() { return host::io::WriteDocument(*host::App().documents.Current()); }

  // Runs the change as one request; undo must bring back the document saved before it and redo
  // the one saved after it.
  template <typename Change>
  static void ExpectUndoAndRedo(Change change) {
    const std::string before = Saved();
    host::App().documents.BeginRequest();
    change();
    host::App().documents.EndRequest();
    const std::string after = Saved();
    ASSERT_NE(after, before);
    ASSERT_EQ(sAIDocument->Undo(), kNoErr);
    EXPECT_EQ(Saved(), before);
    ASSERT_EQ(sAIDocument->Redo(), kNoErr);
    EXPECT_EQ(Saved(), after);
  }

  // Makes every call of the suite function fail.
  static void Fail(const char* suite, const char* function) { host::App().faults.Add({suite, function}); }
};
