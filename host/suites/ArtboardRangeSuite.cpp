// "AI Artboard Range Suite": artboard ranges read from their text. A range is a list of indices
// fixed when it is made; it does not follow later changes of the artboards, CheckRange tells.
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "AIArtboardRange.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "model/Counted.h"
#include "model/Handles.h"
#include "runtime/SuiteRegistry.h"

struct ArtboardRangeObject : AIArtboardRangeOpaque, host::Counted<ArtboardRangeObject> {
  // A plain pointer, not a counted reference, so it may outlast the document; CheckRange puts it
  // through LiveDocument before reading anything from it.
  DocumentObject* document = nullptr;
  // 0-based, in the order of the text, with repeats kept: "2,1-2" gives 1, 0, 1.
  std::vector<int32_t> indices;
};

template <>
struct host::HandleTraits<AIArtboardRangeOpaque> {
  using Object = ArtboardRangeObject;
};

struct ArtboardRangeIteratorObject : AIArtboardRangeIteratorOpaque, host::Counted<ArtboardRangeIteratorObject> {
  // A counted reference, so NextIndex reaches the list through it and needs no range handle from
  // the caller.
  host::Ref<ArtboardRangeObject> range;
  // Position in the range's list of the index to hand out next; it stops at the list's size, which
  // means the end.
  size_t next = 0;
};

template <>
struct host::HandleTraits<AIArtboardRangeIteratorOpaque> {
  using Object = ArtboardRangeIteratorObject;
};

