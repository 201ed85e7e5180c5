/*
 * Keeps a single due time. Construction, SetInterval and enabling set it to now plus the interval.
 * Each firing sets it to that Poll's time plus the interval, so lateness shifts every later tick
 * instead of being made up.
 */
#include "platform/input/message_timer.hpp"

#include <algorithm>

#include "platform/ui/app.hpp"
#include "platform/ui/form.hpp"

namespace platform {

MessageTimer::MessageTimer(Form& owner)
    : Timer(owner.GetApp()), due_(owner.GetApp().Now() + interval_) {}

void MessageTimer::SetInterval(int milliseconds) {
  // A negative interval becomes 0, which Deadline treats as never firing.
  interval_ = std::max(milliseconds, 0);
  due_ = GetApp().Now() + interval_;
}

void MessageTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled_) due_ = GetApp().Now() + interval_;
}

void MessageTimer::Poll(std::uint64_t now, bool active) {
  // Deadline gives no time while the timer is disabled or its interval is 0.
  if (!Deadline(active) || now < due_) return;
  due_ = now + interval_;
  if (OnTimer) GetApp().Dispatch(OnTimer);
}

std::optional<std::uint64_t> MessageTimer::Deadline(bool /*active*/) const {
  // A window timer of period 0 never fires.
  if (!enabled_ || interval_ == 0) return std::nullopt;
  return due_;
}

}  // namespace platform
