#include "platform/start/run_application.hpp"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "platform/dialogs/message_box.hpp"
#include "platform/input/gamepads.hpp"
#include "platform/loop/event_loop.hpp"
#include "platform/present/presenter.hpp"
#include "platform/present/rendering.hpp"
#include "platform/present/window_layout.hpp"
#include "platform/start/display_errors.hpp"
#include "platform/start/gl_probe.hpp"
#include "platform/start/shown_game.hpp"
#include "platform/start/startup_thread.hpp"
#include "platform/text/fonts.hpp"
#include "platform/ui/app.hpp"

namespace platform {

namespace {

struct SdlSession {
  SdlSession() : video(SDL_Init(SDL_INIT_VIDEO) == 0) {}
  ~SdlSession() { SDL_Quit(); }
  bool video;
};

struct WindowCloser {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

// The displays the environment names, as the message that none opened names them.
std::string DisplaysAskedFor() {
  std::string asked;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    if (!asked.empty()) asked += " or ";
    asked += std::string(variable) + "=" + value;
  }
  return asked;
}

// `sdlError` is what SDL said went wrong, when it said anything.
int NoDisplay(const std::string& title, const std::string& sdlError = "") {
  const std::string asked = DisplaysAskedFor();
  std::string reason = asked.empty() ? "set DISPLAY or WAYLAND_DISPLAY" : "could not open " + asked;
  if (!sdlError.empty()) reason += ": " + sdlError;
  common::PrintMessage(title, common::MessageText("No display is available (" + reason + ")"));
  return 1;
}

// SDL falls back to drivers that show nothing when no display can be opened; those count
// only when asked for by name.
bool ShowsNothing() {
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (driver != "offscreen" && driver != "dummy") return false;
  const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return !requested || driver != requested;
}

void QuietenIdleEvents() {
  // Nothing here reacts to pointer motion, and sticks are polled by the input reader:
  // leaving these events off keeps an idle window asleep.
  SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
  QuietenGamepadMotion();
}

}  // namespace

void SetUpEnding() {
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

int RunApplication(const std::string& title, const std::function<void(App&)>& createForms,
                   const RunOptions& options) {
  SetUpEnding();
  const Rendering rendering = RequestedRendering();
  std::optional<OpenGlProbe> probe;
  if (rendering == Rendering::Automatic) probe.emplace();
  std::optional<SdlSession> sdl;  // begun after the startup work, ended after it
  StartupThread startup([&options] {
    PrepareFonts();
    if (options.Prepare) options.Prepare();
  });
  DropPostsToVanishedWindows();
  sdl.emplace();
  if (!sdl->video) return NoDisplay(title, SDL_GetError());
  if (ShowsNothing()) return NoDisplay(title);
  // Resizable, so that the desktop may give the window another size (the frame is fitted
  // into it, see WindowLayout::Resized) rather than holding it to the size the game asked.
  std::unique_ptr<SDL_Window, WindowCloser> window(SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1, 1,
      SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE));
  if (!window) return NoDisplay(title, SDL_GetError());
  if (options.Icon) SDL_SetWindowIcon(window.get(), options.Icon);
  QuietenIdleEvents();
  SDL_StartTextInput();
  startup.Wait();

  App app;
  app.SetTitle(title);
  WindowLayout layout(ShownGameOf(app), window.get(), options.Scale, options.FullScreenScaling);
  // Made at the first frame, so that the windows are built while the probe runs.
  std::optional<Presenter> presenter;
  auto presenterMade = [&]() -> Presenter& {
    if (!presenter) {
      presenter.emplace(layout, rendering == Rendering::Gpu || (probe && !probe->OnlySoftware()));
    }
    return *presenter;
  };
  app.SetMessageSink([&](const std::string& caption, const std::string& text) {
    // SDL settles once how every window's surface is drawn: the game's choice comes first.
    presenterMade();
    // A message from before the window first shows is centred on the screen instead.
    const bool shown = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_SHOWN;
    const GameView game{layout.CurrentScale(), layout.View().Area};
    ShowMessageBox(
        app, shown ? window.get() : nullptr, caption, text,
        [&app] {
          app.InvalidateWhole();
          app.PresentNow();
        },
        game);
  });
  app.SetClipboardReader([] {
    std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return std::string(text ? text.get() : "");
  });
  app.SetClipboardWriter([](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
  bool padsSought = false;
  app.SetCanvasSource(
      [&](SDL_Point size, bool& fresh) { return presenterMade().Canvas(size, fresh); });
  app.SetPresenter([&](SDL_Surface* frame, bool whole, const std::vector<SDL_Rect>* changed) {
    presenterMade().Present(frame, whole, changed);
    // Looking for pads takes milliseconds the first frame need not wait for.
    if (!std::exchange(padsSought, true)) StartGamepads();
  });

  try {
    // Without its fonts the game still plays; the player is told what to install.
    const std::string missing = MissingFontsMessage(app.Fonts());
    DropPreparedFonts();  // the check took every face it wanted
    if (!missing.empty()) app.ShowMessage(missing);
    createForms(app);
    EventLoop(app, &layout).Run();
    app.Finalize();
  } catch (const std::exception& error) {
    // Only a window that cannot be built at all, or a display the game cannot draw on,
    // gets here; handlers are caught inside.
    app.ShowMessage(error.what());
    return 1;
  }
  return 0;
}

}  // namespace platform
