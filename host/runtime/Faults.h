// Failure injection: tests make a suite call fail with a chosen code, or make a suite absent.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "AITypes.h"

namespace host {

struct FaultRule {
  std::string suite;     // suite name, e.g. "AI Timer Suite"
  std::string function;  // function name, e.g. "AddTimer"; empty: every function of the suite
  AIErr code = kCantHappenErr;
  int skip = 0;    // calls that still succeed before the rule fires
  int times = -1;  // how often it fires; -1 for ever
};

class Faults {
 public:
  Faults() = default;
  Faults(const Faults&) = delete;
  Faults& operator=(const Faults&) = delete;
  ~Faults() { armed_ -= rules_.size() + (countdown_ > 0 ? 1 : 0); }

  void Add(FaultRule rule);
  // Fault simulation: the k-th suite call from now (k from 1), whatever the suite, fails once
  // with kCantHappenErr. CallsCounted() tells how many calls were made since, so that a sweep
  // over k stops where a run no longer reaches k calls.
  void FailNthCall(int64_t k);
  int64_t CallsCounted() const { return counted_; }
  // The function of the call the sweep failed; empty while none failed.
  const std::string& SweptFunction() const { return sweptFunction_; }
  // A withheld suite can't be acquired; a suite served as null is acquired, but as a null table,
  // which a plug-in reads as a suite the host doesn't have.
  void Withhold(const std::string& suite) { withheld_.insert(suite); }
  bool IsWithheld(const std::string& suite) const { return withheld_.count(suite) != 0; }
  void ServeNull(const std::string& suite) { servedNull_.insert(suite); }
  bool IsServedNull(const std::string& suite) const { return servedNull_.count(suite) != 0; }
  void Clear();

  // The code a call of suite/function must fail with, or kNoErr. Every suite function asks first.
  AIErr Check(const char* suite, const char* function);
  // Whether any host holds a rule: while none does, suite calls skip asking.
  static bool AnyArmed() { return armed_ != 0; }

 private:
  static inline size_t armed_ = 0;  // the rules of every Faults, so that one read tells
  std::vector<FaultRule> rules_;
  int64_t countdown_ = 0;  // calls left until the one that fails; 0: none armed
  int64_t counted_ = 0;
  std::string sweptFunction_;
  std::set<std::string> withheld_;
  std::set<std::string> servedNull_;
};

}  // namespace host
