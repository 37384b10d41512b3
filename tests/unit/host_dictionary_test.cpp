// Dictionaries with typed entries and stored art, and the host's tag storage.
#include "host_fixture.h"

#include <cstdio>
#include <functional>
#include <tuple>

#include "AIArray.h"
#include "AIDictionaryIterator.h"
#include "AIEntry.h"

namespace {

using Strings = std::vector<std::string>;

// The two paths share a rectangle and differ in name and tag: only p has a host tag, so a copy of
// p can be recognised by it. A query for everything also returns the layer, so the untouched
// document reads L, p, q.
const char* kDictionaryFixture = R"([{"name": "L", "art": [
  {"type": "path", "name": "p", "rect": [0, 1, 1, 0], "hostTags": [["_t_tag_1", "string", "red"]]},
  {"type": "path", "name": "q", "rect": [0, 1, 1, 0]}]}])";

class Dictionaries : public HostDocumentTest {
 protected:
  // A failed lookup is only recorded, because the fatal ASSERT macros can't be used in a function
  // that returns a value. The caller then goes on with a null key.
  AIDictKey Key(const char* text) {
    AIDictKey key = nullptr;
    EXPECT_EQ(dictionary_->Key(text, &key), kNoErr);
    return key;
  }
  // Each call hands the test one reference that it must give back with Release. Two calls for the
  // same art return the same pointer but still need two releases.
  AIDictionaryRef DictionaryOf(const char* art) {
    AIDictionaryRef dictionary = nullptr;
    EXPECT_EQ(art_->GetDictionary(Named(art), &dictionary), kNoErr);
    return dictionary;
  }
  const AIDictionarySuite* dictionary_ = Acquire<AIDictionarySuite>(kAIDictionarySuite);
};

TEST_F(Dictionaries, StoredArtIsInvisibleAndPlacesBackAsACopy) {
  Open(kDictionaryFixture);
  AIDictionaryRef dictionary = DictionaryOf("p");
  ASSERT_EQ(dictionary_->SetArtEntry(dictionary, Key("snapshot"), Named("p")), kNoErr);
  // The entry holds a copy of p, and a copy that counted as document art would add a second p to
  // this list.
  EXPECT_EQ(Names(Match({-1, 0, 0})), (Strings{"L", "p", "q"}));

  AIArtHandle original = Named("p"), restored = nullptr;
  ASSERT_EQ(dictionary_->PlaceArtEntry(dictionary, Key("snapshot"), kPlaceAbove, Named("q"), &restored), kNoErr);
  // With the original gone, the p in the next list can only be the placed copy. The list alone
  // looks the same as before, which is why the handles are compared too; the old handle serves
  // there only as a value.
  ASSERT_EQ(art_->DisposeArt(original), kNoErr);
  dictionary_->Release(dictionary);  // still held by the disposed art, which undo could bring back
  EXPECT_EQ(Names(Match({-1, 0, 0})), (Strings{"L", "p", "q"}));
  EXPECT_NE(Named("p"), original);
  const char* tag = nullptr;
  EXPECT_EQ(tag_->GetTag(restored, "_t_tag_1", "string", &tag), kNoErr);
  EXPECT_STREQ(tag, "red");
  // Starts as true so that a call that writes nothing fails the check.
  bool hasDictionary = true;
  art_->HasDictionary(restored, &hasDictionary);
  EXPECT_FALSE(hasDictionary) << "the snapshot was taken before it held itself";
}

