// Timers and the host's tick clock, which the host steps instead of waiting.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AITypes.h"
#include "model/Handles.h"

struct PluginObject;

struct TimerObject : AITimerOpaque {
  PluginObject* owner = nullptr;
  std::string name;
  int32_t period = 0;  // ticks
  bool active = false;
  int64_t due = 0;  // tick at which it fires next, while active
};

template <>
struct host::HandleTraits<AITimerOpaque> {
  using Object = TimerObject;
};

namespace host {

class Timers {
 public:
  TimerObject* Add(PluginObject* owner, const std::string& name, int32_t period);
  bool Owns(const TimerObject* timer) const;
  void SetActive(TimerObject* timer, bool active);
  void RemoveOwnedBy(PluginObject* owner);

  int64_t Now() const { return now_; }
  // Moves the clock forward, sending a timer message for every timer that comes due, in time
  // order; a timer is looked at again after each message, since a message may change timers.
  void Advance(int64_t ticks);

  const std::vector<std::unique_ptr<TimerObject>>& All() const { return timers_; }

 private:
  TimerObject* NextDue(int64_t until) const;
  std::vector<std::unique_ptr<TimerObject>> timers_;
  int64_t now_ = 0;
};

}  // namespace host
