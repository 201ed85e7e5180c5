#pragma once

#include <SDL2/SDL_events.h>

#include "platform/gamepads.hpp"

namespace platform {

class App;

// The message loop: waits in SDL until the next event or the next timer deadline (never
// spinning), feeds the events to the app, runs the timers that are due, and presents
// when something visible changed. Runs until the app is terminated.
class EventLoop {
 public:
  explicit EventLoop(App& app) : app_(app) {}

  // Shows the main window, then loops.
  void Run();

  // One SDL event, translated for the app.
  void Handle(const SDL_Event& event);

 private:
  bool WaitForEvent(SDL_Event& event);
  void HandleWindowEvent(const SDL_WindowEvent& event);

  App& app_;
  Gamepads gamepads_{app_};
};

}  // namespace platform