// A dictionary a plug-in keeps past its document's close stands on its own: it keeps its values,
// drops the art that was part of the document, and records into no closed history.
TEST_F(Dictionaries, ADictionaryKeptAfterItsDocumentClosedStandsOnItsOwn) {
  DocumentObject& document = Open(kDictionaryFixture);
  AIDictionaryRef dictionary = DictionaryOf("p");
  ASSERT_EQ(dictionary_->SetArtEntry(dictionary, Key("snapshot"), Named("q")), kNoErr);
  ASSERT_EQ(dictionary_->SetIntegerEntry(dictionary, Key("count"), 7), kNoErr);
  // The reference from DictionaryOf is still held here, and that is what keeps the dictionary
  // usable. The document opened next gives a misdirected placement somewhere to show up: its art
  // must still read L, p, q at the end.
  host::App().documents.Close(document);
  Open(kDictionaryFixture);

  int32_t count = 0;
  EXPECT_EQ(dictionary_->GetIntegerEntry(dictionary, Key("count"), &count), kNoErr);
  EXPECT_EQ(count, 7);
  bool known = true;
  EXPECT_EQ(dictionary_->IsKnown(dictionary, Key("snapshot"), &known), kNoErr);
  EXPECT_FALSE(known);
  AIArtHandle placed = nullptr;
  // The entry went with the closed document, so there is nothing to place. The check asks only for
  // some error, not for a particular code.
  EXPECT_NE(dictionary_->PlaceArtEntry(dictionary, Key("snapshot"), kPlaceAboveAll, nullptr, &placed), kNoErr);
  EXPECT_EQ(dictionary_->SetIntegerEntry(dictionary, Key("count"), 8), kNoErr);
  EXPECT_EQ(Names(Match({-1, 0, 0})), (Strings{"L", "p", "q"}));
  dictionary_->Release(dictionary);
}

TEST_F(Dictionaries, TypedEntriesReadBackAndRefuseOtherTypes) {
  Open(kDictionaryFixture);
  AIDictionaryRef dictionary = DictionaryOf("q");
  ai::UnicodeString text("\u00fcber");
  dictionary_->SetIntegerEntry(dictionary, Key("int"), -7);
  dictionary_->SetBooleanEntry(dictionary, Key("bool"), true);
  // 2.5 has an exact binary form, so the value read back can be compared with plain equality.
  dictionary_->SetRealEntry(dictionary, Key("real"), 2.5);
  dictionary_->SetStringEntry(dictionary, Key("string"), "plain");
  dictionary_->SetUnicodeStringEntry(dictionary, Key("unicode"), &text);

  int32_t integer = 0;
  bool boolean = false;
  double real = 0;
  const char* string = nullptr;
  ai::UnicodeString unicode;
  EXPECT_EQ(dictionary_->GetIntegerEntry(dictionary, Key("int"), &integer), kNoErr);
  EXPECT_EQ(dictionary_->GetBooleanEntry(dictionary, Key("bool"), &boolean), kNoErr);
  EXPECT_EQ(dictionary_->GetRealEntry(dictionary, Key("real"), &real), kNoErr);
  EXPECT_EQ(dictionary_->GetStringEntry(dictionary, Key("string"), &string), kNoErr);
  EXPECT_EQ(dictionary_->GetUnicodeStringEntry(dictionary, Key("unicode"), &unicode), kNoErr);
  EXPECT_EQ(integer, -7);
  EXPECT_TRUE(boolean);
  EXPECT_EQ(real, 2.5);
  EXPECT_STREQ(string, "plain");
  EXPECT_EQ(unicode, text);
  // The stored 2.5 is not converted to 2: a type mismatch is an error of its own, distinct from
  // the one for a key that isn't there.
  EXPECT_EQ(dictionary_->GetIntegerEntry(dictionary, Key("real"), &integer), kWrongEntryTypeErr);
  EXPECT_EQ(dictionary_->GetIntegerEntry(dictionary, Key("missing"), &integer), kNotFoundErr);

  auto iterators = Acquire<AIDictionaryIteratorSuite>(kAIDictionaryIteratorSuite);
  AIDictionaryIterator iterator = nullptr;
  ASSERT_EQ(iterators->NewIterator(dictionary, &iterator), kNoErr);
  // Deleted after the iterator was made, so the walk has to step over a key it began with. The
  // keys left come out sorted, not in the order they were set, which was int, bool, string,
  // unicode.
  dictionary_->DeleteEntry(dictionary, Key("real"));
  Strings keys;
  // An error from AtEnd ends the loop as well, so a refused iterator can't keep it running.
  for (bool atEnd = false; iterators->AtEnd(iterator, &atEnd) == kNoErr && !atEnd; iterators->Next(iterator)) {
    AIDictKey key = nullptr;
    const char* keyText = nullptr;
    iterators->GetKey(iterator, &key);
    dictionary_->GetKeyText(key, &keyText);
    keys.push_back(keyText);
  }
  EXPECT_EQ(keys, (Strings{"bool", "int", "string", "unicode"}));
  iterators->DisposeIterator(iterator);
  dictionary_->Release(dictionary);
}

