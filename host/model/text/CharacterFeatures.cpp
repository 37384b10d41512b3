/*
 * Combines sets of character features and keeps a story's runs in step with its text. Range edits
 * split the runs at both ends, so that whole runs can be changed or erased, and then merge
 * neighbours that became alike. Runs store no start of their own, so positions are found by adding
 * up lengths from the front.
 */
#include "CharacterFeatures.h"

#include <algorithm>

#include "FeatureSets.h"

namespace host {

namespace {

constexpr auto kEveryCharFeature = [](auto visit) { ForEachCharFeature(visit); };

}  // namespace

CharFeatures Overlay(const CharFeatures& under, const CharFeatures& over) {
  return OverlayFeatures(under, over, kEveryCharFeature);
}

CharFeatures Common(const CharFeatures& a, const CharFeatures& b) { return CommonFeatures(a, b, kEveryCharFeature); }

const CharRun* RunAt(const CharRuns& runs, int32_t position) {
  int32_t start = 0;
  for (const CharRun& run : runs) {
    if (position < start + run.length) return &run;
    start += run.length;
  }
  return runs.empty() ? nullptr : &runs.back();
}

size_t SplitRunsAt(CharRuns& runs, int32_t position) {
  int32_t start = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    if (position <= start) return i;
    const int32_t end = start + runs[i].length;
    if (position < end) {
      // With runs of 5 and 3, position 7 falls in the second: it is cut to 2, a tail of 1 follows
      // it, and the answer is index 2.
      CharRun tail = runs[i];
      tail.length = end - position;
      runs[i].length = position - start;
      runs.insert(runs.begin() + std::ptrdiff_t(i) + 1, std::move(tail));
      return i + 1;
    }
    start = end;
  }
  return runs.size();
}

void MergeRuns(CharRuns& runs) {
  CharRuns merged;
  for (CharRun& run : runs) {
    if (run.length <= 0) continue;
    if (!merged.empty() && merged.back().features == run.features && merged.back().style == run.style) {
      merged.back().length += run.length;
    } else {
      merged.push_back(std::move(run));
    }
  }
  runs = std::move(merged);
}

void InsertIntoRuns(CharRuns& runs, int32_t position, int32_t count) {
  if (count <= 0) return;
  if (runs.empty()) {
    runs.push_back({count, {}, {}});
    return;
  }
  int32_t start = 0;
  for (CharRun& run : runs) {
    // The test includes the run's end, so with runs of 5 and 3 an insertion at 5 lengthens the
    // first.
    if (position <= start + run.length) {
      run.length += count;
      return;
    }
    start += run.length;
  }
  runs.back().length += count;
}

void RemoveFromRuns(CharRuns& runs, int32_t start, int32_t end) {
  if (end <= start) return;
  const size_t first = SplitRunsAt(runs, start);
  // Splitting at the start first keeps both indices valid, as a split at the later end adds no run
  // before `first`.
  const size_t last = SplitRunsAt(runs, end);
  runs.erase(runs.begin() + std::ptrdiff_t(first), runs.begin() + std::ptrdiff_t(last));
  MergeRuns(runs);
}

CharRuns PlainRuns(int32_t length) {
  if (length <= 0) return {};
  return {CharRun{length, {}, {}}};
}

}  // namespace host
