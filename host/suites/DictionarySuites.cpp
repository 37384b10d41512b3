// "AI Dictionary Suite" and "AI Dictionary Iterator Suite". Storing a value copies dictionaries,
// arrays and art into the receiving document (Copy.h) and records the change.
#include "AIDictionary.h"
#include "AIDictionaryIterator.h"
#include "EntryValues.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "model/ArtEditing.h"
#include "model/Copy.h"
#include "model/Edit.h"
#include "model/Handles.h"
#include "model/Nesting.h"

// A walk over the keys a dictionary had when the walk began. Until an entry is added to the
// dictionary or removed from it, its entries are exactly those keys, in the same order, and the
// walk steps along them directly; after that it looks each key up.
struct DictionaryIteratorObject : AIDictionaryIteratorOpaque, host::Counted<DictionaryIteratorObject> {
  // A counted reference, so the dictionary outlives the caller's own Release for as long as the
  // iterator exists.
  host::Ref<DictionaryObject> dictionary;
  // Copies of the key texts, not pointers into the map, because an entry deleted during the walk
  // takes its map node with it.
  std::vector<std::string> keys;
  size_t index = 0;
  // The dictionary's layoutChanges when the walk began. Once the two differ, `at` may belong to an
  // erased entry and must not be used.
  uint64_t layoutAtStart = 0;
  std::map<std::string, host::Value>::iterator at;  // the entry of keys[index] while the layout holds

  // Replacing the value of an existing key is meant to leave the layout alone, since the map node
  // stays where it is; adding or removing an entry is what ends the direct walk.
  bool LayoutHolds() const { return dictionary->layoutChanges == layoutAtStart; }
};

// Ties the opaque iterator handle to its object type for the handle helpers. It has to be declared
// before the first use that would instantiate the template for this handle, so it stands ahead of
// the suite functions.
template <>
struct host::HandleTraits<AIDictionaryIteratorOpaque> {
  using Object = DictionaryIteratorObject;
};

