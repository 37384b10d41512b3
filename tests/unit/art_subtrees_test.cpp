// Walks that depend on the kind of group: envelopes, intertwined objects, groups with and without
// paint of their own; and the root of the selection while a pattern is edited or art isolated.
#include <string>
#include <vector>

#include "art/Appearance.h"
#include "art/ArtSelection.h"
#include "art/ArtToRecolor.h"
#include "art/StyleParsing.h"
#include "plugin_document_fixture.h"

namespace {

using Strings = std::vector<std::string>;

class ArtSubtrees : public PluginDocumentTest {
 protected:
  // Keeps the order of the list, so comparing names also checks the order in which a walk delivers
  // art.
  static Strings Names(const ArtList& arts) {
    Strings names;
    for (AIArtHandle art : arts) names.push_back(host::ObjectOf(art)->name);
    return names;
  }

  // For results whose order does not matter: the set compares handles, not names.
  static ArtSet Set(const Strings& names) {
    ArtSet arts;
    for (const std::string& name : names) arts.insert(Named(name));
    return arts;
  }
};

// An envelope holds its contents (first) and a mesh; one envelope is empty.
const char* kGroupKinds = R"([{"name": "L", "art": [
  {"type": "group", "name": "holder", "children": [
    {"type": "group", "name": "envelope", "envelope": true, "children": [
      {"type": "group", "name": "contents", "children": [{"type": "path", "name": "inside", "rect": [0, 1, 1, 0]}]},
      {"type": "path", "name": "mesh", "rect": [0, 1, 1, 0]}]},
    {"type": "path", "name": "beside", "rect": [0, 1, 1, 0]}]},
  {"type": "group", "name": "emptyEnvelope", "envelope": true, "children": []},
  {"type": "group", "name": "woven", "intertwined": true, "children": [
    {"type": "path", "name": "w1", "rect": [0, 1, 1, 0]},
    {"type": "group", "name": "wg", "children": [{"type": "path", "name": "w2", "rect": [0, 1, 1, 0]}]}]}]}])";

// One walk: the object it starts from and the art it should deliver.
struct SubTreeCase {
  std::string root;
  Strings leaves;
};

// An envelope stands for its contents group, given whole, so neither inside nor mesh is listed. An
// intertwined group is listed itself and then its leaves, reaching w2 through wg.
TEST_F(ArtSubtrees, EnvelopesGiveTheirContentsAloneAndIntertwinedObjectsComeBeforeTheirLeaves) {
  Open(kGroupKinds);
  const SubTreeCase cases[] = {
      {"holder", {"contents", "beside"}},
      {"envelope", {"contents"}},
      {"emptyEnvelope", {}},
      {"woven", {"woven", "w1", "w2"}},
      {"wg", {"w2"}},  // a plain group inside is not listed
  };
  for (const SubTreeCase& c : cases) {
    // A fresh list for each case, so that leaves of an earlier root cannot mix in.
    ArtList leaves;
    GetSubTree(Named(c.root), leaves);
    EXPECT_EQ(Names(leaves), c.leaves) << c.root;
  }
}

TEST_F(ArtSubtrees, SelectingAGroupHoldingAnEnvelopeSelectsTheContents) {
  Open(kGroupKinds);
  SelectSubTree(Named("holder"));
  // The mesh must be selected too, although GetSubTree leaves it out; otherwise the envelope, and
  // with it holder, would not be fully selected and could not be the single top object below.
  for (const char* name : {"envelope", "contents", "inside", "mesh"}) {
    int32_t attr = 0;
    sAIArt->GetArtUserAttr(Named(name), kArtFullySelected, &attr);
    EXPECT_EQ(attr, kArtFullySelected) << name;
  }
  EXPECT_EQ(Names(GetTopFullySelectedObjects()), Strings{"holder"});
}

// Groups without paint of their own, nested, around a group with paint and an empty group.
const char* kPaintedGroups = R"([{"name": "L", "art": [
  {"type": "group", "name": "plain", "children": [
    {"type": "path", "name": "p1", "rect": [0, 1, 1, 0], "fill": {"gray": 0.2}},
    {"type": "group", "name": "nested", "children": [
      {"type": "path", "name": "p2", "rect": [0, 1, 1, 0]},
      {"type": "group", "name": "painted", "fill": {"gray": 0.5}, "children": [
        {"type": "path", "name": "p3", "rect": [0, 1, 1, 0]}]}]},
    {"type": "group", "name": "empty", "children": []}]},
  {"type": "path", "name": "loose", "rect": [0, 1, 1, 0]}]}])";

