#include "platform/dialogs/message_window.hpp"

#include <algorithm>
#include <utility>

#include "platform/present/presenter.hpp"
#include "platform/present/scaled_blit.hpp"
#include "platform/present/window_buffer.hpp"
#include "platform/ui/app.hpp"
#include "platform/ui/key_codes.hpp"

namespace platform {

namespace {

// The widest a box grows before its text wraps, on a screen wide enough.
constexpr int kWidestBox = 560;

// The usable area (without panels) of the screen the owner is on.
SDL_Rect ScreenOf(SDL_Window* owner) {
  const int display = owner ? std::max(SDL_GetWindowDisplayIndex(owner), 0) : 0;
  SDL_Rect screen{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(display, &screen) != 0) SDL_GetDisplayBounds(display, &screen);
  return screen;
}

// The widest the box's text may make it, in its own pixels, so that at the scale it is
// drawn at it still fits the screen.
int Widest(const SDL_Rect& screen, const Scale& scale) {
  if (screen.w <= 0 || scale.Numerator <= 0) return kWidestBox;
  return std::min(kWidestBox, screen.w * scale.Denominator / scale.Numerator);
}

// The window an input or window event is for, or 0 for events of no window.
Uint32 EventWindow(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      return event.window.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return event.key.windowID;
    case SDL_TEXTINPUT:
      return event.text.windowID;
    case SDL_TEXTEDITING:
      return event.edit.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return event.button.windowID;
    case SDL_MOUSEMOTION:
      return event.motion.windowID;
    case SDL_MOUSEWHEEL:
      return event.wheel.windowID;
    default:
      return 0;
  }
}

int DropEventsOf(void* window, SDL_Event* event) {
  return EventWindow(*event) != *static_cast<Uint32*>(window);
}

}  // namespace

SDL_Point PlaceBox(SDL_Point size, const SDL_Rect& over, const SDL_Rect& screen) {
  auto place = [](int length, int overStart, int overLength, int start, int room) {
    const int centred = overStart + (overLength - length) / 2;
    return std::max(start, std::min(centred, start + room - length));
  };
  return {place(size.x, over.x, over.w, screen.x, screen.w),
          place(size.y, over.y, over.h, screen.y, screen.h)};
}

MessageWindow::MessageWindow(App& app, SDL_Window* owner, const std::string& caption,
                             std::string_view text, std::function<void()> repaintOwner,
                             const GameView& game)
    : app_(app),
      owner_(owner),
      repaintOwner_(std::move(repaintOwner)),
      screen_(ScreenOf(owner)),
      scale_(game.scale),
      form_(app, text, Widest(screen_, scale_)) {
  const SDL_Point drawn{form_.ClientWidth(), form_.ClientHeight()};
  const SDL_Point size = scale_.Apply(drawn);
  view_ = CentredViewport(drawn, scale_, size);
  const SDL_Point at = PlaceBox(size, Over(game), screen_);
  // The desktop places, decorates and stacks a dialog as one, over the window it belongs to.
  SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, "_NET_WM_WINDOW_TYPE_DIALOG");
  window_.reset(SDL_CreateWindow(caption.c_str(), at.x, at.y, size.x, size.y,
                                 SDL_WINDOW_HIDDEN | (owner_ ? SDL_WINDOW_SKIP_TASKBAR : 0)));
  SDL_ResetHint(SDL_HINT_X11_WINDOW_TYPE);
  if (!window_) return;
  // Where the game cannot draw on this display the box would show nothing: SDL's stands in.
  if (!Drawable(SDL_GetWindowSurface(window_.get()))) {
    window_.reset();
    return;
  }
  id_ = SDL_GetWindowID(window_.get());
  if (owner_) SDL_SetWindowModalFor(window_.get(), owner_);
  frame_ = assets::CreateSurface(drawn.x, drawn.y);
  if (scale_ != Scale{}) scaled_ = assets::CreateSurface(size.x, size.y);
  form_.Show();
  SDL_ShowWindow(window_.get());
  SDL_RaiseWindow(window_.get());
}

MessageWindow::~MessageWindow() {
  if (!window_) return;
  // What the player did to the box stays with it: the text of its last key, say, must not
  // land in the game's window.
  SDL_PumpEvents();
  SDL_FilterEvents(DropEventsOf, &id_);
  window_.reset();
  if (OwnerShown()) {
    SDL_RaiseWindow(owner_);
    SDL_SetWindowInputFocus(owner_);
  }
}

// The game's area on the screen: where the box is centred.
SDL_Rect MessageWindow::Over(const GameView& game) const {
  if (!OwnerShown()) return screen_;
  SDL_Rect over{0, 0, 0, 0};
  SDL_GetWindowPosition(owner_, &over.x, &over.y);
  SDL_GetWindowSize(owner_, &over.w, &over.h);
  if (SDL_RectEmpty(&game.area)) return over;
  return {over.x + game.area.x, over.y + game.area.y, game.area.w, game.area.h};
}

bool MessageWindow::OwnerShown() const {
  return owner_ && (SDL_GetWindowFlags(owner_) & SDL_WINDOW_SHOWN);
}

void MessageWindow::Run() {
  Present();
  SDL_Event event;
  while (!Done() && SDL_WaitEvent(&event)) Handle(event);
}

void MessageWindow::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    app_.Terminate();
    form_.Close();
    return;
  }
  if (EventWindow(event) != id_) return HandleOwnerEvent(event);
  switch (event.type) {
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) form_.Close();
      break;
    case SDL_KEYDOWN:
      form_.KeyDown(ToKeyEvent(event.key));
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        form_.MouseDown(view_.ToFrame({event.button.x, event.button.y}));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        form_.MouseUp(view_.ToFrame({event.button.x, event.button.y}));
      }
      break;
    default:
      return;
  }
  if (!Done()) Present();
}

// The owner is disabled while the box is open, as a desktop's modal dialog leaves it: it
// keeps its picture and its focus state, and takes nothing else.
void MessageWindow::HandleOwnerEvent(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
      if (repaintOwner_) repaintOwner_();
      break;
    case SDL_WINDOWEVENT_MOVED:
      app_.InvalidateWhole();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      app_.SetActive(true);
      SDL_RaiseWindow(window_.get());
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      app_.SetActive(false);
      break;
    default:
      break;
  }
}

void MessageWindow::Present() {
  form_.Paint(frame_.get(), {0, 0});
  if (!scaled_) return PresentOnWindowSurface(window_.get(), frame_.get());
  DrawScaled(frame_.get(), view_, scaled_.get(), view_.Area);
  PresentOnWindowSurface(window_.get(), scaled_.get());
}

}  // namespace platform