// A walk goes over the keys the dictionary had when it began, in key order, whatever changes on
// the way: deleted entries are passed over, added ones are not visited, values are read as they
// are when the walk comes to them. The same for a plug-in's own dictionary and an art's.
TEST_F(Dictionaries, AWalkKeepsTheKeysItBeganWithThroughChanges) {
  auto iterators = Acquire<AIDictionaryIteratorSuite>(kAIDictionaryIteratorSuite);
  using Change = std::function<void(AIDictionaryRef)>;
  // The key is looked up when the change runs, not when it is built, since the app is reset
  // between building the cases and using them. The lambda copies only the pointer to the key text,
  // so the text has to outlive it, as a literal does.
  const auto set = [this](const char* key, int32_t value) -> Change {
    return [=, this](AIDictionaryRef dictionary) { dictionary_->SetIntegerEntry(dictionary, Key(key), value); };
  };
  const auto remove = [this](const char* key) -> Change {
    return [=, this](AIDictionaryRef dictionary) { dictionary_->DeleteEntry(dictionary, Key(key)); };
  };
  // Steps count from 0, and visited lists the expected "key=value" texts in walk order.
  struct Case {
    const char* what;
    size_t step;  // the change comes before this step's entry is read
    std::vector<Change> changes;
    Strings visited;
  };
  // Each case starts from a=1, c=3, e=5. In "a value given ahead", step 0 reads a=1, then e
  // becomes 50, step 1 reads c=3 and step 2 reads e=50. In "the rest deleted", c and e go before
  // step 1 asks for the end, so the walk is over after a=1.
  const Case cases[] = {
      {"nothing changed", 0, {}, {"a=1", "c=3", "e=5"}},
      {"a value given ahead", 1, {set("e", 50)}, {"a=1", "c=3", "e=50"}},
      {"a value given where the walk stands", 1, {set("c", 30)}, {"a=1", "c=30", "e=5"}},
      {"the entry where the walk stands deleted", 1, {remove("c")}, {"a=1", "e=5"}},
      {"the first entry deleted before the walk reads it", 0, {remove("a")}, {"c=3", "e=5"}},
      {"entries added before, between and after", 1, {set("0", 0), set("d", 4), set("z", 9)}, {"a=1", "c=3", "e=5"}},
      {"an entry deleted and given again", 1, {remove("c"), set("c", 33)}, {"a=1", "c=33", "e=5"}},
      {"the rest deleted", 1, {remove("c"), remove("e")}, {"a=1"}},
  };
  for (const bool own : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (own ? " (plug-in's dictionary)" : " (art's dictionary)"));
      // Each case gets a fresh app and document, so no change carries over from the one before.
      // The suite pointers acquired earlier stay in use across the reset.
      host::ResetApp();
      Open(kDictionaryFixture);
      AIDictionaryRef dictionary = nullptr;
      if (own) dictionary_->CreateDictionary(&dictionary);
      else dictionary = DictionaryOf("q");
      // Set out of key order on purpose: the expected a, c, e then has to come from the walk and
      // not from the order of insertion.
      for (const Change& add : {set("e", 5), set("a", 1), set("c", 3)}) add(dictionary);
      AIDictionaryIterator iterator = nullptr;
      ASSERT_EQ(iterators->NewIterator(dictionary, &iterator), kNoErr);
      Strings visited;
      // The longest expected walk has three entries. The bound of 10 stops a walk that never
      // reports its end, and the surplus entries then fail the comparison.
      for (size_t step = 0; step < 10; ++step, iterators->Next(iterator)) {
        // The change has to come before AtEnd is asked, because deleting the remaining entries can
        // turn a walk with entries ahead into a finished one.
        if (step == c.step)
          for (const Change& change : c.changes) change(dictionary);
        bool atEnd = true;
        ASSERT_EQ(iterators->AtEnd(iterator, &atEnd), kNoErr);
        if (atEnd) break;
        AIDictKey key = nullptr;
        const char* keyText = nullptr;
        // No case stores -1, so an entry that can't be read shows up as, say, "c=-1" in the
        // comparison.
        int32_t value = -1;
        ASSERT_EQ(iterators->GetKey(iterator, &key), kNoErr);
        dictionary_->GetKeyText(key, &keyText);
        dictionary_->GetIntegerEntry(dictionary, key, &value);
        visited.push_back(std::string(keyText) + "=" + std::to_string(value));
      }
      EXPECT_EQ(visited, c.visited);
      iterators->DisposeIterator(iterator);
      dictionary_->Release(dictionary);
    }
  }
}

