// Creating, moving, duplicating and disposing art at paint orders; handle validity; locks;
// bounds and transforms.
#include "host_fixture.h"

#include <set>

#include "AIPath.h"
#include "AITag.h"
#include "AITransformArt.h"
#include "model/NodeStore.h"
#include "model/Uuid.h"

namespace {

using Strings = std::vector<std::string>;

// Art is listed from the top down, so "top" lies above "g", and "a" above "b" and "c". The locked
// layer comes second and its "k" is there for the refusals.
const char* kThreeInGroup = R"([
  {"name": "L", "art": [
    {"type": "path", "name": "top", "rect": [0, 1, 1, 0]},
    {"type": "group", "name": "g", "children": [
      {"type": "path", "name": "a", "rect": [0, 1, 1, 0]},
      {"type": "path", "name": "b", "rect": [0, 1, 1, 0]},
      {"type": "path", "name": "c", "rect": [0, 1, 1, 0]}]}]},
  {"name": "Locked", "locked": true, "art": [{"type": "path", "name": "k", "rect": [0, 1, 1, 0]}]}
])";

class ArtEditing : public HostDocumentTest {};

// "prep" names the art the order is relative to. It is null for the orders that place art in the
// layer without a reference.
struct PlaceCase {
  int16_t paintOrder;
  const char* prep;
  Strings layerL;  // the walk of layer L afterwards; "n" is the new art
};

TEST_F(ArtEditing, PaintOrdersPlaceNewArtRelativeToTheReference) {
  const PlaceCase cases[] = {
      {kPlaceAbove, "b", {"L", "top", "g", "a", "n", "b", "c"}},
      {kPlaceBelow, "b", {"L", "top", "g", "a", "b", "n", "c"}},
      {kPlaceInsideOnTop, "g", {"L", "top", "g", "n", "a", "b", "c"}},
      {kPlaceInsideOnBottom, "g", {"L", "top", "g", "a", "b", "c", "n"}},
      {kPlaceAboveAll, nullptr, {"L", "n", "top", "g", "a", "b", "c"}},
      {kPlaceBelowAll, nullptr, {"L", "top", "g", "a", "b", "c", "n"}},
      {kPlaceDefault, nullptr, {"L", "n", "top", "g", "a", "b", "c"}},
  };
  // Each case opens the document afresh, because the art made by one would appear in the walk of
  // the next.
  for (const PlaceCase& c : cases) {
    host::ResetApp();
    Open(kThreeInGroup);
    AIArtHandle made = nullptr;
    ASSERT_EQ(art_->NewArt(kPathArt, c.paintOrder, c.prep ? Named(c.prep) : nullptr, &made), kNoErr) << c.paintOrder;
    // The call needs the address of a string, which a plain temporary can't give. Dereferencing
    // the unique_ptr does, and the string lives until the end of the full expression, so it
    // outlasts the call.
    art_->SetArtName(made, &*std::make_unique<ai::UnicodeString>("n"));
    AIArtHandle layerGroup = nullptr;
    // A null layer stands for the current one, which here is "L". Its group opens the walk, so
    // each expected list starts with "L".
    art_->GetFirstArtOfLayer(nullptr, &layerGroup);
    EXPECT_EQ(Names(Match({-1, 0, 0}, layerGroup)), c.layerL) << "paint order " << c.paintOrder;
  }
}

