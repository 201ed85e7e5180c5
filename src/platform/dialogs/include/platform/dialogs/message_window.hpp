#pragma once

#include <SDL2/SDL.h>

#include <functional>
#include <string>
#include <string_view>

#include "assets/picture.hpp"
#include "common/sdl_handles.hpp"
#include "platform/present/scale.hpp"
#include "platform/widgets/message_form.hpp"

namespace platform {

class App;

// Where a box of the given size opens: centred over `over`, then moved as little as needed
// to lie wholly on `screen` (its top-left corner kept on the screen when it is larger).
SDL_Point PlaceBox(SDL_Point size, const SDL_Rect& over, const SDL_Rect& screen);

// A message box in an OS window of its own, drawn by the game at the game's scale: centred
// over the game in its owner (the game's OS window, or the screen when there is none or it
// is not shown yet), wholly on the screen and kept above the owner. While it is open the owner
// takes no input and is repainted by `repaintOwner` when uncovered; when it closes the owner has
// the focus again.
class MessageWindow {
 public:
  MessageWindow(App& app, SDL_Window* owner, const std::string& caption, std::string_view text,
                std::function<void()> repaintOwner, const GameView& game = {});
  ~MessageWindow();
  MessageWindow(const MessageWindow&) = delete;
  MessageWindow& operator=(const MessageWindow&) = delete;

  // Whether the OS window could be made, with pixels the game can draw on.
  bool Opened() const { return window_ != nullptr; }
  // Waits in SDL's queue until the player closes the box.
  void Run();
  void Handle(const SDL_Event& event);
  bool Done() const { return form_.Done(); }

  SDL_Window* Window() const { return window_.get(); }

 private:
  bool OwnerShown() const;
  SDL_Rect Over(const GameView& game) const;
  void HandleOwnerEvent(const SDL_Event& event);
  void Present();

  App& app_;
  SDL_Window* owner_;
  std::function<void()> repaintOwner_;
  SDL_Rect screen_;
  Scale scale_;
  MessageForm form_;
  Viewport view_;
  common::WindowPtr window_;
  Uint32 id_ = 0;
  assets::SurfacePtr frame_;
  assets::SurfacePtr scaled_;  // the box at the game's scale, where that is not 1
};

}  // namespace platform