// A plug-in may ask for keys from one buffer whose text changes between the calls: each call
// gives the key of the text the buffer holds then, also when it is a prefix of the one before or
// runs past it.
TEST_F(Dictionaries, AKeyAskedForFromAReusedBufferIsTheKeyOfItsTextThen) {
  char buffer[16] = {};
  // Going from "Mode" to "Mod" cuts the text short, and "Modes" then runs two characters past it.
  // "Mode" comes back after a longer text and again after an unrelated one. The longest,
  // "Opacity", fits the buffer with its end mark.
  const char* texts[] = {"Mode", "Mod", "Modes", "Mode", "", "Opacity", "Mode"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // The address passed to Key stays the same through the loop, so a lookup that compared only
    // pointers would return the key of the previous text.
    std::snprintf(buffer, sizeof buffer, "%s", text);
    const AIDictKey key = Key(buffer);
    const char* keyText = nullptr;
    ASSERT_EQ(dictionary_->GetKeyText(key, &keyText), kNoErr);
    EXPECT_STREQ(keyText, text);
    EXPECT_EQ(key, Key(text)) << "the same text from elsewhere gives the same key";
  }
}

// The host answers repeated calls on one object without searching its list of live objects: a
// dictionary or walk released right after such calls is refused all the same.
TEST_F(Dictionaries, ADictionaryOrWalkReleasedRightAfterUseIsRefused) {
  auto iterators = Acquire<AIDictionaryIteratorSuite>(kAIDictionaryIteratorSuite);
  Open(kDictionaryFixture);
  AIDictionaryRef dictionary = nullptr;
  ASSERT_EQ(dictionary_->CreateDictionary(&dictionary), kNoErr);
  ASSERT_EQ(dictionary_->SetIntegerEntry(dictionary, Key("n"), 1), kNoErr);
  AIDictionaryIterator iterator = nullptr;
  ASSERT_EQ(iterators->NewIterator(dictionary, &iterator), kNoErr);
  bool atEnd = true;
  ASSERT_EQ(iterators->AtEnd(iterator, &atEnd), kNoErr);
  ASSERT_EQ(iterators->AtEnd(iterator, &atEnd), kNoErr);
  // The variable keeps its old value after this, so the two calls below pass in a handle the host
  // has just answered for twice.
  ASSERT_EQ(iterators->DisposeIterator(iterator), kNoErr);
  EXPECT_EQ(iterators->AtEnd(iterator, &atEnd), kInvalidHandleErr);
  EXPECT_EQ(iterators->Next(iterator), kInvalidHandleErr);

  int32_t value = 0;
  ASSERT_EQ(dictionary_->GetIntegerEntry(dictionary, Key("n"), &value), kNoErr);
  ASSERT_EQ(dictionary_->GetIntegerEntry(dictionary, Key("n"), &value), kNoErr);
  ASSERT_EQ(dictionary_->Release(dictionary), kNoErr);
  EXPECT_EQ(dictionary_->GetIntegerEntry(dictionary, Key("n"), &value), kInvalidHandleErr);
  // This was the only reference, so the dictionary is gone and the handle itself is invalid. An
  // art's dictionary released once too often is still alive, and there the answer is
  // kBadParameterErr.
  EXPECT_EQ(dictionary_->Release(dictionary), kInvalidHandleErr);

  // The new dictionary may be given the address of the one just freed. It must be accepted even
  // then, so a refusal can't be tied to the address alone.
  AIDictionaryRef other = nullptr;
  ASSERT_EQ(dictionary_->CreateDictionary(&other), kNoErr);
  EXPECT_EQ(dictionary_->SetIntegerEntry(other, Key("n"), 2), kNoErr) << "a new dictionary is live";
  EXPECT_EQ(dictionary_->Release(other), kNoErr);
}

