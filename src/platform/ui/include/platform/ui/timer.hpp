#pragma once

#include <cstdint>
#include <optional>

namespace platform {

class App;

// Something the message loop wakes up for: it asks each timer for its next deadline and
// polls every timer after each wait.
class Timer {
 public:
  explicit Timer(App& app);
  virtual ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // Fires the timer if it is due at `now`; `active` says whether the OS window has the
  // input focus.
  virtual void Poll(std::uint64_t now, bool active) = 0;

  // When the timer next wants to fire, if it is running at all.
  virtual std::optional<std::uint64_t> Deadline(bool active) const = 0;

  // The OS window gained or lost the input focus.
  virtual void ActiveChanged(bool /*active*/, std::uint64_t /*now*/) {}

 protected:
  App& GetApp() const { return app_; }

 private:
  App& app_;
};

}  // namespace platform
