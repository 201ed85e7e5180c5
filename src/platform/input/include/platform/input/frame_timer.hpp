#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/ui/timer.hpp"

namespace platform {

class Form;

// The play window's frame timer: ticks at least `Interval` ms after the last tick was due
// (a tick read a millisecond late, as whole-millisecond waits allow, does not put off the
// next), only while the OS window has the input focus when ActiveOnly is set, and
// measures its frame rate.
class FrameTimer : public Timer {
 public:
  explicit FrameTimer(Form& owner);

  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);

  bool Enabled() const { return enabled_; }
  // Kept on purpose: enabling restarts the one-second window of the frame rate but keeps
  // the frames already counted in it, so the first rate after a pause runs high.
  void SetEnabled(bool enabled);

  bool ActiveOnly() const { return activeOnly_; }
  void SetActiveOnly(bool activeOnly) { activeOnly_ = activeOnly; }

  // round(frames x 1000 / elapsed ms) over the last window of a second or more; 0 until
  // the first one ends, and kept while the timer is stopped.
  int FrameRate() const { return frameRate_; }

  // Runs with the number of whole intervals since the last tick (at least 1).
  std::function<void(int lagCount)> OnTimer;

  void Poll(std::uint64_t now, bool active) override;
  std::optional<std::uint64_t> Deadline(bool active) const override;
  void ActiveChanged(bool active, std::uint64_t now) override;

 private:
  // A period of 0 would tick on every pass of the loop; it waits a millisecond instead.
  std::uint64_t Period() const { return interval_ > 0 ? interval_ : 1; }
  bool Running(bool active) const { return enabled_ && (active || !activeOnly_); }
  void Restart(std::uint64_t now);

  int interval_ = 1000;
  bool enabled_ = false;
  bool activeOnly_ = true;
  std::uint64_t lastTick_ = 0;
  std::uint64_t windowStart_ = 0;
  std::int64_t frames_ = 0;
  int frameRate_ = 0;
};

}  // namespace platform
