// Undo and redo: identity of restored objects, steps per request, appending, step tags and
// positions, application contexts, and every kind of document change.
#include "host_fixture.h"

#include <functional>
#include <utility>

#include "AIAppContext.h"
#include "AIArtboard.h"
#include "AIDocumentList.h"
#include "AIPath.h"
#include "AITransformArt.h"

namespace {

// "p" lies inside "g", so disposing of the group takes the path with it, while "q" stands beside
// them. The fixed uuids and the order of the two tags let a test check that restored art is the
// same down to these details.
const char* kUndoFixture = R"([{"name": "L", "art": [
  {"type": "group", "name": "g", "uuid": "group-uuid", "children": [
    {"type": "path", "name": "p", "uuid": "path-uuid", "rect": [0, 10, 10, 0],
     "hostTags": [["_t_tag_1", "string", "red"], ["other", "string", "x"]]}]},
  {"type": "path", "name": "q", "rect": [0, 1, 1, 0]}]}])";

class Undo : public HostDocumentTest {
 protected:
  std::string UUIDOf(AIArtHandle art) {
    auto uuids = Acquire<AIUUIDSuite>(kAIUUIDSuite);
    AIUUIDRef uuid = nullptr;
    ai::UnicodeString text;
    EXPECT_EQ(uuids->GetArtUUID(art, &uuid), kNoErr);
    EXPECT_EQ(uuids->GetUUIDText(uuid, &text), kNoErr);
    return text.as_UTF8();
  }

  std::string TagAt(int position) {
    ai::UnicodeString text;
    if (undo_->GetUndoTagAt(position, &text) != kNoErr) return "<none>";
    return text.as_UTF8();
  }

  // Art is found by its current name, so renames in a row must follow on from each other: "p" to
  // "p1", then "p1" to "p2".
  void Rename(const char* art, const char* name) {
    ai::UnicodeString text(name);
    ASSERT_EQ(art_->SetArtName(Named(art), &text), kNoErr);
  }
};

TEST_F(Undo, UndoAndRedoBringBackTheSameObjects) {
  Open(kUndoFixture);
  // The handles are kept from before the disposal, so comparing them after undo tests object
  // identity and not just equal content.
  AIArtHandle group = Named("g"), path = Named("p");
  Request([&] { ASSERT_EQ(art_->DisposeArt(group), kNoErr); });
  // Starts as true so that ValidArt must write the false. The path is checked although only the
  // group was disposed of, as it goes with its parent.
  bool valid = true;
  art_->ValidArt(path, true, &valid);
  ASSERT_FALSE(valid);

  ASSERT_EQ(document_->Undo(), kNoErr);
  EXPECT_EQ(Named("g"), group);
  EXPECT_EQ(Named("p"), path);
  EXPECT_EQ(UUIDOf(group), "group-uuid");
  EXPECT_EQ(UUIDOf(path), "path-uuid");
  const char* value = nullptr;
  ASSERT_EQ(tag_->GetTag(path, "_t_tag_1", "string", &value), kNoErr);
  EXPECT_STREQ(value, "red");
  // Index 1 must again be "other": the tags come back in their old order as well as with their
  // values.
  const char* second = nullptr;
  tag_->GetNthTagName(path, 1, &second);
  EXPECT_STREQ(second, "other");

  // Redo disposes of the same group again, and a second undo must still revive it under the old
  // handle, so going back and forth may not replace the objects.
  ASSERT_EQ(document_->Redo(), kNoErr);
  art_->ValidArt(group, true, &valid);
  EXPECT_FALSE(valid);
  ASSERT_EQ(document_->Undo(), kNoErr);
  EXPECT_EQ(Named("g"), group);
}

