#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

class App;

// The program's life: opens the display and the one borderless OS window, lets
// `createForms` create the windows (the first is the main one), shows the main window and
// runs the message loop until it closes, then finalizes the controls. Returns the exit
// code: 0, or 1 when there is no display (said on standard error). `scale`, when given,
// replaces the scale chosen for the screen (see WindowLayout). `prepare` runs on a thread
// of its own while the display is opened, before any window is created: work that needs
// no display, such as preloading pictures (assets::PreloadPictures).
// Set before SDL starts: a close request closes the window on top, not the program (see
// App::CloseTopmost); a signal asking the program to end (SIGTERM, SIGINT, SIGHUP) ends it
// at once, also while a message box waits for the player, instead of waiting in SDL's queue.
void SetUpEnding();

int RunApplication(const std::string& title, const std::function<void(App&)>& createForms,
                   std::optional<int> scale = std::nullopt,
                   const std::function<void()>& prepare = {});

}  // namespace platform
