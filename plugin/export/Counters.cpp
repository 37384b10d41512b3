/*
 * Keeps a list of named counters and changes them by position, by trigger or by a JSON request.
 * Requests and triggers are first resolved to positions in the list, and the counting, resetting
 * and removing then work on those positions. Names and triggers are normalised on their way in, so
 * a lookup only has to normalise the value it searches for. Increments are worked out on a copy of
 * the list and edits on a copy of the counter, so a number out of range leaves the stored values
 * alone.
 */
#include "Counters.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/BadInput.h"
#include "base/JsonReaders.h"
#include "base/TextHelpers.h"
#include "base/TextWidth.h"

using nlohmann::json;

namespace {

struct BuiltinCounter {
  const char* name;
  const char* incrementTrigger;
  const char* resetTrigger;
};

// The constructor copies these texts as they are, so they must already be in normalised form or no
// lookup would match them. Two rows may share one trigger and differ in the other: "file" counts
// on both row_file and running_file, but a reset for "export" sets only row_file back.
constexpr std::array<BuiltinCounter, 7> kBuiltinCounters{{
    {"artboard", "artboard", "export"},
    {"file", "file", "manual"},
    {"row_file", "file", "export"},
    {"running_file", "file", "manual"},
    {"template_file", "template_file", "manual"},
    {"job", "job", "export"},
    {"export", "export", "manual"},
}};

// The count `step` on; one beyond the 32-bit range, which a count can't hold, is refused.
std::int32_t CountedOn(std::int32_t count, std::int32_t step) {
  // Added in 64 bits because a signed 32-bit overflow is undefined: 2147483647 and 1 give
  // 2147483648 here, which the check below can see and refuse before the narrowing.
  const std::int64_t next = std::int64_t{count} + step;
  if (next < std::numeric_limits<std::int32_t>::min() || next > std::numeric_limits<std::int32_t>::max())
    throw IntegerOutOfRange();
  return static_cast<std::int32_t>(next);
}

void ReadTrigger(const json& values, const char* key, std::string& trigger) {
  std::string text;
  if (SafeReadFromJSON(values, key, text)) trigger = NormalizeCounterName(std::move(text));
}

// The counter an edit names: "counter" when it is non-empty text, else "name".
std::string ReadTargetName(const json& request) {
  std::string name;
  if (SafeReadFromJSON(request, "counter", name) && !name.empty()) return name;
  // Reached when "counter" is missing, not text or empty. If "name" gives nothing either, the
  // result is empty, and Add and AddEdit store no counter under an empty name.
  SafeReadFromJSON(request, "name", name);
  return name;
}

std::string ReadNormalizedName(const json& request, const char* key) {
  std::string name;
  SafeReadFromJSON(request, key, name);
  return NormalizeCounterName(std::move(name));
}

// Positions come out in list order, without duplicates.
CounterPositions PositionsWhere(const std::vector<Counter>& list, const std::function<bool(const Counter&)>& chosen) {
  CounterPositions positions;
  for (std::uint64_t position = 0; position < list.size(); ++position) {
    if (chosen(list[position])) positions.push_back(position);
  }
  return positions;
}

void ForEachListed(std::vector<Counter>& list, const CounterPositions& positions,
                   const std::function<void(Counter&)>& action) {
  for (const std::uint64_t position : positions) {
    if (position < list.size()) action(list[position]);
  }
}

// Counts the listed counters on in a copy, so that a count that would leave the range changes no
// counter.
void StepListed(std::vector<Counter>& list, const CounterPositions& positions,
                const std::function<std::int32_t(const Counter&)>& step) {
  std::vector<Counter> counted = list;
  // The step is taken from the copy at each visit, so a position listed twice builds on its first
  // result: count 1 with incrementBy 5 and positions {0, 0} goes to 6, then 11.
  ForEachListed(counted, positions,
                [&step](Counter& counter) { counter.count = CountedOn(counter.count, step(counter)); });
  list = std::move(counted);
}

// The member pointer lets one body serve both trigger fields. Only the searched value is
// normalised here, as the stored ones were normalised when they were set.
CounterPositions FindByTrigger(const std::vector<Counter>& list, std::string Counter::*trigger,
                               const std::string& value) {
  const std::string normalized = NormalizeCounterName(value);
  return PositionsWhere(list, [&](const Counter& counter) { return counter.*trigger == normalized; });
}

CounterPositions FilterByTrigger(const std::vector<Counter>& list, std::string Counter::*trigger, const char* key,
                                 const CounterPositions& positions, const json& request) {
  std::string wanted;
  // Emptiness is tested before normalising. A text such as "-" passes this test, becomes empty
  // below and then keeps only counters whose trigger is empty.
  if (!SafeReadFromJSON(request, key, wanted) || wanted.empty()) return positions;
  wanted = NormalizeCounterName(std::move(wanted));
  CounterPositions kept;
  std::ranges::copy_if(positions, std::back_inserter(kept), [&](std::uint64_t position) {
    // The bounds test must come before the index. Positions outside the list are dropped here,
    // while the early return above hands them back untouched.
    return position < list.size() && list[position].*trigger == wanted;
  });
  return kept;
}

}  // namespace

