#pragma once

#include <SDL2/SDL_events.h>

#include "platform/input/gamepads.hpp"
#include "platform/loop/event_wait.hpp"

namespace platform {

class App;
class WindowLayout;

// The message loop: waits (see EventWait) until the next event or the next timer deadline (never
// spinning), feeds the events to the app, runs the timers that are due, and presents
// when something visible changed. Runs until the app is terminated. With the OS window's
// layout, clicks are mapped from the window's pixels to the frame's, F11 and Alt+Enter
// switch full screen, and a size the window manager imposes is filled.
class EventLoop {
 public:
  explicit EventLoop(App& app, WindowLayout* layout = nullptr);

  // Shows the main window, then loops.
  void Run();

  // One SDL event, translated for the app.
  void Handle(const SDL_Event& event);

 private:
  bool WaitForEvent(SDL_Event& event);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void HandleKey(const SDL_KeyboardEvent& event);
  SDL_Point ToFrame(const SDL_MouseButtonEvent& event) const;

  App& app_;
  WindowLayout* layout_;
  Gamepads gamepads_{app_};
  EventWait wait_;
};

}  // namespace platform
