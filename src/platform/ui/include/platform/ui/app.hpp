#pragma once

#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/picture.hpp"
#include "common/messages.hpp"
#include "platform/text/fonts.hpp"
#include "platform/ui/clock.hpp"
#include "platform/ui/key_codes.hpp"

namespace platform {

class Form;
class Timer;

// The application: its title, its logical windows and their z-order, the routing of
// clicks and keys, the timers, and the one place where handler errors are caught. It
// holds no OS window: the message loop feeds it events and presents what it composes, so
// everything here also runs without a display.
class App {
 public:
  App();
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }

  // Creates a window, sets `reference` to it and runs its create handler. The first
  // window created is the main window.
  template <class T>
  T& CreateForm(T*& reference);
  Form& MainForm() const { return *forms_.front(); }
  bool HasForms() const { return !forms_.empty(); }

  // Runs one handler; an error it throws is shown in the message box and the handler is
  // abandoned there, while the program carries on.
  template <class Handler>
  void Dispatch(Handler&& handler);

  // The message box: caption the title, text the message with its period rule.
  void ShowMessage(std::string_view message);
  void SetMessageSink(common::MessageSink sink) { messageSink_ = std::move(sink); }

  // Ends the message loop; closing the main window calls it.
  void Terminate() { terminated_ = true; }
  // The desktop asks to close the OS window (its close button, Alt+F4): the window the
  // player sees on top closes through its own close path, as its Escape or Close button
  // would; only on the menu, the main window, does that end the program.
  void CloseTopmost();
  bool Terminated() const { return terminated_; }

  // Input, in the composed frame's pixels (the loop maps the OS window's to them). A click goes to
  // the topmost window under the pointer and there to the topmost control under it that takes
  // clicks; keys go to the topmost visible window, and the text a key types to the window that had
  // the key, even when that key brought another window up.
  void MouseDown(int x, int y);
  void MouseUp(int x, int y);
  void Click(int x, int y);
  void KeyDown(const KeyEvent& key);
  void TextInput(std::string_view text);
  // A game controller's button went down: it goes where keys go.
  void GamepadButton(std::uint8_t button);

  // Whether the OS window has the input focus, and whether it is iconified. The app is
  // active (its frame timers run) while it has the focus and is not iconified.
  void SetActive(bool focused);
  void SetMinimized(bool minimized);
  bool Active() const { return active_; }

  void SetClock(const Clock& clock) { clock_ = &clock; }
  std::uint64_t Now() const { return clock_->NowMs(); }
  void ProcessTimers();
  std::optional<std::uint64_t> NextDeadline() const;

  // The desktop's clipboard, as text.
  void SetClipboardReader(std::function<std::string()> reader) { clipboard_ = std::move(reader); }
  std::string ClipboardText() const { return clipboard_ ? clipboard_() : std::string(); }
  void SetClipboardWriter(std::function<void(const std::string&)> writer) {
    clipboardWriter_ = std::move(writer);
  }
  void SetClipboardText(const std::string& text) const {
    if (clipboardWriter_) clipboardWriter_(text);
  }

  // Windows from bottom to top.
  const std::vector<Form*>& ZOrder() const { return zOrder_; }
  void BringToFront(Form& form);
  Form* TopmostVisible() const;

  // The composed frame is as large as the largest visible window; each window sits
  // centred. The OS window shows it scaled.
  SDL_Point WindowSize() const;
  // The size of the largest window, shown or not: what the OS window's scale is chosen for.
  SDL_Point LargestWindowSize() const;
  SDL_Point FormOrigin(const Form& form) const;

  // Something visible changed; the loop composes and presents before it waits again.
  void Invalidate() {
    needsPresent_ = true;
    composeWhole_ = true;
  }
  // The same, where only this area of the frame changed (in the OS window's frame).
  void InvalidateArea(const SDL_Rect& area);
  // The same, and the next frame is sent whole: a window opened or closed, or the OS
  // window was exposed or moved.
  void InvalidateWhole() {
    Invalidate();
    presentWhole_ = true;
  }
  bool NeedsPresent() const { return needsPresent_; }

  // Draws every visible window in z-order into the frame, which stays valid until the
  // next call.
  SDL_Surface* Compose();
  // Where frames are composed, when not into a surface of the app's own: a surface of the
  // frame's size whose pixels are the OS window's, so that no copy of the frame is kept.
  // Null where there is none; `fresh` is set where its pixels hold no frame composed before.
  using CanvasSource = std::function<SDL_Surface*(SDL_Point size, bool& fresh)>;
  void SetCanvasSource(CanvasSource source) { canvasSource_ = std::move(source); }
  // Draws every visible window in z-order into the surface, only inside `area` when given.
  void ComposeInto(SDL_Surface* target, const SDL_Rect* area);
  // Composes and hands the frame to the presenter at once: whether it goes whole, and the
  // areas that may have changed since the last frame (null: anywhere). Where only areas
  // were invalidated since, only they are composed again.
  void PresentNow();
  using Presenter =
      std::function<void(SDL_Surface* frame, bool whole, const std::vector<SDL_Rect>* changed)>;
  void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

  FontCache& Fonts() { return fonts_; }

  // Program end: every control that holds something open lets it go (with its handler).
  void Finalize();

  // Kept up to date by the timers themselves.
  void AddTimer(Timer* timer);
  void RemoveTimer(Timer* timer);

 private:
  void Adopt(std::unique_ptr<Form> form);
  void UpdateActive();
  Form* FormAt(int x, int y) const;
  // Paints a translucent window over what the target holds in the clip, a band of rows at
  // a time: a layer the size of the window would hold 1.2 MB for the rest of the program.
  void Blend(Form& form, SDL_Surface* target, SDL_Point origin);
  // The surface the next frame goes into (the canvas, else the app's own frame), null while
  // no window shows; one that holds no earlier frame has the frame composed whole.
  SDL_Surface* FrameTarget();
  void ComposeWhole(SDL_Surface* frame);
  static constexpr int kLayerRows = 32;

  std::string title_;
  common::MessageSink messageSink_ = common::PrintMessage;
  SteadyClock steadyClock_;
  const Clock* clock_ = &steadyClock_;
  std::function<std::string()> clipboard_;
  std::function<void(const std::string&)> clipboardWriter_;
  Presenter presenter_;
  CanvasSource canvasSource_;
  FontCache fonts_;
  bool terminated_ = false;
  bool focused_ = false;
  bool minimized_ = false;
  bool active_ = false;
  bool needsPresent_ = false;
  bool presentWhole_ = false;
  bool composeWhole_ = true;
  std::vector<SDL_Rect> changedAreas_;  // invalidated since the last frame
  SDL_Point lastSize_{0, 0};
  assets::SurfacePtr frame_;  // where there is no canvas
  assets::SurfacePtr layer_;  // one band of a translucent window
  Form* pressedForm_ = nullptr;
  Form* keyForm_ = nullptr;  // where the last key went, and so the text it types
  std::vector<Timer*> timers_;
  std::vector<Form*> zOrder_;
  // Last, so that the windows (and the timers and controls they hold) go first.
  std::vector<std::unique_ptr<Form>> forms_;
};

template <class T>
T& App::CreateForm(T*& reference) {
  auto form = std::make_unique<T>(*this);
  T& created = *form;
  reference = &created;
  Adopt(std::move(form));
  return created;
}

template <class Handler>
void App::Dispatch(Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowMessage(error.what());
  } catch (...) {
    ShowMessage("An unexpected error occurred");
  }
}

}  // namespace platform