namespace host {
namespace {

// ---- dictionaries

constexpr const char* kDictionary = kAIDictionarySuite.name;

// A key handle is the address of an interned string. The pointer is looked up among the interned
// keys before anyone reads through it, so a handle that did not come from InternKey gives null.
const std::string* KeyText(AIDictKey key) {
  auto text = reinterpret_cast<const std::string*>(key);
  return IsInternedKey(text) ? text : nullptr;
}

// The live dictionary and key text of a call, or the error to answer.
AIErr Target(AIDictionaryRef dictionary, AIDictKey key, DictionaryObject** live, const std::string** text) {
  *live = Live(dictionary);
  // The dictionary is judged before the key: when both are bad the answer is kInvalidHandleErr.
  if (*live == nullptr) return kInvalidHandleErr;
  *text = KeyText(key);
  return *text ? kNoErr : kBadParameterErr;
}

// The stored value of a key, or the error to answer.
AIErr Lookup(AIDictionaryRef dictionary, AIDictKey key, const Value** value) {
  DictionaryObject* live;
  const std::string* text;
  if (AIErr err = Target(dictionary, key, &live, &text)) return err;
  // The pointer handed back goes to the value inside the map node, so it must not be kept past a
  // change to that entry.
  auto found = live->entries.find(*text);
  if (found == live->entries.end()) return kNotFoundErr;
  *value = &found->second;
  return kNoErr;
}

// The shared body of the typed getters. The type of `out` selects the Read overload, and Read's
// result is the answer, so whether a stored value fits the requested type is decided there. A
// missing key is reported before a null `out`.
template <typename Out>
AIErr GetTyped(const char* function, AIDictionaryRef dictionary, AIDictKey key, Out* out) {
  if (AIErr err = Fault(kDictionary, function)) return err;
  const Value* value;
  if (AIErr err = Lookup(dictionary, key, &value)) return err;
  if (out == nullptr) return kBadParameterErr;
  return Read(*value, out);
}

// The shared body of the typed setters. Make turns the argument into a Value, chosen by its type,
// and gives nullopt for one that can't be stored. The dictionary stays untouched until all checks
// have passed.
template <typename In>
AIErr SetTyped(const char* function, AIDictionaryRef dictionary, AIDictKey key, In in) {
  if (AIErr err = Fault(kDictionary, function)) return err;
  DictionaryObject* live;
  const std::string* text;
  if (AIErr err = Target(dictionary, key, &live, &text)) return err;
  std::optional<Value> value = Make(in);
  if (!value) return kBadParameterErr;
  // Nesting is checked on the value as the caller gave it, ahead of the copy, so a refused value
  // costs no copying.
  if (AIErr err = CheckEntryNesting(*live, *value)) return err;
  // The copy is made for the document of the receiving dictionary, not of the source. Later
  // changes to a dictionary or array the caller passed in do not reach the stored one.
  SetEntry(*live, *text, CopyValue(*value, live->document));
  return kNoErr;
}

AIErr CreateDictionary(AIDictionaryRef* dictionary) {
  if (AIErr err = Fault(kDictionary, "CreateDictionary")) return err;
  if (dictionary == nullptr) return kBadParameterErr;
  *dictionary = HandOut(new DictionaryObject);
  return kNoErr;
}

// The null argument makes a copy that belongs to no document, whatever the source belonged to. The
// `host::` picks the model's function over this one of the same name. The temporary that owns the
// copy lasts until the end of the statement, so HandOut has taken its own count before that one is
// dropped.
AIErr CopyDictionary(AIDictionaryRef source, AIDictionaryRef* copy) {
  if (AIErr err = Fault(kDictionary, "CopyDictionary")) return err;
  auto* const sourceObject = Live(source);
  if (sourceObject == nullptr) return kInvalidHandleErr;
  if (copy == nullptr) return kBadParameterErr;
  *copy = HandOut(host::CopyDictionary(*sourceObject, nullptr).get());
  return kNoErr;
}

AIErr Release(AIDictionaryRef dictionary) {
  if (AIErr err = Fault(kDictionary, "Release")) return err;
  auto* const dictionaryObject = Live(dictionary);
  if (dictionaryObject == nullptr) return kInvalidHandleErr;
  // GiveBack can refuse even though the handle is live; that is told apart from a dead handle by
  // kBadParameterErr.
  return DictionaryObject::GiveBack(dictionaryObject, "dictionary") ? kNoErr : kBadParameterErr;
}

// InternKey returns a reference to the shared string, and its address becomes the key. Equal texts
// therefore give equal keys, and KeyText can recognise them later.
AIErr Key(const char* text, AIDictKey* key) {
  if (AIErr err = Fault(kDictionary, "Key")) return err;
  if (text == nullptr || key == nullptr) return kBadParameterErr;
  *key = reinterpret_cast<AIDictKey>(&InternKey(text));
  return kNoErr;
}

// The text handed out is the interned string's own buffer, so the caller must not free or change
// it.
AIErr GetKeyText(AIDictKey key, const char** text) {
  if (AIErr err = Fault(kDictionary, "GetKeyText")) return err;
  const std::string* found = KeyText(key);
  if (found == nullptr || text == nullptr) return kBadParameterErr;
  *text = found->c_str();
  return kNoErr;
}

AIErr IsKnown(AIDictionaryRef dictionary, AIDictKey key, bool* known) {
  if (AIErr err = Fault(kDictionary, "IsKnown")) return err;
  const Value* value;
  AIErr err = Lookup(dictionary, key, &value);
  // A missing key is an answer here, not a failure, so kNotFoundErr is let through and becomes
  // false; a bad dictionary or key is still an error.
  if (err != kNoErr && err != kNotFoundErr) return err;
  if (known == nullptr) return kBadParameterErr;
  *known = err == kNoErr;
  return kNoErr;
}

AIErr Count(AIDictionaryRef dictionary, int32_t* count) {
  if (AIErr err = Fault(kDictionary, "Count")) return err;
  auto* const dictionaryObject = Live(dictionary);
  if (dictionaryObject == nullptr) return kInvalidHandleErr;
  if (count == nullptr) return kBadParameterErr;
  *count = static_cast<int32_t>(dictionaryObject->entries.size());
  return kNoErr;
}

AIErr DeleteEntry(AIDictionaryRef dictionary, AIDictKey key) {
  if (AIErr err = Fault(kDictionary, "DeleteEntry")) return err;
  const Value* value;
  if (AIErr err = Lookup(dictionary, key, &value)) return err;
  // An empty optional tells SetEntry to remove the entry. The lookup above has already proved the
  // handle and the key, so both can be dereferenced without another test.
  SetEntry(*ObjectOf(dictionary), *KeyText(key), std::nullopt);
  return kNoErr;
}

AIErr GetEntryType(AIDictionaryRef dictionary, AIDictKey key, int16_t* type) {
  if (AIErr err = Fault(kDictionary, "GetEntryType")) return err;
  const Value* value;
  if (AIErr err = Lookup(dictionary, key, &value)) return err;
  if (type == nullptr) return kBadParameterErr;
  *type = static_cast<int16_t>(TypeOf(*value));
  return kNoErr;
}

// Makes a new EntryObject from the stored value on each successful call and lends it to the
// caller, who has to give it back.
AIErr GetEntry(AIDictionaryRef dictionary, AIDictKey key, AIEntryRef* entry) {
  if (AIErr err = Fault(kDictionary, "GetEntry")) return err;
  const Value* value;
  if (AIErr err = Lookup(dictionary, key, &value)) return err;
  if (entry == nullptr) return kBadParameterErr;
  *entry = HandOut(new EntryObject(*value));
  return kNoErr;
}

// Stored art belongs to a document: only a document's dictionaries can hold it.
AIErr SetArtEntry(AIDictionaryRef dictionary, AIDictKey key, AIArtHandle art) {
  if (AIErr err = Fault(kDictionary, "SetArtEntry")) return err;
  DictionaryObject* live;
  const std::string* text;
  if (AIErr err = Target(dictionary, key, &live, &text)) return err;
  ArtObject* source = LiveArt(art);
  if (source == nullptr) return kInvalidHandleErr;
  if (live->document == nullptr) return kBadParameterErr;
  // The source art itself is wrapped for the check, so nothing is copied into the document when
  // the nesting is refused.
  if (AIErr err = CheckEntryNesting(*live, ArtCopy{source})) return err;
  // CopyArt needs a document to copy into, which is why the null test has to come earlier.
  SetEntry(*live, *text, ArtCopy{&CopyArt(*source, *live->document)});
  return kNoErr;
}

// Places a duplicate of the stored art in a document; the entry keeps its own copy, so it can be
// placed again.
AIErr PlaceArtEntry(AIDictionaryRef dictionary, AIDictKey key, int16_t paintOrder, AIArtHandle prep,
                    AIArtHandle* newArt) {
  if (AIErr err = Fault(kDictionary, "PlaceArtEntry")) return err;
  const Value* value;
  if (AIErr err = Lookup(dictionary, key, &value)) return err;
  const ArtCopy* stored = std::get_if<ArtCopy>(value);
  if (stored == nullptr) return kWrongEntryTypeErr;
  ArtObject* reference = LiveArt(prep);
  // A null `prep` is allowed and means no reference art, while a handle that is given but not live
  // is an error.
  if (prep != nullptr && reference == nullptr) return kInvalidHandleErr;
  // The reference art decides which document receives the duplicate. The current document is used
  // when there is no reference, so art stored in one document can be placed in another.
  DocumentObject* document = reference ? reference->document : CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  return DuplicateArt(*stored->art, *document, paintOrder, reference, HandleOut(newArt));
}

// Entries are matched to the suite struct by position. In the lambdas the parameter type picks the
// conversion and the string is the name the fault check sees, so both must fit the slot they fill.
const AIDictionarySuite kDictionarySuite = {
    CreateDictionary,
    CopyDictionary,
    Release,
    Key,
    GetKeyText,
    IsKnown,
    Count,
    DeleteEntry,
    GetEntryType,
    GetEntry,
    [](AIDictionaryRef d, AIDictKey k, AIEntryRef v) { return SetTyped("SetEntry", d, k, v); },
    [](AIDictionaryRef d, AIDictKey k, int32_t* v) { return GetTyped("GetIntegerEntry", d, k, v); },
    [](AIDictionaryRef d, AIDictKey k, int32_t v) { return SetTyped("SetIntegerEntry", d, k, v); },
    [](AIDictionaryRef d, AIDictKey k, bool* v) { return GetTyped("GetBooleanEntry", d, k, v); },
    [](AIDictionaryRef d, AIDictKey k, bool v) { return SetTyped("SetBooleanEntry", d, k, v); },
    [](AIDictionaryRef d, AIDictKey k, double* v) { return GetTyped("GetRealEntry", d, k, v); },
    [](AIDictionaryRef d, AIDictKey k, double v) { return SetTyped("SetRealEntry", d, k, v); },
    [](AIDictionaryRef d, AIDictKey k, const char** v) { return GetTyped("GetStringEntry", d, k, v); },
    [](AIDictionaryRef d, AIDictKey k, const char* v) { return SetTyped("SetStringEntry", d, k, v); },
    [](AIDictionaryRef d, AIDictKey k, ai::UnicodeString* v) { return GetTyped("GetUnicodeStringEntry", d, k, v); },
    [](AIDictionaryRef d, AIDictKey k, const ai::UnicodeString* v) {
      return SetTyped("SetUnicodeStringEntry", d, k, v);
    },
    [](AIDictionaryRef d, AIDictKey k, AIDictionaryRef* v) { return GetTyped("GetDictEntry", d, k, v); },
    [](AIDictionaryRef d, AIDictKey k, AIDictionaryRef v) { return SetTyped("SetDictEntry", d, k, v); },
    [](AIDictionaryRef d, AIDictKey k, AIArrayRef* v) { return GetTyped("GetArrayEntry", d, k, v); },
    [](AIDictionaryRef d, AIDictKey k, AIArrayRef v) { return SetTyped("SetArrayEntry", d, k, v); },
    SetArtEntry,
    PlaceArtEntry,
};

// ---- iterators

constexpr const char* kIterator = kAIDictionaryIteratorSuite.name;

// The iterator moved past keys deleted since it began; null when it is not live. `at` is its entry,
// the dictionary's end when it is at its end.
DictionaryIteratorObject* Settled(AIDictionaryIterator iterator, std::map<std::string, Value>::iterator* at = nullptr) {
  auto* const iteratorObject = Live(iterator);
  if (iteratorObject == nullptr) return nullptr;
  // While the layout holds, `index` and `at` move in step and no lookup is needed.
  if (iteratorObject->LayoutHolds()) {
    if (at != nullptr) *at = iteratorObject->at;
    return iteratorObject;
  }
  auto& entries = iteratorObject->dictionary->entries;
  // Starting from the end covers a walk whose index is already past its last key: the loop does
  // not run and `at` is the dictionary's end.
  auto found = entries.end();
  // The index itself is moved and stays moved. With keys a, b, c and the walk at b, deleting b
  // leaves it at c, and adding b again does not bring it back. A key added after the start is not
  // in `keys` and is not visited.
  for (; iteratorObject->index < iteratorObject->keys.size(); ++iteratorObject->index) {
    found = entries.find(iteratorObject->keys[iteratorObject->index]);
    if (found != entries.end()) break;
  }
  if (at != nullptr) *at = found;
  return iteratorObject;
}

AIErr NewIterator(AIDictionaryRef dictionary, AIDictionaryIterator* iterator) {
  if (AIErr err = Fault(kIterator, "NewIterator")) return err;
  auto* const dictionaryObject = Live(dictionary);
  if (dictionaryObject == nullptr) return kInvalidHandleErr;
  if (iterator == nullptr) return kBadParameterErr;
  auto made = new DictionaryIteratorObject;
  made->dictionary = Ref(dictionaryObject);
  made->keys.reserve(dictionaryObject->entries.size());
  for (const auto& [key, value] : dictionaryObject->entries) made->keys.push_back(key);
  // The counter and the first entry are taken together with the keys, with no change to the
  // dictionary between them; the direct walk depends on the three agreeing.
  made->layoutAtStart = dictionaryObject->layoutChanges;
  // A map is walked in key order, so begin() is the entry of keys[0]. For an empty dictionary it
  // is the end, and `keys` is empty as well.
  made->at = dictionaryObject->entries.begin();
  *iterator = HandOut(made);
  return kNoErr;
}

// Reads the entry the iterator stands at.
template <typename Out, typename Read>
AIErr AtIterator(const char* function, AIDictionaryIterator iterator, Out* out, Read read) {
  if (AIErr err = Fault(kIterator, function)) return err;
  std::map<std::string, Value>::iterator at;
  DictionaryIteratorObject* live = Settled(iterator, &at);
  if (live == nullptr) return kInvalidHandleErr;
  if (out == nullptr) return kBadParameterErr;
  // This test has to precede the read: at the end of the walk `at` is the map's end and can't be
  // dereferenced.
  if (live->index >= live->keys.size()) return kNotFoundErr;
  *out = read(at->first, at->second);
  return kNoErr;
}

const AIDictionaryIteratorSuite kIteratorSuite = {
    NewIterator,
    [](AIDictionaryIterator iterator) -> AIErr {
      if (AIErr err = Fault(kIterator, "DisposeIterator")) return err;
      auto* const iteratorObject = Live(iterator);
      if (iteratorObject == nullptr) return kInvalidHandleErr;
      return DictionaryIteratorObject::GiveBack(iteratorObject, "dictionary iterator") ? kNoErr : kBadParameterErr;
    },
    [](AIDictionaryIterator iterator, bool* atEnd) -> AIErr {
      if (AIErr err = Fault(kIterator, "AtEnd")) return err;
      // Settling first makes the answer allow for deletions: with keys a and b and the walk at b,
      // deleting b makes this true.
      DictionaryIteratorObject* live = Settled(iterator);
      if (live == nullptr) return kInvalidHandleErr;
      if (atEnd == nullptr) return kBadParameterErr;
      *atEnd = live->index >= live->keys.size();
      return kNoErr;
    },
    [](AIDictionaryIterator iterator) -> AIErr {
      if (AIErr err = Fault(kIterator, "Next")) return err;
      DictionaryIteratorObject* live = Settled(iterator);
      if (live == nullptr) return kInvalidHandleErr;
      // Stepping at the end does nothing and is no error, so the index does not grow past the
      // number of keys.
      if (live->index >= live->keys.size()) return kNoErr;
      ++live->index;
      // Once the layout has changed `at` may point to an erased entry, so only the index moves and
      // the next Settled call finds the entry by its key.
      if (live->LayoutHolds()) ++live->at;
      return kNoErr;
    },
    [](AIDictionaryIterator iterator, AIDictKey* key) {
      // Interning the stored text gives the same key that Key gives for it, so the result works
      // with the dictionary suite.
      return AtIterator("GetKey", iterator, key,
                        [](const std::string& k, const Value&) { return reinterpret_cast<AIDictKey>(&InternKey(k)); });
    },
    [](AIDictionaryIterator iterator, AIEntryRef* entry) {
      return AtIterator("GetEntry", iterator, entry,
                        [](const std::string&, const Value& v) { return HandOut(new EntryObject(v)); });
    },
};

}  // namespace

// The registry is given the addresses of the tables, which are namespace constants and so last as
// long as the program.
void RegisterDictionarySuites(SuiteRegistry& registry) {
  registry.Register(kAIDictionarySuite, &kDictionarySuite);
  registry.Register(kAIDictionaryIteratorSuite, &kIteratorSuite);
}

}  // namespace host