TEST_F(Undo, EachRequestIsOneStepAndKindTwoAppendsToTheStepBefore) {
  Open(kUndoFixture);
  std::string original = Saved();
  Request([&] {
    Rename("p", "p1");
    Rename("q", "q1");
  });
  // This request and the next join the first step, and the fourth goes back to the standard kind
  // and makes a step of its own. Four requests therefore leave two steps.
  Request([&] {
    undo_->SetUndoKind(kAppendUndo);
    Rename("p1", "p2");
  });
  // The kind holds until a plug-in sets another: this request appends too.
  Request([&] { Rename("p2", "p3"); });
  Request([&] {
    undo_->SetUndoKind(kStandardUndo);
    Rename("q1", "q2");
  });
  int32_t past = 0, future = 0;
  undo_->CountUndoSteps(&past, &future);
  EXPECT_EQ(past, 2);
  // Takes back only the last request, so the name "p3" from the appended step is still there.
  ASSERT_EQ(document_->Undo(), kNoErr);
  EXPECT_NE(Named("p3"), nullptr);
  ASSERT_EQ(document_->Undo(), kNoErr);  // the first three requests together
  EXPECT_EQ(Saved(), original);
  // With no step left, Undo reports an error instead of succeeding without effect.
  EXPECT_EQ(document_->Undo(), kCantHappenErr);
}

TEST_F(Undo, StepTagsByPosition) {
  Open(kUndoFixture);
  ai::UnicodeString one("one"), three("three");
  Request([&] { undo_->SetUndoTag(&one, 0); });  // a tagged step of its own, with no change
  Request([&] { Rename("p", "p1"); });
  Request([&] {
    Rename("q", "q1");
    undo_->SetUndoTag(&three, 0);
  });
  // Leaves the steps "one" and the untagged rename in the past and "three" in the future.
  // Positions count outwards from 0: -1 is the latest past step, -2 the one before it, and 1 the
  // next to redo, so -3 and 2 are out of range.
  ASSERT_EQ(document_->Undo(), kNoErr);
  int32_t past = 0, future = 0;
  undo_->CountUndoSteps(&past, &future);
  EXPECT_EQ(past, 2);
  EXPECT_EQ(future, 1);
  EXPECT_EQ(TagAt(-2), "one");
  EXPECT_EQ(TagAt(-1), "");
  EXPECT_EQ(TagAt(0), "");  // no request is recording
  EXPECT_EQ(TagAt(1), "three");
  EXPECT_EQ(TagAt(-3), "<none>");
  EXPECT_EQ(TagAt(2), "<none>");

  // A request appending to the tagged step records into it: it is position 0 meanwhile.
  Request([&] {
    undo_->SetUndoKind(kAppendUndo);
    Rename("p1", "p2");
    // The untagged step, at -1 before the request, has moved to 0 while it records, which brings
    // "one" from -2 to -1.
    EXPECT_EQ(TagAt(0), "");
    EXPECT_EQ(TagAt(-1), "one");
  });
  undo_->CountUndoSteps(&past, &future);
  EXPECT_EQ(future, 0) << "a change drops what could have been redone";
}

TEST_F(Undo, ContextsTakeBackExactlyTheirOwnChanges) {
  Open(kUndoFixture);
  auto contexts = Acquire<AIAppContextSuite>(kAIAppContextSuite);
  // Three renames at three depths: "p" before any context, "q" in the outer one and "g" in the
  // inner. Each call that takes changes back must undo its own depth and leave the others.
  Request([&] {
    Rename("p", "before");
    AIAppContextHandle outer = nullptr, inner = nullptr;
    ASSERT_EQ(contexts->PushAppContext(nullptr, &outer), kNoErr);
    Rename("q", "outer");
    ASSERT_EQ(contexts->PushAppContext(nullptr, &inner), kNoErr);
    Rename("g", "inner");
    ASSERT_EQ(contexts->PopAppContext(inner), kNoErr);
    // Works on the inner context, which has just been popped: "g" has its name back while the
    // rename to "outer" stays.
    ASSERT_EQ(undo_->UndoEndedContextChanges(), kNoErr);
    EXPECT_NE(Named("g"), nullptr);
    EXPECT_NE(Named("outer"), nullptr);
    ASSERT_EQ(undo_->UndoChanges(), kNoErr);  // the outer context is the innermost open one
    EXPECT_NE(Named("q"), nullptr);
    EXPECT_NE(Named("before"), nullptr);
    ASSERT_EQ(contexts->PopAppContext(outer), kNoErr);
  });
  // The rename made before the contexts outlived both calls, so the request still left a step to
  // undo.
  ASSERT_EQ(document_->Undo(), kNoErr);
  EXPECT_NE(Named("p"), nullptr);
}

