/*
 * Uses the display's own wait when MakeDisplayWait returns one, and otherwise SDL's wait, with or
 * without a timeout.
 */
#include "platform/loop/event_wait.hpp"

#include "display_wait.hpp"

namespace platform {

EventWait::EventWait(SDL_Window* window) : display_(MakeDisplayWait(window)) {}

EventWait::~EventWait() = default;

bool EventWait::Queued(SDL_Event& event) {
  // Takes one event already in SDL's queue without pumping the system for more.
  return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;
}

bool EventWait::Next(SDL_Event& event, std::optional<int> timeoutMs) {
  const int timeout = timeoutMs.value_or(DisplayWait::kWithoutLimit);
  if (display_) return display_->Next(event, timeout);
  // SDL's wait functions return 1 when they deliver an event.
  return (timeout == DisplayWait::kWithoutLimit ? SDL_WaitEvent(&event)
                                                : SDL_WaitEventTimeout(&event, timeout)) == 1;
}

}  // namespace platform