namespace host {
namespace {

constexpr const char* kArtboardRangeSuiteName = kAIArtboardRangeSuite.name;

// Artboard numbers from 1, both ends included.
struct Span {
  int32_t first;
  int32_t last;
};

std::optional<int32_t> ReadNumber(std::string_view text) {
  int32_t number = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, number);
  // from_chars stops at the first character it can't use, so "3x" and "3 " are caught by stop !=
  // end, and a number too large for int32_t by the error. It takes no leading space or plus sign.
  // Leading zeros pass: "007" is 7.
  if (text.empty() || text.front() == '-' || error != std::errc() || stop != end || number < 1) return std::nullopt;
  return number;
}

std::optional<Span> ReadSpan(std::string_view item) {
  // Only the first dash splits. "1-2-3" leaves "2-3" as the last number, which ReadNumber refuses;
  // "-3" and "3-" each leave an empty side, refused as well.
  const size_t dash = item.find('-');
  if (dash == std::string_view::npos) {
    std::optional<int32_t> number = ReadNumber(item);
    if (!number) return std::nullopt;
    // A single number is a span of one artboard, so IndicesOf needs no second case: "4" becomes 4
    // to 4.
    return Span{*number, *number};
  }
  std::optional<int32_t> first = ReadNumber(item.substr(0, dash));
  std::optional<int32_t> last = ReadNumber(item.substr(dash + 1));
  if (!first || !last || *first > *last) return std::nullopt;
  return Span{*first, *last};
}

// The spans of the text in its order; no span for the empty text (every artboard); nullopt for
// text outside the syntax.
std::optional<std::vector<Span>> ReadRangeText(const std::string& text) {
  std::vector<Span> spans;
  // This has to come before the loop, which would read the empty text as one empty item and refuse
  // it.
  if (text.empty()) return spans;
  std::string_view rest = text;
  while (true) {
    const size_t comma = rest.find(',');
    // Without a comma the count is npos and substr takes all that is left. After a trailing comma,
    // as in "1,", the next turn reads an empty item and refuses the text.
    std::optional<Span> span = ReadSpan(rest.substr(0, comma));
    if (!span) return std::nullopt;
    spans.push_back(*span);
    if (comma == std::string_view::npos) return spans;
    rest.remove_prefix(comma + 1);
  }
}

// The 0-based indices of the spans over `count` artboards; nullopt when a span goes beyond them.
std::optional<std::vector<int32_t>> IndicesOf(const std::vector<Span>& spans, int32_t count) {
  std::vector<int32_t> indices;
  // With no artboards this gives an empty list, which still counts as success.
  if (spans.empty()) {
    for (int32_t index = 0; index < count; ++index) indices.push_back(index);
    return indices;
  }
  for (const Span& span : spans) {
    // Testing the last number is enough, since ReadSpan ensures 1 <= first <= last. It also stops
    // a span such as "1-2000000000" before the list grows.
    if (span.last > count) return std::nullopt;
    // Over three artboards "2-3,1" gives 1, 2, 0: neither sorted nor merged.
    for (int32_t number = span.first; number <= span.last; ++number) indices.push_back(number - 1);
  }
  return indices;
}

// Checks the syntax alone, as it has no document to count in: "1-99" passes here, yet CreateRange
// refuses it for a document of three artboards.
AIErr ValidateRangeText(const ai::UnicodeString* text) {
  if (AIErr err = Fault(kArtboardRangeSuiteName, "ValidateRangeText")) return err;
  if (text == nullptr || !ReadRangeText(text->as_UTF8())) return kBadParameterErr;
  return kNoErr;
}

AIErr CreateRange(AIDocumentHandle document, const ai::UnicodeString* text, AIArtboardRangeHandle* range) {
  if (AIErr err = Fault(kArtboardRangeSuiteName, "CreateRange")) return err;
  // A null handle means the current document, so the error below depends on which of the two was
  // asked for.
  DocumentObject* owner = document ? LiveDocument(document) : CurrentDocument();
  if (owner == nullptr) return document ? kInvalidHandleErr : kNoDocumentErr;
  if (text == nullptr || range == nullptr) return kBadParameterErr;
  std::optional<std::vector<Span>> spans = ReadRangeText(text->as_UTF8());
  if (!spans) return kBadParameterErr;
  std::optional<std::vector<int32_t>> indices = IndicesOf(*spans, static_cast<int32_t>(owner->artboards.size()));
  if (!indices) return kBadParameterErr;
  // Made only after the checks above have passed, so none of those error returns has an object to
  // release, and *range keeps its old value on each of them.
  auto made = new ArtboardRangeObject;
  made->document = owner;
  made->indices = std::move(*indices);
  *range = HandOut(made);
  return kNoErr;
}

// Runs the function on a live range.
template <typename Act>
AIErr WithRange(const char* function, AIArtboardRangeHandle range, Act act) {
  // A non-zero answer from Fault ends the call before the handle is looked at; the callers'
  // lambdas hold only what follows both checks.
  if (AIErr err = Fault(kArtboardRangeSuiteName, function)) return err;
  ArtboardRangeObject* live = Live(range);
  if (live == nullptr) return kInvalidHandleErr;
  return act(*live);
}

AIErr DisposeRange(AIArtboardRangeHandle range) {
  return WithRange("DisposeRange", range, [](ArtboardRangeObject& live) {
    // The handle was found live just before, so a refusal by GiveBack is reported as a bad
    // parameter and not as an invalid handle.
    return ArtboardRangeObject::GiveBack(&live, "artboard range") ? kNoErr : kBadParameterErr;
  });
}

AIErr CheckRange(AIArtboardRangeHandle range) {
  return WithRange("CheckRange", range, [](ArtboardRangeObject& live) {
    // The document may have closed since CreateRange, so it is looked up anew on each call.
    DocumentObject* document = LiveDocument(live.document);
    if (document == nullptr) return kNoDocumentErr;
    // Only indices past the end fail. The range "3" holds index 2, which fails once two artboards
    // are left; added artboards change nothing, and an empty list passes.
    for (int32_t index : live.indices)
      if (size_t(index) >= document->artboards.size()) return kBadParameterErr;
    return kNoErr;
  });
}

AIErr GetCount(AIArtboardRangeHandle range, int32_t* count) {
  return WithRange("GetCount", range, [&](ArtboardRangeObject& live) {
    // The count is of list entries, repeats included: "1,1-2" counts 3.
    if (count == nullptr) return kBadParameterErr;
    *count = static_cast<int32_t>(live.indices.size());
    return kNoErr;
  });
}

AIErr NewIterator(AIArtboardRangeHandle range, AIArtboardRangeIterator* iterator) {
  return WithRange("NewIterator", range, [&](ArtboardRangeObject& live) {
    if (iterator == nullptr) return kBadParameterErr;
    auto made = new ArtboardRangeIteratorObject;
    // The position starts at 0 and belongs to the iterator, so several iterators can walk one
    // range independently.
    made->range = Ref(&live);
    *iterator = HandOut(made);
    return kNoErr;
  });
}

// Repeats the checks of WithRange because that helper takes range handles only.
AIErr DisposeIterator(AIArtboardRangeIterator iterator) {
  if (AIErr err = Fault(kArtboardRangeSuiteName, "DisposeIterator")) return err;
  ArtboardRangeIteratorObject* live = Live(iterator);
  if (live == nullptr) return kInvalidHandleErr;
  return ArtboardRangeIteratorObject::GiveBack(live, "artboard range iterator") ? kNoErr : kBadParameterErr;
}

AIErr NextIndex(AIArtboardRangeIterator iterator, int32_t* index) {
  if (AIErr err = Fault(kArtboardRangeSuiteName, "NextIndex")) return err;
  ArtboardRangeIteratorObject* live = Live(iterator);
  if (live == nullptr) return kInvalidHandleErr;
  if (index == nullptr) return kBadParameterErr;
  const std::vector<int32_t>& indices = live->range->indices;
  // The end is told by an error code, with *index left alone. The position doesn't move, so
  // further calls give the same answer.
  if (live->next >= indices.size()) return kArtboardRangeEndErr;
  *index = indices[live->next++];
  return kNoErr;
}

// Filled by position, so the order must match the members of AIArtboardRangeSuite.
const AIArtboardRangeSuite kArtboardRangeSuite = {
    ValidateRangeText, CreateRange, DisposeRange, CheckRange, GetCount, NewIterator, DisposeIterator, NextIndex,
};

}  // namespace

void RegisterArtboardRangeSuites(SuiteRegistry& registry) {
  registry.Register(kAIArtboardRangeSuite, &kArtboardRangeSuite);
}

}  // namespace host
