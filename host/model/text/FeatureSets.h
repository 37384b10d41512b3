// Character and paragraph features are sets of values, each assigned or not. `forEach(visit)`
// calls visit(member pointer) for every value of the set, so one loop serves every feature.
#pragma once

namespace host {

// `over` laid on `under`: each value `over` assigns, else the value of `under`.
template <typename Features, typename ForEach>
Features OverlayFeatures(const Features& under, const Features& over, ForEach forEach) {
  Features result = under;
  forEach([&](auto field) {
    if ((over.*field).has_value()) result.*field = over.*field;
  });
  return result;
}

// The values the two hold alike (both unassigned included); the rest unassigned.
template <typename Features, typename ForEach>
Features CommonFeatures(const Features& a, const Features& b, ForEach forEach) {
  Features result;
  forEach([&](auto field) {
    if (a.*field == b.*field) result.*field = a.*field;
  });
  return result;
}

}  // namespace host
