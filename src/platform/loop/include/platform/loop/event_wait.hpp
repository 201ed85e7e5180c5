#pragma once

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_video.h>

#include <memory>
#include <optional>

namespace platform {

class DisplayWait;

// Waits for the next SDL event or a timeout. On X11 it takes the display's news once and
// then sleeps on the display connection itself: SDL's own wait asks the connection again
// and again around its sleep, some thirty system calls a frame, more than drawing the frame
// costs. Until a frame that is due within a frame's time it sleeps without watching the
// connection, and takes the news in at the end: SDL's pump, which reads the connection
// twice even when nothing came, runs then only when something did, and at least every
// tenth of a second for SDL's own news (an input method's text, which comes over D-Bus).
// Elsewhere (Wayland, Windows), and without a window, SDL's own wait does the work.
//
// Only the main thread may feed the queue while the loop sleeps: an event pushed from
// another thread waits for the display's next news.
class EventWait {
 public:
  explicit EventWait(SDL_Window* window = nullptr);
  ~EventWait();
  EventWait(const EventWait&) = delete;
  EventWait& operator=(const EventWait&) = delete;

  // The next event, waiting at most `timeoutMs` (without limit when not given); false when
  // none came in that time.
  bool Next(SDL_Event& event, std::optional<int> timeoutMs);
  // The next event already taken in, without asking the display again.
  static bool Queued(SDL_Event& event);

 private:
  std::unique_ptr<DisplayWait> display_;  // the wait on the display itself, where there is one
};

}  // namespace platform