TEST_F(ArtEditing, ReorderDuplicateAndRefusedPlaces) {
  Open(kThreeInGroup);
  // The children of "g" go from a, b, c to c, a, b. The copy made next must repeat that order,
  // with the names.
  ASSERT_EQ(art_->ReorderArt(Named("c"), kPlaceAbove, Named("a")), kNoErr);
  AIArtHandle copy = nullptr;
  ASSERT_EQ(art_->DuplicateArt(Named("g"), kPlaceBelow, Named("top"), &copy), kNoErr);
  EXPECT_EQ(Names(Match({-1, 0, 0}, copy)), (Strings{"g", "c", "a", "b"}));
  EXPECT_EQ(art_->ReorderArt(Named("g"), kPlaceInsideOnTop, Named("a")), kBadPlaceErr);  // a path holds nothing
  EXPECT_EQ(art_->ReorderArt(Named("top"), kPlaceInsideOnTop, Named("g")), kNoErr);
  EXPECT_EQ(art_->NewArt(kPathArt, kPlaceAbove, nullptr, &copy), kBadParameterErr);  // above what?

  // The parent of a layer's group is the root, which holds layers only.
  AIArtHandle layerGroup = nullptr, root = nullptr;
  art_->GetFirstArtOfLayer(nullptr, &layerGroup);
  art_->GetArtParent(layerGroup, &root);
  EXPECT_EQ(art_->ReorderArt(Named("a"), kPlaceInsideOnTop, root), kBadPlaceErr);        // art among layers
  EXPECT_EQ(art_->ReorderArt(Named("g"), kPlaceInsideOnTop, Named("g")), kBadPlaceErr);  // into itself
}

// A lock also covers what lies inside: "k" is refused because of its layer, and "a" because of the
// lock on its group.
TEST_F(ArtEditing, LockedLayersAndLockedArtRefuseChanges) {
  Open(kThreeInGroup);
  AIArtHandle made = nullptr;
  EXPECT_EQ(art_->NewArt(kPathArt, kPlaceAbove, Named("k"), &made), kArtLockedErr);
  EXPECT_EQ(art_->DisposeArt(Named("k")), kArtLockedErr);
  // The second argument says which attributes to change and the third gives their values, so
  // passing 0 as the third clears the lock.
  art_->SetArtUserAttr(Named("g"), kArtLocked, kArtLocked);
  AIRealMatrix move{1, 0, 0, 1, 5, 0};
  auto transform = Acquire<AITransformArtSuite>(kAITransformArtSuite);
  EXPECT_EQ(transform->TransformArt(Named("a"), &move, 1, kTransformObjects), kArtLockedErr);
  EXPECT_EQ(art_->SetArtUserAttr(Named("g"), kArtLocked, 0), kNoErr);  // attributes stay settable
  EXPECT_EQ(transform->TransformArt(Named("a"), &move, 1, kTransformObjects), kNoErr);
}

TEST_F(ArtEditing, DisposedArtAndArtOfClosedDocumentsAreInvalidHandles) {
  DocumentObject& document = Open(kThreeInGroup);
  // Both handles are taken while the art exists. Disposing of "g" takes its children along, so
  // they become invalid without being disposed of themselves.
  AIArtHandle b = Named("b"), a = Named("a");
  ASSERT_EQ(art_->DisposeArt(Named("g")), kNoErr);
  bool valid = true;
  art_->ValidArt(b, true, &valid);
  EXPECT_FALSE(valid);
  int16_t type = 0;
  EXPECT_EQ(art_->GetArtType(b, &type), kInvalidHandleErr);
  EXPECT_EQ(art_->DisposeArt(b), kInvalidHandleErr);

  auto list = Acquire<AIDocumentListSuite>(kAIDocumentListSuite);
  // Still valid after "g" has gone; it is the closing of the document that ends it.
  AIArtHandle top = Named("top");
  ASSERT_EQ(list->Close(&document), kNoErr);
  art_->ValidArt(top, true, &valid);
  EXPECT_FALSE(valid);
  EXPECT_EQ(art_->GetArtType(a, &type), kInvalidHandleErr);
  // Points at a local variable and never was art. The suite has to refuse it by checking the
  // handle, not by reading an object at that address.
  AIArtHandle garbage = reinterpret_cast<AIArtHandle>(&type);
  EXPECT_EQ(art_->GetArtType(garbage, &type), kInvalidHandleErr);
}

// The addresses handles stand for, without what else they carry.
std::set<uintptr_t> AddressesOf(const std::vector<AIArtHandle>& handles) {
  std::set<uintptr_t> addresses;
  // Masking keeps only the address bits, so handles to earlier and later objects in the same place
  // compare equal here.
  for (AIArtHandle handle : handles)
    addresses.insert(reinterpret_cast<uintptr_t>(handle) & host::node_space::kAddressBits);
  return addresses;
}

