#pragma once

#include <string>
#include <string_view>

#include "platform/text/fonts.hpp"
#include "platform/ui/control.hpp"

namespace platform {

// A push button: a click, or Enter or Space while it has the focus, runs its click
// handler; a key held down presses it once. A button that is clicked takes the focus.
class Button : public Control {
 public:
  Button(Form& parent, SDL_Rect bounds);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);

  const Font& GetFont() const { return font_; }
  void SetFont(const Font& font);

  bool CanFocus() const override { return true; }
  bool TakesClicks() const override { return true; }
  void MouseDown(SDL_Point at) override;
  void MouseUp(bool inside) override;
  void KeyDown(const KeyEvent& key) override;
  void Paint(SDL_Surface* target, SDL_Point origin) override;

 private:
  void PaintFrame(SDL_Surface* target, const SDL_Rect& area) const;

  std::string caption_;
  Font font_;
  bool pressed_ = false;
};

}  // namespace platform
