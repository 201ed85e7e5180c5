#pragma once

#include <SDL2/SDL_surface.h>

#include <functional>
#include <optional>
#include <string>

namespace platform {

class App;

// The program's life: opens the display and the one borderless OS window, lets
// `createForms` create the windows (the first is the main one), shows the main window and
// runs the message loop until it closes, then finalizes the controls. Returns the exit
// code: 0, or 1 when there is no display (said on standard error) or none the game can
// draw on (said in a message box). `scale`, when given, replaces the scale chosen for the
// screen (see WindowLayout). `prepare` runs on a thread of its own while the display is
// opened, before any window is created: work that needs no display, such as preloading
// pictures (assets::PreloadPictures). `icon`, when given, is the OS window's icon
// (_NET_WM_ICON on X11), which the desktop shows in its taskbar.
int RunApplication(const std::string& title, const std::function<void(App&)>& createForms,
                   std::optional<int> scale = std::nullopt,
                   const std::function<void()>& prepare = {}, SDL_Surface* icon = nullptr);

}  // namespace platform