std::string NormalizeCounterName(std::string name) {
  std::string normalized;
  // For example " My--File " is lower-cased, becomes "_my_file_" as its runs shrink, and ends as
  // "my_file". Since runs are already one character long, dropping a single "_" at each end is
  // enough.
  for (const char byte : ToLower(std::move(name))) {
    const char mapped = byte == '-' || byte == ' ' ? '_' : byte;
    if (mapped == '_' && !normalized.empty() && normalized.back() == '_') continue;
    normalized += mapped;
  }
  if (!normalized.empty() && normalized.front() == '_') normalized.erase(0, 1);
  // Tested again because a text that was only "_" is empty after the erase above.
  if (!normalized.empty() && normalized.back() == '_') normalized.pop_back();
  return normalized;
}

// Read into a copy: a number the reader refuses leaves the counter as it was.
void Counter::AddToCounter(const json& values) {
  Counter read = *this;
  SafeReadFromJSON(values, "start", read.start);
  SafeReadFromJSON(values, "incrementBy", read.incrementBy);
  SafeReadFromJSON(values, "count", read.count);
  SafeReadFromJSON(values, "padding", read.padding);
  // Triggers are normalised as they are stored; the trigger searches compare against the stored
  // text directly and rely on this.
  ReadTrigger(values, "incrementTrigger", read.incrementTrigger);
  ReadTrigger(values, "resetTrigger", read.resetTrigger);
  SafeReadFromJSON(values, "standard", read.standard);
  SafeReadFromJSON(values, "builtin", read.builtin);
  SafeReadFromJSON(values, "erasable", read.erasable);
  *this = std::move(read);
}

json Counter::WriteJson() const {
  return {{"name", name},
          {"start", start},
          {"incrementBy", incrementBy},
          {"count", count},
          {"incrementTrigger", incrementTrigger},
          {"resetTrigger", resetTrigger},
          {"padding", padding},
          {"standard", standard},
          {"builtin", builtin},
          {"erasable", erasable}};
}

std::string Counter::Pad(std::int32_t plus) const {
  // Count 7 with plus 5 and padding 4 gives "0012". Text already as long as the width is returned
  // whole, not cut.
  std::string digits = std::to_string(std::int64_t{count} + plus);
  // The padding comes from a request and may be negative; cast straight to an unsigned size it
  // would be an enormous width, so it goes through BoundedWidth first.
  const std::size_t width = static_cast<std::size_t>(BoundedWidth(padding));
  if (digits.size() >= width) return digits;
  return std::string(width - digits.size(), '0') + digits;
}

Counters::Counters() {
  for (const BuiltinCounter& builtin : kBuiltinCounters) {
    Counter counter;
    counter.name = builtin.name;
    counter.incrementTrigger = builtin.incrementTrigger;
    counter.resetTrigger = builtin.resetTrigger;
    // Either flag alone keeps Remove from erasing the counter. Start, step, count and padding stay
    // at the defaults of the struct.
    counter.builtin = true;
    counter.erasable = false;
    list_.push_back(std::move(counter));
  }
}

std::size_t Counters::Size() const { return list_.size(); }

// A position outside the list throws std::out_of_range here, unlike the operations on positions,
// which skip it.
const Counter& Counters::At(std::uint64_t position) const { return list_.at(position); }

// Don't hold this reference across a change: an Increment replaces the whole vector with its
// counted copy, which ends references even though the positions stay right.
Counter& Counters::At(std::uint64_t position) { return list_.at(position); }

std::int64_t Counters::Find(const std::string& name) const {
  const std::string normalized = NormalizeCounterName(name);
  const auto found = std::ranges::find(list_, normalized, &Counter::name);
  return found == list_.end() ? -1 : found - list_.begin();
}

CounterPositions Counters::FindByIncrementTrigger(const std::string& trigger) const {
  return FindByTrigger(list_, &Counter::incrementTrigger, trigger);
}

CounterPositions Counters::FindByResetTrigger(const std::string& trigger) const {
  return FindByTrigger(list_, &Counter::resetTrigger, trigger);
}

CounterPositions Counters::GetAllCounters() const {
  return PositionsWhere(list_, [](const Counter&) { return true; });
}

CounterPositions Counters::GetNonBuiltinCounters() const {
  return PositionsWhere(list_, [](const Counter& counter) { return !counter.builtin; });
}

// The names are gathered in a set and the list is then scanned once, so the result is in list
// order and a name given twice chooses its counter once. Names that match no counter choose
// nothing, even with allIfNone true, because that flag only applies when no name was given.
CounterPositions Counters::JsonToCountersVector(const json& request, bool allIfNone) const {
  bool all = false;
  if (SafeReadFromJSON(request, "all", all) && all) return GetAllCounters();
  std::set<std::string> names;
  const json* listed = ExistsInJSON(request, "counters") ? &request.at("counters") : nullptr;
  if (listed != nullptr && listed->is_array()) {
    for (const json& element : *listed) {
      // A non-text element throws before any position has been returned, so a caller that changes
      // counters hasn't begun yet.
      names.insert(NormalizeCounterName(element.get<std::string>()));
    }
  }
  if (names.empty()) return allIfNone ? GetAllCounters() : CounterPositions{};
  return PositionsWhere(list_, [&](const Counter& counter) { return names.contains(counter.name); });
}

