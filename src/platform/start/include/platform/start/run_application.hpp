#pragma once

#include <SDL2/SDL_surface.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/present/scale.hpp"

namespace platform {

class App;

// What the command line and the game hand the window layer at start.
struct RunOptions {
  // Replaces the windowed scale chosen for the screen (see WindowLayout).
  std::optional<int> Scale;
  // How full screen scales: whole where that fills the screen enough, else sharp.
  Scaling FullScreenScaling = Scaling::Auto;
  // Runs on a thread of its own while the display is opened, before any window is
  // created: work that needs no display, such as preloading pictures.
  std::function<void()> Prepare;
  // The OS window's icon (_NET_WM_ICON on X11), which the desktop shows in its taskbar.
  SDL_Surface* Icon = nullptr;
};

// Set before SDL starts: a close request closes the window on top, not the program (see
// App::CloseTopmost); a signal asking the program to end (SIGTERM, SIGINT, SIGHUP) ends it
// at once, also while a message box waits for the player, instead of waiting in SDL's queue.
void SetUpEnding();

// The program's life: opens the display and the one borderless OS window, lets
// `createForms` create the windows (the first is the main one), shows the main window and
// runs the message loop until it closes, then finalizes the controls. Returns the exit
// code: 0, or 1 when there is no display (said on standard error) or none the game can
// draw on (said in a message box).
int RunApplication(const std::string& title, const std::function<void(App&)>& createForms,
                   const RunOptions& options = {});

}  // namespace platform
