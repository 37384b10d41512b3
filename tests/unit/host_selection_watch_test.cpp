// Telling whether a request changed the selection: what counts as a change, through every road
// the model changes the tree and the flags.
#include "host_fixture.h"

#include <functional>

#include "model/Edit.h"
#include "model/Selection.h"
#include "model/SelectionWatch.h"

namespace {

// The selected art is "p" then "q"; "r" is unselected and last. The cases below depend on this
// order.
const char* kSelectedFirst = R"([{"name": "L", "art": [
  {"type": "path", "name": "p", "rect": [0, 1, 1, 0], "selected": true},
  {"type": "path", "name": "q", "rect": [0, 1, 1, 0], "selected": true},
  {"type": "path", "name": "r", "rect": [0, 1, 1, 0]}]}])";

class SelectionWatchTest : public HostDocumentTest {
 public:
  using HostDocumentTest::Open;
  // Looks the name up anew on each call, so a case holds no reference from the document of the
  // case before it.
  ArtObject& Art(const char* name) { return *host::ObjectOf(Named(name)); }
};

using Change = std::function<void(SelectionWatchTest&, DocumentObject&)>;
// `before` and `change` get the fixture and the document as arguments, so the table can be built
// before any document is open.
struct WatchCase {
  const char* what;
  Change before;  // a request of its own, before the watch starts
  Change change;  // while watched
  bool changed;
};

TEST_F(SelectionWatchTest, ReportsExactlyTheRequestsThatChangedTheSelection) {
  using T = SelectionWatchTest;
  using D = DocumentObject;
  const Change none = [](T&, D&) {};
  const WatchCase cases[] = {
      {"nothing", none, none, false},
      {"a name", none, [](T& t, D& d) { host::Set(&d, t.Art("p").name, std::string("renamed")); }, false},
      {"selecting more", none, [](T& t, D&) { host::SetUserAttributes(t.Art("r"), kArtSelected, kArtSelected); }, true},
      {"selecting and deselecting again", none,
       [](T& t, D&) {
         // What counts is the selection at the end, not the writes to the flags: "r" ends
         // unselected, as it began.
         host::SetUserAttributes(t.Art("r"), kArtSelected, kArtSelected);
         host::SetUserAttributes(t.Art("r"), kArtSelected, 0);
       },
       false},
      {"moving unselected art", none,
       [](T& t, D&) {
         // Wherever "r" lands, the selected art still runs "p", "q", so the tree changes but the
         // selection doesn't.
         host::Move(t.Art("r"), {t.Art("p").parent, &t.Art("p")});
       },
       false},
      {"reordering selected art", none,
       [](T& t, D&) {
         // Without a sibling to stand by, "p" goes last. The same art is selected, but in the
         // order "q", "p", and that counts as a change.
         host::Move(t.Art("p"), {t.Art("p").parent, nullptr});
       },
       true},
      {"removing selected art", none, [](T& t, D&) { host::Move(t.Art("q"), {}); }, true},
      {"undoing a deselection", [](T& t, D&) { host::SetUserAttributes(t.Art("p"), kArtSelected, 0); },
       [](T&, D& d) { d.history.Undo(); }, true},
      {"undoing a rename", [](T& t, D& d) { host::Set(&d, t.Art("p").name, std::string("renamed")); },
       [](T&, D& d) { d.history.Undo(); }, false},
      {"another current document", none, [](T& t, D&) { t.Open(kSelectedFirst); }, true},
  };
  // The watch starts after `before` has become a finished step in the history, so the undoing
  // cases have something to undo while watched.
  for (const WatchCase& c : cases) {
    host::ResetApp();
    DocumentObject& document = Open(kSelectedFirst);
    Request([&] { c.before(*this, document); });
    host::SelectionWatch watch(&document);
    c.change(*this, document);
    // Changed gets the document that is current now, not the watched one: in the last case another
    // document with equal content has taken its place, and that counts as a change.
    EXPECT_EQ(watch.Changed(host::App().documents.Current()), c.changed) << c.what;
  }
}

TEST_F(SelectionWatchTest, AWatchedDocumentThatClosesCountsAsAChange) {
  DocumentObject& document = Open(kSelectedFirst);
  host::SelectionWatch watch(&document);
  // The watched document was the one opened here, so Changed has to answer without it being
  // current any more.
  host::App().documents.Close(document);
  EXPECT_TRUE(watch.Changed(host::App().documents.Current()));
}

}  // namespace