CounterPositions Counters::FilterByIncrementTrigger(const CounterPositions& positions, const json& request) const {
  return FilterByTrigger(list_, &Counter::incrementTrigger, "incrementTrigger", positions, request);
}

CounterPositions Counters::FilterByResetTrigger(const CounterPositions& positions, const json& request) const {
  return FilterByTrigger(list_, &Counter::resetTrigger, "resetTrigger", positions, request);
}

void Counters::Increment(const CounterPositions& positions) {
  StepListed(list_, positions, [](const Counter& counter) { return counter.incrementBy; });
}

void Counters::Increment(const CounterPositions& positions, std::int32_t step) {
  StepListed(list_, positions, [step](const Counter&) { return step; });
}

void Counters::Increment(const std::string& trigger) { Increment(FindByIncrementTrigger(trigger)); }

// A request that names no counters counts nothing on, as allIfNone is false.
void Counters::Increment(const json& request) { Increment(JsonToCountersVector(request, false)); }

void Counters::Reset(const CounterPositions& positions) {
  ForEachListed(list_, positions, [](Counter& counter) { counter.count = counter.start; });
}

void Counters::Reset(const CounterPositions& positions, std::int32_t value) {
  ForEachListed(list_, positions, [value](Counter& counter) { counter.count = value; });
}

void Counters::Reset(const std::string& trigger) { Reset(FindByResetTrigger(trigger)); }

// The reset comes first, so a counter with the trigger in both fields ends one step past its
// start: start 1 and incrementBy 1 give 2. If the increment throws, the resets already made
// remain.
void Counters::ResetAndIncrement(const std::string& trigger) {
  Reset(trigger);
  Increment(trigger);
}

bool Counters::Add(const json& request) {
  const std::string name = ReadNormalizedName(request, "name");
  // An existing counter is refused rather than overwritten; changing it is left to Edit and
  // AddEdit.
  if (name.empty() || Find(name) >= 0) return false;
  Counter counter;
  counter.name = name;
  // Doesn't read "name", so the normalised name set above stands. It may throw, which is why the
  // counter joins the list only afterwards.
  counter.AddToCounter(request);
  list_.push_back(std::move(counter));
  return true;
}

bool Counters::Edit(const json& request) {
  // The request's name only finds the counter here; Edit can't rename it.
  const std::int64_t found = Find(ReadTargetName(request));
  if (found < 0) return false;
  list_[static_cast<std::size_t>(found)].AddToCounter(request);
  return true;
}

// A new name that another counter already bears is refused: Find would only ever reach the
// first of two counters of one name.
bool Counters::AddEdit(const json& request) {
  const std::int64_t found = Find(ReadTargetName(request));
  const std::string newName = ReadNormalizedName(request, "newName");
  if (!newName.empty()) {
    const std::int64_t holder = Find(newName);
    // The counter being edited may keep its own name: "newName" of "File" for the counter "file"
    // passes, as both positions are equal. When no counter was found, found is -1 and any holder
    // of the new name refuses the request.
    if (holder >= 0 && holder != found) return false;
  }
  if (found >= 0) {
    Counter& counter = list_[static_cast<std::size_t>(found)];
    // The fields go first because they may throw; the rename then hasn't happened and the counter
    // is wholly unchanged.
    counter.AddToCounter(request);
    if (!newName.empty()) counter.name = newName;
    return true;
  }
  // An unknown target makes a new counter, but only under "newName"; the name that was looked up
  // is not used for it.
  if (newName.empty()) return false;
  Counter counter;
  counter.AddToCounter(request);
  counter.name = newName;
  list_.push_back(std::move(counter));
  return true;
}

bool Counters::Remove(const json& request) {
  bool all = false;
  // The "all" case is handled here because JsonToCountersVector would choose the built-ins too.
  // Without "all" and without names nothing is chosen, so an empty request removes nothing.
  const CounterPositions positions =
      SafeReadFromJSON(request, "all", all) && all ? GetNonBuiltinCounters() : JsonToCountersVector(request, false);
  if (positions.empty()) return false;
  Remove(positions);
  return true;
}

void Counters::Remove(const CounterPositions& positions) {
  // Erasing moves later counters down, so the highest position goes first: with {1, 3} in rising
  // order, removing 1 would make 3 point at the former 4. The set also drops repeats, which would
  // otherwise erase the counter that moved into the gap.
  const std::set<std::uint64_t, std::greater<>> highestFirst(positions.begin(), positions.end());
  for (const std::uint64_t position : highestFirst) {
    if (position >= list_.size()) continue;
    const Counter& counter = list_[position];
    if (counter.builtin || !counter.erasable) continue;
    list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(position));
  }
}

// Counters that were added are lost, and positions and references taken earlier no longer hold.
void Counters::HardReset() { *this = Counters(); }
