#include "platform/input/frame_timer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/app.hpp"
#include "platform/ui/form.hpp"

namespace platform {

namespace {

constexpr std::uint64_t kRateWindowMs = 1000;
// The loop waits in whole milliseconds, so a loop woken on time can still read its clock a
// millisecond past the deadline.
constexpr std::uint64_t kWakeGranularityMs = 1;

}  // namespace

FrameTimer::FrameTimer(Form& owner) : Timer(owner.GetApp()) {}

void FrameTimer::SetInterval(int milliseconds) {
  interval_ = std::max(milliseconds, 0);
}

void FrameTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled_) Restart(GetApp().Now());
}

void FrameTimer::Restart(std::uint64_t now) {
  lastTick_ = now;
  windowStart_ = now;
}

void FrameTimer::ActiveChanged(bool active, std::uint64_t now) {
  // Coming back from a pause counts like a restart, so the pause is not a slow frame.
  if (active && enabled_ && activeOnly_) Restart(now);
}

void FrameTimer::Poll(std::uint64_t now, bool active) {
  if (!Running(active) || now < lastTick_ + Period()) return;
  const auto lagCount = static_cast<int>(std::max<std::uint64_t>((now - lastTick_) / Period(), 1));
  // A tick no later than the wait's granularity counts from its deadline, which keeps the
  // pace at one tick per interval as a timer polled without pause would have it; a later
  // one is a real delay and counts from now.
  lastTick_ = now - lastTick_ <= Period() + kWakeGranularityMs ? lastTick_ + Period() : now;
  ++frames_;
  const std::uint64_t elapsed = std::max<std::uint64_t>(now - windowStart_, 1);
  if (elapsed >= kRateWindowMs) {
    frameRate_ = static_cast<int>(std::lround(frames_ * 1000.0 / elapsed));
    frames_ = 0;
    windowStart_ = now;
  }
  if (OnTimer) GetApp().Dispatch([this, lagCount] { OnTimer(lagCount); });
}

std::optional<std::uint64_t> FrameTimer::Deadline(bool active) const {
  if (!Running(active)) return std::nullopt;
  return lastTick_ + Period();
}

}  // namespace platform