// Documents opened later hold their art and layers in a closed document's memory, yet a handle
// kept from the closed document never names them: it stays invalid however often the memory is
// used again, and so does the bare address of the object.
TEST_F(ArtEditing, HandlesOfAClosedDocumentNeverNameLaterArtInItsMemory) {
  auto list = Acquire<AIDocumentListSuite>(kAIDocumentListSuite);
  DocumentObject& first = Open(kThreeInGroup);
  const std::vector<AIArtHandle> kept = Match({-1, 0, 0});
  AILayerHandle keptLayer = nullptr;
  ASSERT_EQ(art_->GetLayerOfArt(Named("top"), &keptLayer), kNoErr);
  ASSERT_EQ(list->Close(&first), kNoErr);
  for (int reopened = 0; reopened < 20; ++reopened) {
    DocumentObject& later = Open(kThreeInGroup);
    const std::vector<AIArtHandle> fresh = Match({-1, 0, 0});
    // This has to hold for the test to mean anything: only when the new art lies at the same
    // addresses can a stale handle be mistaken for it.
    ASSERT_EQ(AddressesOf(fresh), AddressesOf(kept));
    int16_t type = 0;
    for (AIArtHandle stale : kept) EXPECT_EQ(art_->GetArtType(stale, &type), kInvalidHandleErr);
    for (AIArtHandle live : fresh) EXPECT_EQ(art_->GetArtType(live, &type), kNoErr);
    // The lowest address of live art, without the other bits a handle carries. It must be refused
    // even though an object is there now.
    const auto bare = reinterpret_cast<AIArtHandle>(*AddressesOf(fresh).begin());
    EXPECT_EQ(art_->GetArtType(bare, &type), kInvalidHandleErr);
    ai::UnicodeString title;
    // Layer handles follow the same rule as art handles, so the layer kept from the first document
    // is tried in each round as well.
    EXPECT_EQ(layer_->GetLayerTitle(keptLayer, &title), kInvalidHandleErr);
    AILayerHandle layer = nullptr;
    ASSERT_EQ(art_->GetLayerOfArt(Named("top"), &layer), kNoErr);
    EXPECT_EQ(layer_->GetLayerTitle(layer, &title), kNoErr);
    ASSERT_EQ(list->Close(&later), kNoErr);
  }
}

// UUID texts are kept once each, found again by their text after the table behind them has grown
// many times over, and a text differing in one character is another UUID.
TEST(UUIDTexts, EachTextIsInternedOnceAndFoundAgain) {
  constexpr int kTexts = 5000;
  std::vector<const host::InternedUUID*> interned;
  // All texts are interned before the first one is looked up again, so the pointers from early on
  // have to survive each growth of the table.
  for (int index = 0; index < kTexts; ++index)
    interned.push_back(host::InternUUID("interning-test-" + std::to_string(index)));
  for (int index = 0; index < kTexts; ++index) {
    const std::string text = "interning-test-" + std::to_string(index);
    ASSERT_EQ(host::InternUUID(text), interned[index]) << text;
    ASSERT_EQ(interned[index]->text(), text);
    ASSERT_TRUE(host::IsInternedUUID(interned[index]));
  }
  EXPECT_NE(host::InternUUID("interning-test-1"), host::InternUUID("interning-test-1 "));
  // Holds the same characters as an interned text but lies elsewhere. Being interned is judged by
  // the address, not by the content.
  const std::string notInterned = "interning-test-1";
  EXPECT_FALSE(host::IsInternedUUID(&notInterned));
}

