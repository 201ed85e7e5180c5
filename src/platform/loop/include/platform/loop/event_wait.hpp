#pragma once

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_video.h>

#include <cstdint>
#include <optional>

// Xlib's own declaration, without the rest of its header.
typedef struct _XDisplay Display;

namespace platform {

// Waits for the next SDL event or a timeout. On X11 it takes the display's news once and
// then sleeps on the display connection itself: SDL's own wait asks the connection again
// and again around its sleep, some thirty system calls a frame, more than drawing the frame
// costs. Until a frame that is due within a frame's time it sleeps without watching the
// connection, and takes the news in at the end: SDL's pump, which reads the connection
// twice even when nothing came, runs then only when something did, and at least every
// tenth of a second for SDL's own news (an input method's text, which comes over D-Bus).
// Elsewhere, and without a window, SDL's own wait does the work.
//
// Only the main thread may feed the queue while the loop sleeps: an event pushed from
// another thread waits for the display's next news.
class EventWait {
 public:
  explicit EventWait(SDL_Window* window = nullptr);

  // The next event, waiting at most `timeoutMs` (without limit when not given); false when
  // none came in that time.
  bool Next(SDL_Event& event, std::optional<int> timeoutMs);
  // The next event already taken in, without asking the display again.
  static bool Queued(SDL_Event& event);

 private:
  bool Sleep(int timeoutMs) const;
  // SDL's pump, where the display sent something or SDL's own news is due.
  void PumpIfNews();
  void Pump();

  Display* display_ = nullptr;  // the X display, when there is one
  int connection_ = -1;         // its socket
  std::uint64_t lastPump_ = 0;
};

}  // namespace platform
