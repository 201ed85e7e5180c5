/*
 * Runs the app's main loop. It shows the main form, then on each round presents if something
 * changed, waits for one event no longer than the earliest timer deadline, and handles that event
 * and every event already queued behind it. The timers run at the end of every round, whether an
 * event came or the wait timed out. Handle turns SDL events into App calls and passes controller
 * plug and unplug events to the loop's own Gamepads. The wait is built from the layout's window,
 * so without a layout it is made with no window.
 */
#include "platform/loop/event_loop.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <climits>

#include "platform/present/window_layout.hpp"
#include "platform/ui/app.hpp"
#include "platform/ui/form.hpp"
#include "platform/ui/key_codes.hpp"

namespace platform {

// gamepads_ is built from app_ in its member initialiser, which works because app_ is declared
// before it.
EventLoop::EventLoop(App& app, WindowLayout* layout)
    : app_(app), layout_(layout), wait_(layout ? layout->Window() : nullptr) {}

void EventLoop::Run() {
  if (!app_.Terminated() && app_.HasForms()) app_.MainForm().Show();
  while (!app_.Terminated()) {
    if (app_.NeedsPresent()) app_.PresentNow();
    SDL_Event event;
    if (WaitForEvent(event)) {
      Handle(event);
      // What one look at the display brought in, without looking again for each event.
      while (!app_.Terminated() && EventWait::Queued(event)) Handle(event);
    }
    app_.ProcessTimers();
  }
}

bool EventLoop::WaitForEvent(SDL_Event& event) {
  const auto deadline = app_.NextDeadline();
  if (!deadline) return wait_.Next(event, std::nullopt);
  const std::uint64_t now = app_.Now();
  // A deadline already past gives 0; the inner min keeps the unsigned subtraction from wrapping.
  // For example, deadline 1050 and now 1040 give 10, and now 1060 gives 0. Long waits are capped
  // at INT_MAX.
  const auto timeout =
      static_cast<int>(std::min<std::uint64_t>(*deadline - std::min(*deadline, now), INT_MAX));
  return wait_.Next(event, timeout);
}

void EventLoop::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:  // the system asks the program to end, not a window's close button
      if (app_.HasForms()) app_.MainForm().Close();
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window);
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Only the left button reaches the app; other buttons are ignored.
      if (event.button.button == SDL_BUTTON_LEFT) {
        const SDL_Point at = ToFrame(event.button);
        app_.MouseDown(at.x, at.y);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        const SDL_Point at = ToFrame(event.button);
        app_.MouseUp(at.x, at.y);
      }
      break;
    case SDL_KEYDOWN:
      HandleKey(event.key);
      break;
    case SDL_TEXTINPUT:
      app_.TextInput(event.text.text);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // For an added controller SDL reports a device index, and for a removed one an instance id.
      gamepads_.Added(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      gamepads_.Removed(event.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      // Only presses arrive here, because button-up events are set to be ignored in
      // QuietenGamepadMotion.
      app_.GamepadButton(event.cbutton.button);
      break;
    default:
      break;
  }
}

void EventLoop::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      app_.SetActive(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      app_.SetActive(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      app_.SetMinimized(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      app_.SetMinimized(false);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The layout learns the new size before the whole window is marked for repainting.
      if (layout_) layout_->Resized({event.data1, event.data2});
      app_.InvalidateWhole();
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_MOVED:
      app_.InvalidateWhole();
      break;
    case SDL_WINDOWEVENT_CLOSE:
      app_.CloseTopmost();
      break;
    default:
      break;
  }
}

void EventLoop::HandleKey(const SDL_KeyboardEvent& event) {
  if (layout_ && IsFullScreenKey(event)) {
    // Held down, the key switches once.
    if (event.repeat) return;
    layout_->ToggleFullScreen();
    app_.InvalidateWhole();
    return;
  }
  // Every other key goes to the app, auto-repeats included, with the repeat flag set on the
  // KeyEvent.
  app_.KeyDown(ToKeyEvent(event));
}

SDL_Point EventLoop::ToFrame(const SDL_MouseButtonEvent& event) const {
  const SDL_Point at{event.x, event.y};
  // Without a layout, window coordinates are used as they are.
  return layout_ ? layout_->ToFrame(at) : at;
}

}  // namespace platform
