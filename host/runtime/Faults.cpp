#include "Faults.h"

namespace host {

void Faults::Add(FaultRule rule) {
  rules_.push_back(std::move(rule));
  ++armed_;
}

void Faults::Clear() {
  armed_ -= rules_.size();
  rules_.clear();
  withheld_.clear();
  servedNull_.clear();
}

AIErr Faults::Check(const char* suite, const char* function) {
  for (FaultRule& rule : rules_) {
    if (rule.suite != suite || (!rule.function.empty() && rule.function != function)) continue;
    if (rule.skip > 0) {
      --rule.skip;
      continue;
    }
    if (rule.times == 0) continue;
    if (rule.times > 0) --rule.times;
    return rule.code;
  }
  return kNoErr;
}

}  // namespace host