// An entry keeps the type it was set with: asked for as another type it is refused, and setting it
// again with a new type changes the type.
TEST_F(ArtEditing, TagEntriesKeepTheirTypes) {
  auto tags = Acquire<AITagSuite>(kAITagSuite);
  Open(kThreeInGroup);
  // Any art will do for a tag; this takes the last one in the walk of the document.
  AIArtHandle art = Match({-1, 0, 0}).back();
  const char* value = nullptr;
  ASSERT_EQ(tags->SetTag(art, "entry", "string", "text"), kNoErr);
  EXPECT_EQ(tags->GetTag(art, "entry", "number", &value), kBadParameterErr);
  ASSERT_EQ(tags->GetTag(art, "entry", "string", &value), kNoErr);
  EXPECT_STREQ(value, "text");
  ASSERT_EQ(tags->SetTag(art, "entry", "number", "7"), kNoErr);
  EXPECT_EQ(tags->GetTag(art, "entry", "string", &value), kBadParameterErr);
  ASSERT_EQ(tags->GetTag(art, "entry", "number", &value), kNoErr);
  EXPECT_STREQ(value, "7");
}

// The asked type must be the stored one exactly: no prefix, extension or other case of it, and an
// entry stored with the empty type answers only the empty type.
TEST_F(ArtEditing, TagEntriesAnswerOnlyTheirExactType) {
  auto tags = Acquire<AITagSuite>(kAITagSuite);
  Open(kThreeInGroup);
  AIArtHandle art = Match({-1, 0, 0}).back();
  const struct {
    const char* stored;
    const char* asked;
    AIErr expected;
  } cases[] = {
      {"string", "string", kNoErr},
      {"string", "strin", kBadParameterErr},
      {"string", "strings", kBadParameterErr},
      {"string", "String", kBadParameterErr},
      {"string", "", kBadParameterErr},
      {"", "", kNoErr},
      {"", "string", kBadParameterErr},
  };
  for (const auto& c : cases) {
    // The same entry is set anew for each row, which relies on a new type replacing the one stored
    // before. The empty type is a type like the others, not a wildcard, whether stored or asked
    // for.
    ASSERT_EQ(tags->SetTag(art, "entry", c.stored, "text"), kNoErr);
    const char* value = nullptr;
    EXPECT_EQ(tags->GetTag(art, "entry", c.asked, &value), c.expected)
        << "stored '" << c.stored << "' asked '" << c.asked << "'";
  }
}

// A rule fails only the calls it names, and only in the host that holds it: cleared, or left in
// a host that was replaced, it fails nothing more.
TEST_F(ArtEditing, FaultRulesFailTheirCallsWhileTheirHostHoldsThem) {
  // Looks the art up on each call, so the lambda keeps working after the host is reset and the
  // document opened again.
  const auto typeAnswer = [&] {
    int16_t type = 0;
    return art_->GetArtType(Match({-1, 0, 0}).back(), &type);
  };
  Open(kThreeInGroup);
  host::App().faults.Add({kAIArtSuite.name, "GetArtType", kCantHappenErr});
  // Two rules name the same call. The one added first decides, so the answer is kCantHappenErr.
  host::App().faults.Add({kAIArtSuite.name, "GetArtType", kBadParameterErr});
  EXPECT_EQ(typeAnswer(), kCantHappenErr);
  host::App().faults.Clear();
  EXPECT_EQ(typeAnswer(), kNoErr);

  // A rule for another call of the same suite must leave GetArtType alone. It is still in place
  // when the host is replaced, and GetArtName must then succeed.
  host::App().faults.Add({kAIArtSuite.name, "GetArtName", kCantHappenErr});
  EXPECT_EQ(typeAnswer(), kNoErr);
  host::ResetApp();
  Open(kThreeInGroup);
  // The suite is acquired again from the new host before it is used.
  art_ = Acquire<AIArtSuite>(kAIArtSuite);
  EXPECT_EQ(typeAnswer(), kNoErr);
  ai::UnicodeString name;
  bool isDefault = false;
  EXPECT_EQ(art_->GetArtName(Match({-1, 0, 0}).back(), &name, &isDefault), kNoErr);
  // With 1 and 1 at the end, the rule lets one call pass and then fails one, so three calls answer
  // good, failed, good.
  host::App().faults.Add({kAIArtSuite.name, "GetArtType", kCantHappenErr, 1, 1});
  EXPECT_EQ(typeAnswer(), kNoErr);
  EXPECT_EQ(typeAnswer(), kCantHappenErr);
  EXPECT_EQ(typeAnswer(), kNoErr);
}