// A call that hands the caller a reference of its own counts it; a release without one (the
// host's own reference, or one lent for a call) would free what the host still uses, so it is
// refused and counted, and the dictionary stays as it was.
TEST_F(Dictionaries, AReleaseWithoutAReferenceOfTheCallersIsRefusedAndCounted) {
  Open(kDictionaryFixture);
  AIDictionaryRef held = DictionaryOf("p");
  AIDictionaryRef again = DictionaryOf("p");
  ASSERT_EQ(held, again);
  ASSERT_EQ(dictionary_->SetIntegerEntry(held, Key("count"), 7), kNoErr);
  // Both DictionaryOf calls count although they returned the same pointer; setting an entry lends
  // nothing.
  EXPECT_EQ(host::LentReferences::Outstanding(), 2);
  EXPECT_EQ(dictionary_->Release(held), kNoErr);
  EXPECT_EQ(dictionary_->Release(again), kNoErr);
  EXPECT_EQ(host::LentReferences::Outstanding(), 0);
  // The art still holds its dictionary, so the handle is valid and only the release is wrong.
  EXPECT_EQ(dictionary_->Release(held), kBadParameterErr);
  EXPECT_EQ(host::LentReferences::OverReleases(), 1);

  AIDictionaryRef kept = DictionaryOf("p");
  bool found = false;
  EXPECT_EQ(dictionary_->IsKnown(kept, Key("count"), &found), kNoErr);
  EXPECT_TRUE(found) << "the art's dictionary outlived the refused release";
  EXPECT_EQ(dictionary_->Release(kept), kNoErr);
  // OverReleases returns the counter by reference, so this assignment clears the one refusal
  // checked above.
  host::LentReferences::OverReleases() = 0;  // the one made on purpose
}

