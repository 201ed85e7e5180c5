#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/ui/timer.hpp"

namespace platform {

class Form;

// A plain window timer: fires every `Interval` ms while enabled, focus or not. Setting the
// interval (from its own tick too) or enabling it starts a new period from that moment; a
// tick that comes late is not made up for.
class MessageTimer : public Timer {
 public:
  explicit MessageTimer(Form& owner);

  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  std::function<void()> OnTimer;

  void Poll(std::uint64_t now, bool active) override;
  std::optional<std::uint64_t> Deadline(bool active) const override;

 private:
  int interval_ = 1000;
  bool enabled_ = true;
  std::uint64_t due_;
};

}  // namespace platform
