#pragma once

#include <cstdint>

namespace platform {

// Milliseconds since some fixed moment; the timers read nothing else, so tests can drive
// them with a clock of their own.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::uint64_t NowMs() const = 0;
};

// The monotonic clock of the system.
class SteadyClock : public Clock {
 public:
  std::uint64_t NowMs() const override;
};

}  // namespace platform