// A group with paint is delivered itself and its children are not, so painted appears and p3 does
// not. An empty group has nothing to descend into and is delivered as well.
TEST_F(ArtSubtrees, RecolouringDescendsOnlyIntoGroupsWithoutPaintOfTheirOwn) {
  Open(kPaintedGroups);
  const SubTreeCase cases[] = {
      {"plain", {"p1", "p2", "painted", "empty"}},
      {"painted", {"painted"}},
      {"empty", {"empty"}},
      {"loose", {"loose"}},
  };
  for (const SubTreeCase& c : cases) EXPECT_EQ(FindArtToRecolor(Named(c.root)), Set(c.leaves)) << c.root;

  // nested already yields p2, which is listed again but must come out once. The list form returns
  // its art in the order of the set, so the expected list is built from one.
  const ArtSet expected = Set({"p2", "painted", "loose"});
  EXPECT_EQ(FindArtToRecolor(ArtList{Named("nested"), Named("loose"), Named("p2")}),
            ArtList(expected.begin(), expected.end()));
}

TEST_F(ArtSubtrees, AGroupCarriesPaintOnceAStyleWithPaintIsSetOnIt) {
  Open(kPaintedGroups);
  // With its fill taken away the group no longer stops the walk, which now reaches p3.
  ASSERT_TRUE(SetNoneStyle(Named("painted")));
  EXPECT_EQ(FindArtToRecolor(Named("painted")), Set({"p3"}));

  // p1 has a fill, so its style gives nested paint. The walk stops there and p2 and p3 are no
  // longer reached.
  ASSERT_TRUE(ParsedStyle(Named("p1")).SetOn(Named("nested")));
  EXPECT_EQ(FindArtToRecolor(Named("plain")), Set({"p1", "nested", "empty"}));
}

// The host lists the selected art as L, edited, inner, a, b, c, outside.
const char* kEditedGroup = R"([{"name": "L", "art": [
  {"type": "group", "name": "edited", "children": [
    {"type": "group", "name": "inner", "children": [
      {"type": "path", "name": "a", "rect": [0, 1, 1, 0], "selected": true},
      {"type": "path", "name": "b", "rect": [0, 1, 1, 0], "selected": true}]},
    {"type": "path", "name": "c", "rect": [0, 1, 1, 0], "selected": true},
    {"type": "path", "name": "d", "rect": [0, 1, 1, 0]}]},
  {"type": "path", "name": "outside", "rect": [0, 1, 1, 0], "selected": true}]}])";

// The extra document keys, the art to deselect after opening, and the top objects then expected.
struct ModeCase {
  std::string modes;  // document keys
  Strings deselected;
  Strings top;
};

// Positions count from 0 in the host's list of selected art: edited is 1 and inner is 2. The
// object found there is the root and is not listed itself, so starting at inner gives a and b.
// When both modes are on, pattern editing decides. Without a mode, edited is not a top object
// because d is not selected.
TEST_F(ArtSubtrees, EditingAPatternOrIsolatingArtWalksTheSelectionFromTheEditedObject) {
  const Strings all = {"a", "b", "c", "outside"};
  const ModeCase cases[] = {
      {"", {}, {"inner", "c", "outside"}},
      {R"(, "isolationMode": 1)", {}, {"inner", "c", "outside"}},
      {R"(, "isolationMode": 2)", {}, {"inner", "c"}},  // from position 1: edited
      {R"(, "editingPattern": true)", {}, {"a", "b"}},  // from position 2: inner
      {R"(, "editingPattern": true, "isolationMode": 2)", {}, {"a", "b"}},
      {R"(, "editingPattern": true)", {"a", "b", "c"}, {}},  // L, outside: too short
      {R"(, "isolationMode": 2)", all, {}},                  // nothing selected
  };
  for (const ModeCase& c : cases) {
    // The document is opened anew for each case, so the deselection below does not carry over to
    // the next.
    Open(kEditedGroup, c.modes);
    for (const std::string& name : c.deselected) sAIArt->SetArtUserAttr(Named(name), kArtSelected, 0);
    EXPECT_EQ(Names(GetTopFullySelectedObjects()), c.top) << c.modes << ", " << c.deselected.size() << " deselected";
  }
}

}  // namespace