TEST_F(Dictionaries, FillAndStrokeStyleEntriesKeepTheirValuesAndRefuseWhatTheHostCantHold) {
  auto entries = Acquire<AIEntrySuite>(kAIEntrySuite);
  AIFillStyle fill;
  fill.color.kind = kRGBColorKind;
  fill.color.values = {0.25, 0.5, 1, 0};
  fill.overprint = true;
  AIStrokeStyle stroke;
  stroke.color.kind = kGrayColorKind;
  stroke.color.values[0] = 0.5;
  stroke.width = 3;
  // The length says how many numbers of the array count: the saved document below has exactly
  // [4.0,2.0].
  stroke.dash.length = 2;
  stroke.dash.array = {4, 2};
  stroke.cap = 1;
  stroke.join = 2;
  stroke.miterLimit = 9;

  // Free-standing, before any document: colours that name no resource only.
  AIEntryRef fillEntry = nullptr, strokeEntry = nullptr, refused = nullptr;
  ASSERT_EQ(entries->FromFillStyle(&fill, &fillEntry), kNoErr);
  ASSERT_EQ(entries->FromStrokeStyle(&stroke, &strokeEntry), kNoErr);
  AIFillStyle custom;
  custom.color.kind = kCustomColorKind;
  EXPECT_EQ(entries->FromFillStyle(&custom, &refused), kBadParameterErr);
  // A copy of the accepted stroke with one field changed, so the refusal can only be due to the
  // dash count. The fill with a component of 2 works the same way: 0.25, 0.5 and 1 were accepted
  // before.
  AIStrokeStyle tooManyDashes = stroke;
  tooManyDashes.dash.length = 7;
  EXPECT_EQ(entries->FromStrokeStyle(&tooManyDashes, &refused), kBadParameterErr);
  AIFillStyle outOfRange = fill;
  outOfRange.color.values[0] = 2;
  EXPECT_EQ(entries->FromFillStyle(&outOfRange, &refused), kBadParameterErr);

  Open(kDictionaryFixture);
  AIDictionaryRef dictionary = DictionaryOf("q");
  dictionary_->SetEntry(dictionary, Key("fill"), fillEntry);
  dictionary_->SetEntry(dictionary, Key("stroke"), strokeEntry);
  // The dictionary doesn't take over the caller's reference when an entry is set. The test gives
  // up its own here, and the values must still be readable afterwards.
  entries->Release(fillEntry);
  entries->Release(strokeEntry);

  AIEntryRef read = nullptr;
  int16_t type = -1;
  ASSERT_EQ(dictionary_->GetEntry(dictionary, Key("stroke"), &read), kNoErr);
  EXPECT_EQ(entries->GetType(read, &type), kNoErr);
  EXPECT_EQ(type, kStrokeStyleType);
  AIStrokeStyle strokeBack;
  EXPECT_EQ(entries->ToStrokeStyle(read, &strokeBack), kNoErr);
  EXPECT_EQ(strokeBack.color, stroke.color);
  EXPECT_EQ(
      (std::tuple{strokeBack.width, strokeBack.dash.length, strokeBack.dash.array, strokeBack.cap, strokeBack.join,
                  strokeBack.miterLimit}),
      (std::tuple{stroke.width, stroke.dash.length, stroke.dash.array, stroke.cap, stroke.join, stroke.miterLimit}));
  // The entry just read holds a stroke style, so asking it for a fill style has to fail even
  // though both carry a colour.
  AIFillStyle wrong;
  EXPECT_EQ(entries->ToFillStyle(read, &wrong), kWrongEntryTypeErr);
  // The same variable receives the next entry, so this reference must be given back before the
  // pointer is overwritten.
  entries->Release(read);
  ASSERT_EQ(dictionary_->GetEntry(dictionary, Key("fill"), &read), kNoErr);
  AIFillStyle fillBack;
  EXPECT_EQ(entries->ToFillStyle(read, &fillBack), kNoErr);
  EXPECT_EQ(fillBack.color, fill.color);
  EXPECT_TRUE(fillBack.overprint);
  entries->Release(read);
  dictionary_->Release(dictionary);

  const std::string saved = host::io::WriteDocument(*host::App().documents.Current());
  for (const char* kept : {R"("fillStyle": {)", R"("overprint": true)", R"("strokeStyle": {)", R"("dash": [4.0,2.0])",
                           R"("miterLimit": 9.0)"})
    EXPECT_NE(saved.find(kept), std::string::npos) << kept;
  // Reading the saved text and writing it again must give identical text, so the styles have to
  // survive the reader as well as the writer.
  EXPECT_EQ(host::io::WriteDocument(*host::io::ReadDocument(saved, "saved.json")), saved);
}

