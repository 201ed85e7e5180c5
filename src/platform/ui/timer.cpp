/*
 * A timer registers with its app when built and removes itself when destroyed.
 */
#include "platform/ui/timer.hpp"

#include "platform/ui/app.hpp"

namespace platform {

Timer::Timer(App& app) : app_(app) {
  app_.AddTimer(this);
}

Timer::~Timer() {
  app_.RemoveTimer(this);
}

}  // namespace platform
