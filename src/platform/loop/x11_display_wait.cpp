#include <SDL2/SDL_syswm.h>
#include <SDL2/SDL_timer.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <cstdint>

#include "display_wait.hpp"
#include "platform/loop/event_wait.hpp"

namespace platform {

namespace {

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

// Sleeps on the X connection's socket (see EventWait).
class X11DisplayWait : public DisplayWait {
 public:
  explicit X11DisplayWait(Display* display)
      : display_(display), connection_(ConnectionNumber(display)) {}

  bool Next(SDL_Event& event, int timeoutMs) override;

 private:
  bool Sleep(int timeoutMs) const;
  // SDL's pump, where the display sent something or SDL's own news is due.
  void PumpIfNews();
  void Pump();

  Display* display_;
  int connection_;  // its socket
  std::uint64_t lastPump_ = 0;
};

bool X11DisplayWait::Next(SDL_Event& event, int timeout) {
  if (EventWait::Queued(event)) return true;
  if (timeout > 0 && timeout <= kFrameSoonMs) {
    // A frame is due: what the display sends meanwhile waits for it, so that a key press
    // does not wake the game once more just before the frame would.
    poll(nullptr, 0, timeout);
  } else {
    // Pumping empties Xlib's own queue, so from here on only the socket can bring news.
    Pump();
    if (EventWait::Queued(event)) return true;
    if (timeout == 0 || !Sleep(timeout)) return false;
  }
  PumpIfNews();
  return EventWait::Queued(event);
}

void X11DisplayWait::PumpIfNews() {
  // Xlib reads the connection once to count what came; SDL's pump reads it twice even when
  // nothing did.
  if (XEventsQueued(display_, QueuedAfterReading) == 0 &&
      SDL_GetTicks64() < lastPump_ + kSdlNewsMs) {
    return;
  }
  Pump();
}

void X11DisplayWait::Pump() {
  lastPump_ = SDL_GetTicks64();
  SDL_PumpEvents();
}

bool X11DisplayWait::Sleep(int timeoutMs) const {
  pollfd connection{.fd = connection_, .events = POLLIN, .revents = 0};
  // A signal cuts the sleep short like a timeout: the loop comes round again.
  return poll(&connection, 1, timeoutMs) > 0;
}

}  // namespace

std::unique_ptr<DisplayWait> MakeDisplayWait(SDL_Window* window) {
  Display* display = DisplayOf(window);
  if (!display) return nullptr;
  return std::make_unique<X11DisplayWait>(display);
}

}  // namespace platform
