// "AI Entry Suite" and "AI Array Suite". Storing a value in an array copies dictionaries,
// arrays and art into the array's document (Copy.h) and records the change.
#include "AIArray.h"
#include "AIEntry.h"
#include "EntryValues.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "model/Copy.h"
#include "model/Edit.h"
#include "model/Nesting.h"

namespace host {
namespace {

// ---- entries

constexpr const char* kEntry = kAIEntrySuite.name;

// One body for the calls that read an entry. The type of out selects the Read overload, and that
// overload alone decides which stored type is accepted. The handle is tested before out, so a dead
// entry with a null out answers kInvalidHandleErr.
template <typename Out>
AIErr To(const char* function, AIEntryRef entry, Out* out) {
  // An error from Fault ends the call before handles and pointers are looked at, so nothing has
  // been written when it is returned. The other calls keep the same order.
  if (AIErr err = Fault(kEntry, function)) return err;
  auto* const entryObject = Live(entry);
  if (entryObject == nullptr) return kInvalidHandleErr;
  if (out == nullptr) return kBadParameterErr;
  return Read(entryObject->value, out);
}

// One body for the calls that create an entry. A null or dead input and a null entry both answer
// kBadParameterErr, and the new object is made only after both tests, so a refused call creates no
// entry and leaves the caller's variable untouched.
template <typename In>
AIErr From(const char* function, In in, AIEntryRef* entry) {
  if (AIErr err = Fault(kEntry, function)) return err;
  std::optional<Value> value = Make(in);
  if (!value || entry == nullptr) return kBadParameterErr;
  *entry = HandOut(new EntryObject(std::move(*value)));
  return kNoErr;
}

// The members are filled by position, so the order here has to follow the declaration of
// AIEntrySuite. The strings are the names Fault is asked about and have to stay in step with the
// member they stand in.
const AIEntrySuite kEntrySuite = {
    [](AIEntryRef entry) -> AIErr {
      if (AIErr err = Fault(kEntry, "Release")) return err;
      auto* const entryObject = Live(entry);
      if (entryObject == nullptr) return kInvalidHandleErr;
      // A dead handle has already answered kInvalidHandleErr; kBadParameterErr here means the
      // entry is live but GiveBack refused it.
      return EntryObject::GiveBack(entryObject, "entry") ? kNoErr : kBadParameterErr;
    },
    [](AIEntryRef entry, int16_t* type) -> AIErr {
      if (AIErr err = Fault(kEntry, "GetType")) return err;
      auto* const entryObject = Live(entry);
      if (entryObject == nullptr) return kInvalidHandleErr;
      if (type == nullptr) return kBadParameterErr;
      *type = static_cast<int16_t>(TypeOf(entryObject->value));
      return kNoErr;
    },
    [](AIEntryRef e, int32_t* v) { return To("ToInteger", e, v); },
    [](int32_t v, AIEntryRef* e) { return From("FromInteger", v, e); },
    [](AIEntryRef e, bool* v) { return To("ToBoolean", e, v); },
    [](bool v, AIEntryRef* e) { return From("FromBoolean", v, e); },
    [](AIEntryRef e, double* v) { return To("ToReal", e, v); },
    [](double v, AIEntryRef* e) { return From("FromReal", v, e); },
    [](AIEntryRef e, const char** v) { return To("ToString", e, v); },
    [](const char* v, AIEntryRef* e) { return From("FromString", v, e); },
    [](AIEntryRef e, ai::UnicodeString* v) { return To("ToUnicodeString", e, v); },
    [](const ai::UnicodeString* v, AIEntryRef* e) { return From("FromUnicodeString", v, e); },
    [](AIEntryRef e, AIDictionaryRef* v) { return To("ToDict", e, v); },
    [](AIDictionaryRef v, AIEntryRef* e) { return From("FromDict", v, e); },
    [](AIEntryRef e, AIArrayRef* v) { return To("ToArray", e, v); },
    [](AIArrayRef v, AIEntryRef* e) { return From("FromArray", v, e); },
    [](AIEntryRef e, AIFillStyle* v) { return To("ToFillStyle", e, v); },
    [](const AIFillStyle* v, AIEntryRef* e) { return From("FromFillStyle", v, e); },
    [](AIEntryRef e, AIStrokeStyle* v) { return To("ToStrokeStyle", e, v); },
    [](const AIStrokeStyle* v, AIEntryRef* e) { return From("FromStrokeStyle", v, e); },
};

// ---- arrays

constexpr const char* kArray = kAIArraySuite.name;

// The live array and the item at the index, or the error to answer.
AIErr Item(AIArrayRef array, int32_t index, const Value** item) {
  auto* const arrayObject = Live(array);
  if (arrayObject == nullptr) return kInvalidHandleErr;
  // The negative test comes first because the cast would turn -1 into a huge size_t. With 3 items
  // the indexes 0 to 2 pass and 3 is refused. The pointer handed back reaches into the array's own
  // vector, so it has to be used before the items are replaced.
  if (index < 0 || size_t(index) >= arrayObject->items.size()) return kBadParameterErr;
  *item = &arrayObject->items[index];
  return kNoErr;
}

// One body for the typed getters of an array. A bad index and a null out give the same error,
// while an item of another type gives the one from Read. Text read as const char* points into the
// stored item and lasts no longer than that item.
template <typename Out>
AIErr GetItem(const char* function, AIArrayRef array, int32_t index, Out* out) {
  if (AIErr err = Fault(kArray, function)) return err;
  const Value* item;
  if (AIErr err = Item(array, index, &item)) return err;
  if (out == nullptr) return kBadParameterErr;
  return Read(*item, out);
}

// Puts a value at the index, replacing the item there or inserting before it.
template <typename In>
AIErr PutItem(const char* function, AIArrayRef array, int32_t index, In in, bool insert) {
  if (AIErr err = Fault(kArray, function)) return err;
  auto* const arrayObject = Live(array);
  if (arrayObject == nullptr) return kInvalidHandleErr;
  std::optional<Value> value = Make(in);
  // An insertion may also go behind the last item, so its limit is one higher: with 3 items, index
  // 3 is accepted for inserting and refused for replacing.
  size_t limit = arrayObject->items.size() + (insert ? 1 : 0);
  if (!value || index < 0 || size_t(index) >= limit) return kBadParameterErr;
  // Tested before anything is copied or set, so a refused value leaves the array as it was.
  if (AIErr err = CheckEntryNesting(*arrayObject, *value)) return err;
  // The change is made on a copy of the list and handed over whole by SetItems. Editing
  // arrayObject->items in place would go past the step that records the change.
  std::vector<Value> items = arrayObject->items;
  // The array's document is the target of the copy, not the current document, which may be another
  // one.
  Value copy = CopyValue(*value, arrayObject->document);
  if (insert) items.insert(items.begin() + index, std::move(copy));
  else items[index] = std::move(copy);
  SetItems(*arrayObject, std::move(items));
  return kNoErr;
}

// Appending is inserting at the index equal to the count: an array of 3 items gets the new one at
// index 3. PutItem does the checking, the copying and the recording.
template <typename In>
AIErr Append(const char* function, AIArrayRef array, In in) {
  const ArrayObject* live = Live(array);
  // A dead array gets the placeholder index 0 and no error here, so that PutItem can ask Fault
  // first and then answer kInvalidHandleErr itself.
  int32_t end = live ? static_cast<int32_t>(live->items.size()) : 0;
  return PutItem(function, array, end, in, true);
}

// Filled by position like the entry suite. SetEntry and InsertEntry have the same signature, so
// swapping them would still compile and would turn replacing into inserting.
const AIArraySuite kArraySuite = {
    [](AIArrayRef* array) -> AIErr {
      if (AIErr err = Fault(kArray, "CreateArray")) return err;
      if (array == nullptr) return kBadParameterErr;
      *array = HandOut(new ArrayObject);
      return kNoErr;
    },
    [](AIArrayRef array) -> AIErr {
      if (AIErr err = Fault(kArray, "Release")) return err;
      auto* const arrayObject = Live(array);
      if (arrayObject == nullptr) return kInvalidHandleErr;
      return ArrayObject::GiveBack(arrayObject, "array") ? kNoErr : kBadParameterErr;
    },
    [](AIArrayRef array, int32_t* count) -> AIErr {
      if (AIErr err = Fault(kArray, "Count")) return err;
      auto* const arrayObject = Live(array);
      if (arrayObject == nullptr) return kInvalidHandleErr;
      if (count == nullptr) return kBadParameterErr;
      *count = static_cast<int32_t>(arrayObject->items.size());
      return kNoErr;
    },
    [](AIArrayRef array, int32_t index, int16_t* type) -> AIErr {
      if (AIErr err = Fault(kArray, "GetEntryType")) return err;
      const Value* item;
      if (AIErr err = Item(array, index, &item)) return err;
      if (type == nullptr) return kBadParameterErr;
      *type = static_cast<int16_t>(TypeOf(*item));
      return kNoErr;
    },
    [](AIArrayRef array, int32_t index, AIEntryRef* entry) -> AIErr {
      if (AIErr err = Fault(kArray, "GetEntry")) return err;
      const Value* item;
      if (AIErr err = Item(array, index, &item)) return err;
      // The entry made below holds its own Value, so replacing the array's item later doesn't
      // change it. A dictionary or array is held by reference, though, so the entry and the item
      // then share one object.
      if (entry == nullptr) return kBadParameterErr;
      *entry = HandOut(new EntryObject(*item));
      return kNoErr;
    },
    [](AIArrayRef a, int32_t i, AIEntryRef e) { return PutItem("SetEntry", a, i, e, false); },
    [](AIArrayRef a, int32_t i, AIEntryRef e) { return PutItem("InsertEntry", a, i, e, true); },
    [](AIArrayRef array, int32_t index) -> AIErr {
      if (AIErr err = Fault(kArray, "DeleteEntry")) return err;
      const Value* item;
      if (AIErr err = Item(array, index, &item)) return err;
      // Item was called for its tests alone: once it has passed, the array is known to be live and
      // the index to be in range, so neither is tested again.
      ArrayObject& live = *ObjectOf(array);
      std::vector<Value> items = live.items;
      // Later items move down by one: deleting index 1 of 3 makes the item at 2 the item at 1. As
      // in PutItem, this happens on a copy that SetItems then puts in place.
      items.erase(items.begin() + index);
      SetItems(live, std::move(items));
      return kNoErr;
    },
    [](AIArrayRef a, int32_t i, int32_t* v) { return GetItem("GetIntegerEntry", a, i, v); },
    [](AIArrayRef a, int32_t v) { return Append("AppendIntegerEntry", a, v); },
    [](AIArrayRef a, int32_t i, bool* v) { return GetItem("GetBooleanEntry", a, i, v); },
    [](AIArrayRef a, bool v) { return Append("AppendBooleanEntry", a, v); },
    [](AIArrayRef a, int32_t i, double* v) { return GetItem("GetRealEntry", a, i, v); },
    [](AIArrayRef a, double v) { return Append("AppendRealEntry", a, v); },
    [](AIArrayRef a, int32_t i, const char** v) { return GetItem("GetStringEntry", a, i, v); },
    [](AIArrayRef a, const char* v) { return Append("AppendStringEntry", a, v); },
    [](AIArrayRef a, int32_t i, ai::UnicodeString* v) { return GetItem("GetUnicodeStringEntry", a, i, v); },
    [](AIArrayRef a, const ai::UnicodeString* v) { return Append("AppendUnicodeStringEntry", a, v); },
};

}  // namespace

// The registry is given the addresses of the tables, not copies made here; the tables are
// constants at namespace scope and exist until the program ends.
void RegisterEntrySuites(SuiteRegistry& registry) {
  registry.Register(kAIEntrySuite, &kEntrySuite);
  registry.Register(kAIArraySuite, &kArraySuite);
}

}  // namespace host
