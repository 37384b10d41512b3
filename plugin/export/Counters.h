// Named integer counters whose counts the export writes into file names. The plug-in object
// holds one Counters list; it starts with the seven built-ins and is never saved.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// ASCII letters lower-cased, "-" and space turned into "_", runs of "_" made one, one leading
// and one trailing "_" dropped. Counter names and triggers are stored and compared in this form.
std::string NormalizeCounterName(std::string name);

struct Counter {
  std::string name;
  std::int32_t start = 1;
  std::int32_t incrementBy = 1;
  std::int32_t count = 1;
  std::string incrementTrigger = "manual";
  std::string resetTrigger = "manual";
  std::int32_t padding = 1;
  bool standard = true;
  bool builtin = false;
  bool erasable = true;

  // Sets every field the JSON gives with the right type; never reads "name". A number beyond the
  // 32-bit range throws the read error and changes no field.
  void AddToCounter(const nlohmann::json& values);
  // All ten fields, keyed by their names.
  nlohmann::json WriteJson() const;
  // The count and `plus` in decimal, zero-filled on the left to `padding` characters. Only this
  // text holds the sum, so it is counted in 64 bits rather than kept to the count's range.
  std::string Pad(std::int32_t plus) const;
};

// A counter's place in the list; valid until the list changes.
using CounterPositions = std::vector<std::uint64_t>;

// Operations taking positions skip those outside the list and act once per listed position.
// Names and triggers are normalised before they are compared.
class Counters {
 public:
  Counters();

  std::size_t Size() const;
  const Counter& At(std::uint64_t position) const;
  Counter& At(std::uint64_t position);

  // Position of the first counter of that name, or -1.
  std::int64_t Find(const std::string& name) const;
  CounterPositions FindByIncrementTrigger(const std::string& trigger) const;
  CounterPositions FindByResetTrigger(const std::string& trigger) const;
  CounterPositions GetAllCounters() const;
  CounterPositions GetNonBuiltinCounters() const;

  // "all" true chooses every counter; else the counters named in the "counters" array; no names
  // at all choose every counter or none, after `allIfNone`. Throws the library's type error
  // when an element of "counters" is not text.
  CounterPositions JsonToCountersVector(const nlohmann::json& request, bool allIfNone) const;
  // Keep the positions whose counter has the request's "incrementTrigger" ("resetTrigger");
  // all pass when the request gives no such text.
  CounterPositions FilterByIncrementTrigger(const CounterPositions& positions, const nlohmann::json& request) const;
  CounterPositions FilterByResetTrigger(const CounterPositions& positions, const nlohmann::json& request) const;

  // An increment that would carry a count beyond the 32-bit range throws IntegerOutOfRange
  // (BadInput.h) and changes no counter.
  void Increment(const CounterPositions& positions);
  void Increment(const CounterPositions& positions, std::int32_t step);
  void Increment(const std::string& trigger);
  void Increment(const nlohmann::json& request);
  void Reset(const CounterPositions& positions);
  void Reset(const CounterPositions& positions, std::int32_t value);
  void Reset(const std::string& trigger);
  void ResetAndIncrement(const std::string& trigger);

  // Each returns whether the list changed (Remove: whether any counter was chosen); false
  // leaves the list as it was.
  bool Add(const nlohmann::json& request);
  bool Edit(const nlohmann::json& request);
  bool AddEdit(const nlohmann::json& request);
  bool Remove(const nlohmann::json& request);
  // Removes the listed counters that are neither built in nor protected from erasing.
  void Remove(const CounterPositions& positions);
  // Back to the seven built-ins with their defaults.
  void HardReset();

 private:
  std::vector<Counter> list_;
};
