#pragma once

#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_surface.h>

#include <functional>
#include <string_view>

#include "assets/picture.hpp"
#include "platform/ui/key_codes.hpp"

namespace platform {

class App;
class Form;

// A control placed on a window at a rectangle in the window's client pixels.
class Control {
 public:
  Control(Form& parent, SDL_Rect bounds);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Form& Parent() const { return parent_; }

  int Left() const { return bounds_.x; }
  int Top() const { return bounds_.y; }
  int Width() const { return bounds_.w; }
  int Height() const { return bounds_.h; }
  const SDL_Rect& Bounds() const { return bounds_; }
  virtual void SetBounds(SDL_Rect bounds);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  // A control with a click handler takes the clicks on its area.
  std::function<void()> OnClick;

  // Runs the click handler through the app's dispatch, as a click or a key that presses
  // the control does.
  void Click();

  bool Focused() const;
  void SetFocus();
  virtual bool CanFocus() const { return false; }
  virtual bool TakesClicks() const { return static_cast<bool>(OnClick); }

  // Draws the control; `origin` is where the window's top-left lies in the target, whose
  // clip rectangle is the window.
  virtual void Paint(SDL_Surface* target, SDL_Point origin) = 0;
  // Whether Paint covers every pixel of the control's area, hiding what lies beneath.
  virtual bool Opaque() const { return false; }

  // The mouse went down on the control, at `at` in the control's own pixels; it goes up
  // inside the control or not. A release inside is a click.
  virtual void MouseDown(SDL_Point /*at*/) {}
  virtual void MouseUp(bool inside);
  virtual void KeyDown(const KeyEvent& /*key*/) {}
  virtual void TextInput(std::string_view /*text*/) {}

  // The focus came to the control by the keyboard (Tab) or with its window's opening.
  virtual void Entered() {}

  // The window was shown or hidden, or the program ends.
  virtual void Shown() {}
  virtual void Hidden() {}
  virtual void Finalize() {}

 protected:
  App& GetApp() const;
  void Invalidate();
  // What it shows changed, and nothing outside its bounds (or this area of them, in its
  // own pixels).
  void InvalidateContent();
  void InvalidateContent(const SDL_Rect& area);

 private:
  Form& parent_;
  SDL_Rect bounds_;
  bool visible_ = true;
};

// Narrows the target's clip rectangle to `area` for as long as it lives.
class ClipScope {
 public:
  ClipScope(SDL_Surface* target, const SDL_Rect& area);
  ~ClipScope();
  ClipScope(const ClipScope&) = delete;
  ClipScope& operator=(const ClipScope&) = delete;
  bool Empty() const { return empty_; }

 private:
  SDL_Surface* target_;
  SDL_Rect saved_;
  bool empty_;
};

void FillRect(SDL_Surface* target, SDL_Rect rect, assets::Rgb color);

}  // namespace platform
