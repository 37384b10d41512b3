/*
 * Decides whether a suite call must fail: the sweep's countdown comes first, then the rules in the
 * order they were added. `armed_` counts rules and a running sweep, so adding or ending either
 * must adjust it.
 */
#include "Faults.h"

namespace host {

void Faults::Add(FaultRule rule) {
  rules_.push_back(std::move(rule));
  ++armed_;
}

void Faults::FailNthCall(int64_t k) {
  if (countdown_ > 0) --armed_;
  countdown_ = k > 0 ? k : 0;
  counted_ = 0;
  sweptFunction_.clear();
  if (countdown_ > 0) ++armed_;
}

void Faults::Clear() {
  armed_ -= rules_.size();
  rules_.clear();
  FailNthCall(0);
  withheld_.clear();
  servedNull_.clear();
}

AIErr Faults::Check(const char* suite, const char* function) {
  // The sweep counts calls only while it is armed: counting must not keep every call slow.
  if (countdown_ > 0) {
    ++counted_;
    if (--countdown_ == 0) {
      --armed_;
      sweptFunction_ = function;
      return kCantHappenErr;
    }
  }
  for (FaultRule& rule : rules_) {
    if (rule.suite != suite || (!rule.function.empty() && rule.function != function)) continue;
    if (rule.skip > 0) {
      --rule.skip;
      continue;
    }
    // A spent rule lets later ones answer: skip 2 and times 1 fails just the third matching call.
    if (rule.times == 0) continue;
    if (rule.times > 0) --rule.times;
    return rule.code;
  }
  return kNoErr;
}

}  // namespace host
