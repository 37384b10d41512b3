// The text engine's "ATE TextRunsIterator Suite": the runs of a text range, as the story keeps its
// characters' features (model/text/StoryCharacters.h).
#include "ATETextRuns.h"
#include "HostSuites.h"
#include "TextHandles.h"
#include "model/text/StoryCharacters.h"

namespace host {
namespace {

// Splits a text range into the runs that CharRunSpans finds between its start and end, and hands
// out a new range for a chosen run. CountRuns and GetRun each compute the spans again and keep
// nothing between calls, so an index stays meaningful only while the range and the story's runs
// are unchanged.
constexpr const char* kRunsSuite = kATETextRunsIteratorSuite.name;

AIErr CountRuns(ATE::TextRangeRef range, int32_t* count) {
  if (AIErr err = Fault(kRunsSuite, "CountRuns")) return err;
  TextRangeObject* live = Live(range);
  if (live == nullptr) return kInvalidHandleErr;
  if (count == nullptr) return kBadParameterErr;
  *count = static_cast<int32_t>(CharRunSpans(*live->story, live->start, live->end).size());
  return kNoErr;
}

AIErr GetRun(ATE::TextRangeRef range, int32_t index, ATE::TextRangeRef* run) {
  if (AIErr err = Fault(kRunsSuite, "GetRun")) return err;
  TextRangeObject* live = Live(range);
  if (live == nullptr) return kInvalidHandleErr;
  const std::vector<std::pair<int32_t, int32_t>> spans = CharRunSpans(*live->story, live->start, live->end);
  // Valid indexes run from 0 to one below the count: with three spans, 2 is the last accepted. The
  // sign is tested before the cast to size_t, which would turn -1 into a huge number.
  if (run == nullptr || index < 0 || size_t(index) >= spans.size()) return kBadParameterErr;
  *run = HandOutRange(*live->story, spans[size_t(index)].first, spans[size_t(index)].second);
  return kNoErr;
}

const ATETextRunsSuite kTextRuns = {CountRuns, GetRun};

}  // namespace

void RegisterTextRunsSuites(SuiteRegistry& registry) { registry.Register(kATETextRunsIteratorSuite, &kTextRuns); }

}  // namespace host