// Taking back the running request's changes leaves every history as it was before the request:
// another document's is untouched, and redo is kept when nothing of the request is left.
TEST_F(Undo, TakingBackARequestKeepsEveryDocumentsRedo) {
  // This document ends with no past step and one to redo. It stays open behind the second
  // document, and its counts must not move while requests run there.
  const DocumentObject& other = Open(kUndoFixture);
  Request([&] { Rename("p", "elsewhere"); });
  ASSERT_EQ(document_->Undo(), kNoErr);
  const DocumentObject& current = Open(kUndoFixture);
  Request([&] { Rename("p", "p1"); });
  Request([&] { Rename("q", "q1"); });
  // Leaves "p1" in the past and "q1" to be redone, so the current document stands at one step each
  // way before the loop.
  ASSERT_EQ(document_->Undo(), kNoErr);
  const std::string saved = Saved();
  auto steps = [](const DocumentObject& document) {
    return std::pair{document.history.PastCount(), document.history.FutureCount()};
  };
  const std::vector<std::function<void()>> requests = {
      [&] { ASSERT_EQ(undo_->UndoChanges(), kNoErr); },
      [&] {
        Rename("p1", "p2");
        ASSERT_EQ(undo_->UndoChanges(), kNoErr);
      },
      [&] {
        // Appending records into the step that made "p1". Taking back must remove only "p2" and
        // keep that earlier rename, as the comparison with the saved text shows. The kind would
        // hold for later requests too, but this is the last in the list.
        undo_->SetUndoKind(kAppendUndo);
        Rename("p1", "p2");
        ASSERT_EQ(undo_->UndoChanges(), kNoErr);
      },
  };
  for (size_t index = 0; index < requests.size(); ++index) {
    Request(requests[index]);
    EXPECT_EQ(steps(current), std::pair(1, 1)) << "request " << index;
    EXPECT_EQ(steps(other), std::pair(0, 1)) << "request " << index;
    EXPECT_EQ(Saved(), saved) << "request " << index;
  }
  // The redo step must still work, not merely be counted.
  ASSERT_EQ(document_->Redo(), kNoErr);
  EXPECT_NE(Named("q1"), nullptr);
}

TEST_F(Undo, SuspendedDocumentContextComesBackCurrent) {
  DocumentObject& first = Open(kUndoFixture);
  auto contexts = Acquire<AIAppContextSuite>(kAIAppContextSuite);
  auto list = Acquire<AIDocumentListSuite>(kAIDocumentListSuite);
  AIAppContextHandle suspended = nullptr, pushed = nullptr;
  // The suspension is opened first and the plain context on top of it, so resuming is refused
  // until the pushed one has been popped.
  ASSERT_EQ(contexts->SuspendDocumentContext(&first, &suspended), kNoErr);
  ASSERT_EQ(contexts->PushAppContext(nullptr, &pushed), kNoErr);
  AIDocumentHandle second = nullptr;
  ASSERT_EQ(list->New(kDocRGBColor, 100, 100, &second), kNoErr);
  EXPECT_EQ(contexts->ResumeDocumentContext(&first, suspended), kBadParameterErr) << "contexts end in reverse order";
  ASSERT_EQ(contexts->PopAppContext(pushed), kNoErr);
  ASSERT_EQ(contexts->ResumeDocumentContext(&first, suspended), kNoErr);
  AIDocumentHandle current = nullptr;
  document_->GetDocument(&current);
  // A document handle is the address of its DocumentObject, so this checks that the first document
  // is current again although another was created in the meantime.
  EXPECT_EQ(current, &first);
}

