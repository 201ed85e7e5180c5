#include "platform/loop/event_wait.hpp"

#include <SDL2/SDL_syswm.h>
#include <SDL2/SDL_timer.h>
#include <X11/Xlib.h>
#include <poll.h>

namespace platform {

namespace {

constexpr int kWithoutLimit = -1;  // poll's and SDL's "no timeout"
// A wait this short ends at a frame (the frame timer's 14 ms at most): input that comes
// meanwhile is taken in at its end, no later than the frame would have read it.
constexpr int kFrameSoonMs = 16;
// SDL's news that comes from no X event (an input method's text, which comes over D-Bus; the
// screen saver kept off) is taken in at least this often while frames run.
constexpr std::uint64_t kSdlNewsMs = 100;

Display* DisplayOf(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    return info.info.x11.display;
  }
#else
  (void)window;
#endif
  return nullptr;
}

}  // namespace

EventWait::EventWait(SDL_Window* window)
    : display_(DisplayOf(window)), connection_(display_ ? ConnectionNumber(display_) : -1) {}

bool EventWait::Queued(SDL_Event& event) {
  return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;
}

bool EventWait::Next(SDL_Event& event, std::optional<int> timeoutMs) {
  const int timeout = timeoutMs.value_or(kWithoutLimit);
  if (connection_ < 0) {
    return (timeout == kWithoutLimit ? SDL_WaitEvent(&event)
                                     : SDL_WaitEventTimeout(&event, timeout)) == 1;
  }
  if (Queued(event)) return true;
  if (timeout > 0 && timeout <= kFrameSoonMs) {
    // A frame is due: what the display sends meanwhile waits for it, so that a key press
    // does not wake the game once more just before the frame would.
    poll(nullptr, 0, timeout);
  } else {
    // Pumping empties Xlib's own queue, so from here on only the socket can bring news.
    Pump();
    if (Queued(event)) return true;
    if (timeout == 0 || !Sleep(timeout)) return false;
  }
  PumpIfNews();
  return Queued(event);
}

void EventWait::PumpIfNews() {
  // Xlib reads the connection once to count what came; SDL's pump reads it twice even when
  // nothing did.
  if (XEventsQueued(display_, QueuedAfterReading) == 0 &&
      SDL_GetTicks64() < lastPump_ + kSdlNewsMs) {
    return;
  }
  Pump();
}

void EventWait::Pump() {
  lastPump_ = SDL_GetTicks64();
  SDL_PumpEvents();
}

bool EventWait::Sleep(int timeoutMs) const {
  pollfd connection{.fd = connection_, .events = POLLIN, .revents = 0};
  // A signal cuts the sleep short like a timeout: the loop comes round again.
  return poll(&connection, 1, timeoutMs) > 0;
}

}  // namespace platform
