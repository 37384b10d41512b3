/*
 * Steps a tick clock and sends each due timer's message to its owner, earliest first.
 */
#include "Timers.h"

#include <algorithm>

#include "Plugins.h"
#include "SPBasic.h"

namespace host {

TimerObject* Timers::Add(PluginObject* owner, const std::string& name, int32_t period) {
  auto timer = std::make_unique<TimerObject>();
  timer->owner = owner;
  timer->name = name;
  // With a period of 0 the due tick would stand still and Advance would loop forever.
  timer->period = std::max<int32_t>(period, 1);
  timer->active = true;
  timer->due = now_ + timer->period;
  timers_.push_back(std::move(timer));
  return timers_.back().get();
}

bool Timers::Owns(const TimerObject* timer) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const auto& t) { return t.get() == timer; });
}

void Timers::SetActive(TimerObject* timer, bool active) {
  // Switching a timer on starts a full period; one already active keeps its due tick.
  if (active && !timer->active) timer->due = now_ + timer->period;
  timer->active = active;
}

void Timers::RemoveOwnedBy(PluginObject* owner) {
  std::erase_if(timers_, [&](const auto& t) { return t->owner == owner; });
}

TimerObject* Timers::NextDue(int64_t until) const {
  TimerObject* next = nullptr;
  for (const auto& timer : timers_) {
    // The strict comparison lets the timer added first win a tie.
    if (timer->active && timer->due <= until && (next == nullptr || timer->due < next->due)) next = timer.get();
  }
  return next;
}

void Timers::Advance(int64_t ticks) {
  const int64_t until = now_ + ticks;
  while (TimerObject* timer = NextDue(until)) {
    now_ = timer->due;
    // Set before the message, whose handling may remove the timer. With period 10 from tick 0,
    // Advance(25) fires at 10 and 20 and leaves due at 30.
    timer->due += timer->period;
    AITimerMessage message;
    message.timer = timer;
    SendMessage(*timer->owner, kAITimerCaller, kAIGoSelector, &message.d, &message);
  }
  now_ = until;
}

}  // namespace host