// Every kind of change, through the suites: undo gives back the document as it was saved
// before, redo as it was saved after.
TEST_F(Undo, EveryKindOfChangeIsUndoneAndRedoneExactly) {
  auto path = Acquire<AIPathSuite>(kAIPathSuite);
  auto transform = Acquire<AITransformArtSuite>(kAITransformArtSuite);
  auto artboards = Acquire<AIArtboardSuite>(kAIArtboardSuite);
  auto dictionaries = Acquire<AIDictionarySuite>(kAIDictionarySuite);
  // The lambdas look art up by name only when they run, so each works on the document opened for
  // its own round. Most results are ignored here; a change that fails to alter anything is caught
  // in the loop, where the saved text has to differ.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"colour model", [&] { document_->SetDocumentColorModel(kDocCMYKColor); }},
      {"xmp", [&] { document_->SetDocumentXMP("<x:xmpmeta/>"); }},
      {"artboard",
       [&] {
         AIArtboardProperties board;
         board.rect = {0, 50, 50, 0};
         int32_t at = -1;
         artboards->InsertArtboard(&board, nullptr, &at);
       }},
      {"layer",
       [&] {
         AILayerHandle made = nullptr, first = nullptr;
         layer_->GetFirstLayer(&first);
         layer_->InsertLayer(first, kPlaceInsideOnTop, &made);
         layer_->SetLayerVisible(first, false);
       }},
      {"document dictionary",
       [&] {
         AIDictionaryRef dictionary = nullptr;
         AIDictKey key = nullptr;
         document_->GetDictionary(&dictionary);
         dictionaries->Key("flag", &key);
         dictionaries->SetBooleanEntry(dictionary, key, true);
         dictionaries->Release(dictionary);
       }},
      {"dictionary entries added, given again and deleted",
       [&] {
         AIDictionaryRef dictionary = nullptr;
         AIDictKey flag = nullptr, count = nullptr;
         document_->GetDictionary(&dictionary);
         dictionaries->Key("flag", &flag);
         dictionaries->Key("count", &count);
         // Both keys are written twice and "count" is then deleted, so only "flag" with false
         // remains. Undo has to step back through several changes to one key in the right order to
         // reach the state without either.
         dictionaries->SetBooleanEntry(dictionary, flag, true);
         dictionaries->SetIntegerEntry(dictionary, count, 1);
         dictionaries->SetBooleanEntry(dictionary, flag, false);
         dictionaries->SetIntegerEntry(dictionary, count, 2);
         dictionaries->DeleteEntry(dictionary, count);
         dictionaries->Release(dictionary);
       }},
      {"art dictionary with art",
       [&] {
         AIDictionaryRef dictionary = nullptr;
         AIDictKey key = nullptr;
         art_->GetDictionary(Named("q"), &dictionary);
         dictionaries->Key("copy", &key);
         dictionaries->SetArtEntry(dictionary, key, Named("g"));
         dictionaries->Release(dictionary);
       }},
      {"tags",
       [&] {
         // Replaces the value "red" that the fixture gave and removes its other tag, so undo must
         // restore an overwritten value as well as a missing entry.
         tag_->SetTag(Named("p"), "_t_tag_1", "string", "blue");
         tag_->RemoveTag(Named("p"), "other");
       }},
      {"geometry",
       [&] {
         // An identity matrix with a shift of (3, 4), applied to the group and its children, so
         // "p" moves too.
         AIRealMatrix m{1, 0, 0, 1, 3, 4};
         transform->TransformArt(Named("g"), &m, 1, kTransformObjects | kTransformChildren);
         AIPathSegment segment{{1, 1}, {1, 1}, {1, 1}};
         path->SetPathSegments(Named("q"), 0, 1, &segment);
       }},
      {"structure",
       [&] {
         AIArtHandle made = nullptr;
         art_->DuplicateArt(Named("g"), kPlaceAbove, Named("q"), &made);
         art_->ReorderArt(Named("q"), kPlaceBelowAll, nullptr);
         // The first set of flags says which attributes to change and the second gives their new
         // values, so this turns both on.
         art_->SetArtUserAttr(Named("p"), kArtSelected | kArtHidden, kArtSelected | kArtHidden);
       }},
  };
  for (const auto& [what, change] : changes) {
    // Each change starts from a fresh application and document, so nothing from the previous round
    // can affect the saved text or the undo history.
    host::ResetApp();
    Open(kUndoFixture);
    std::string before = Saved();
    Request(change);
    std::string after = Saved();
    // Without this check a change that did nothing would pass the undo and redo comparisons below.
    EXPECT_NE(after, before) << what;
    ASSERT_EQ(document_->Undo(), kNoErr) << what;
    EXPECT_EQ(Saved(), before) << what;
    ASSERT_EQ(document_->Redo(), kNoErr) << what;
    EXPECT_EQ(Saved(), after) << what;
  }
}

}  // namespace