TEST_F(Dictionaries, StoringCopiesAndReadingGivesTheStoredObject) {
  Open(kDictionaryFixture);
  auto arrays = Acquire<AIArraySuite>(kAIArraySuite);
  AIDictionaryRef document = nullptr, inner = nullptr, stored = nullptr;
  document_->GetDictionary(&document);
  dictionary_->CreateDictionary(&inner);
  dictionary_->SetIntegerEntry(inner, Key("n"), 1);
  AIArrayRef array = nullptr;
  arrays->CreateArray(&array);
  ai::UnicodeString text("token");
  arrays->AppendUnicodeStringEntry(array, &text);
  arrays->AppendIntegerEntry(array, 2);
  dictionary_->SetArrayEntry(inner, Key("tokens"), array);
  arrays->Release(array);

  ASSERT_EQ(dictionary_->SetDictEntry(document, Key("inner"), inner), kNoErr);
  dictionary_->SetIntegerEntry(inner, Key("n"), 99);  // the stored copy is not the plug-in's
  dictionary_->Release(inner);

  // This returns the object inside the document's dictionary, not another copy: setting n through
  // it further down changes the saved document.
  ASSERT_EQ(dictionary_->GetDictEntry(document, Key("inner"), &stored), kNoErr);
  int32_t n = 0, kind = 0;
  dictionary_->GetIntegerEntry(stored, Key("n"), &n);
  EXPECT_EQ(n, 1);
  AIArrayRef tokens = nullptr;
  ASSERT_EQ(dictionary_->GetArrayEntry(stored, Key("tokens"), &tokens), kNoErr);
  // Entries count from 0, so 1 is the number appended after the text. Reading 2 shows that the
  // nested array was carried along when inner was stored.
  arrays->GetIntegerEntry(tokens, 1, &kind);
  EXPECT_EQ(kind, 2);
  arrays->Release(tokens);

  std::string before = Saved();
  // One Undo takes back the whole request: n goes from 1 to 2 and back to 1, and the saved text
  // must match the earlier one exactly. The reference to the stored dictionary is held across the
  // undo and released only afterwards.
  Request([&] { dictionary_->SetIntegerEntry(stored, Key("n"), 2); });  // changes the document itself
  EXPECT_NE(Saved(), before);
  ASSERT_EQ(document_->Undo(), kNoErr);
  EXPECT_EQ(Saved(), before);
  dictionary_->Release(stored);
  dictionary_->Release(document);
}

TEST_F(Dictionaries, HostTagsKeepInsertionOrderAndReplaceInPlace) {
  Open(kDictionaryFixture);
  AIArtHandle p = Named("p");
  tag_->SetTag(p, "b", "string", "1");
  tag_->SetTag(p, "c", "string", "2");
  // The tags stand as _t_tag_1, b, c at this point. Replacing the first one's value leaves it in
  // front, and removing b closes the gap, so index 1 then gives c.
  tag_->SetTag(p, "_t_tag_1", "string", "blue");  // keeps its place
  ASSERT_EQ(tag_->RemoveTag(p, "b"), kNoErr);
  EXPECT_EQ(tag_->RemoveTag(p, "b"), kNotFoundErr);
  int32_t count = 0;
  tag_->CountTags(p, &count);
  Strings names;
  for (int32_t i = 0; i < count; ++i) {
    const char* name = nullptr;
    tag_->GetNthTagName(p, i, &name);
    names.push_back(name);
  }
  EXPECT_EQ(names, (Strings{"_t_tag_1", "c"}));
  const char* value = nullptr;
  EXPECT_EQ(tag_->GetTag(p, "_t_tag_1", "string", &value), kNoErr);
  EXPECT_STREQ(value, "blue");
  // The tag exists, but asking for it as an "integer" is a bad parameter rather than a missing
  // tag.
  EXPECT_EQ(tag_->GetTag(p, "_t_tag_1", "integer", &value), kBadParameterErr);
}

}  // namespace