TEST_F(ArtEditing, BoundsVisibleGeometricClippedAndEmpty) {
  Open(R"([{"name": "L", "art": [
    {"type": "path", "name": "stroked", "rect": [0, 10, 20, 0], "stroke": {"gray": 0}, "strokeWidth": 4},
    {"type": "path", "name": "arc", "closed": false, "points": [[0, 0, 0, 0, 0, 10], [10, 0, 10, 10, 10, 0]]},
    {"type": "group", "name": "clip", "clipped": true, "children": [
      {"type": "path", "name": "mask", "clipMask": true, "rect": [2, 8, 6, 4]},
      {"type": "path", "name": "big", "rect": [-100, 100, 100, -100]}]},
    {"type": "group", "name": "empty"}]}])");
  struct BoundsCase {
    const char* art;
    int32_t flags;
    AIRealRect expected;
  };
  // A stroke of width 4 reaches 2 beyond the path on each side, turning 0, 10, 20, 0 into -2, 12,
  // 22, -2. The arc's handles reach up to 10, but at its middle the curve is at 3/8 of 10 twice,
  // which is 7.5. The clipped group is only as large as its mask, however far "big" extends.
  const BoundsCase cases[] = {
      {"stroked", kVisibleBounds, {-2, 12, 22, -2}},
      {"stroked", kNoStrokeBounds, {0, 10, 20, 0}},
      {"arc", kNoStrokeBounds, {0, 7.5, 10, 0}},  // the curve's highest point, not its handles
      {"clip", kVisibleBounds, {2, 8, 6, 4}},
  };
  for (const BoundsCase& c : cases) {
    AIRealRect bounds;
    ASSERT_EQ(art_->GetArtTransformBounds(Named(c.art), nullptr, c.flags, &bounds), kNoErr) << c.art;
    EXPECT_TRUE(bounds == c.expected) << c.art << ": " << bounds.left << " " << bounds.top << " " << bounds.right << " "
                                      << bounds.bottom;
  }
  AIRealRect bounds;
  // A group without art has no bounds to give, and that is an error, not an empty rectangle.
  EXPECT_EQ(art_->GetArtTransformBounds(Named("empty"), nullptr, kVisibleBounds, &bounds), kNotFoundErr);
}

TEST_F(ArtEditing, TransformMovesPointsAndScalesLinesOnlyWhenAsked) {
  Open(R"([{"name": "L", "art": [{"type": "group", "name": "g", "children": [
    {"type": "path", "name": "p", "rect": [0, 10, 10, 0], "stroke": {"gray": 0}, "strokeWidth": 2}]}]}])");
  auto transform = Acquire<AITransformArtSuite>(kAITransformArtSuite);
  // Doubles the size and then moves by 100 to the right. The 2 passed with it below is the factor
  // for line widths, which is used under kScaleLines.
  AIRealMatrix doubleAndMove{2, 0, 0, 2, 100, 0};
  ASSERT_EQ(transform->TransformArt(Named("g"), &doubleAndMove, 2, kTransformObjects | kScaleLines), kNoErr);
  AIRealRect bounds;
  art_->GetArtTransformBounds(Named("p"), nullptr, kVisibleBounds, &bounds);
  // The path is as it was: 0 to 10, with 1 on each side for the stroke of width 2.
  EXPECT_TRUE(bounds == (AIRealRect{-1, 11, 11, -1})) << "a group passes nothing on without kTransformChildren";
  ASSERT_EQ(
      transform->TransformArt(Named("g"), &doubleAndMove, 2, kTransformObjects | kScaleLines | kTransformChildren),
      kNoErr);
  art_->GetArtTransformBounds(Named("p"), nullptr, kVisibleBounds, &bounds);
  // The path now runs from 100 to 120 across and from 0 to 20 up. Its stroke has grown to 4 and
  // adds 2 on each side, giving 98, 22, 122, -2.
  EXPECT_TRUE(bounds == (AIRealRect{98, 22, 122, -2}));
}

}  // namespace
