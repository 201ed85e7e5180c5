#pragma once

#include <SDL2/SDL_surface.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "assets/picture.hpp"
#include "platform/ui/colors.hpp"
#include "platform/ui/key_codes.hpp"

namespace platform {

class App;
class Control;

// One logical window of the game: its client size, background, controls and handlers.
// Windows are created once by the app and afterwards only shown and hidden.
class Form {
 public:
  Form(App& app, int clientWidth, int clientHeight);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  App& GetApp() const { return app_; }

  int ClientWidth() const { return width_; }
  int ClientHeight() const { return height_; }
  void SetClientSize(int width, int height);

  assets::Rgb Color() const { return color_; }
  void SetColor(assets::Rgb color);

  // A window drawn with a whole-window opacity (0 ... 255) over what lies beneath.
  bool AlphaBlend() const { return alphaBlend_; }
  std::uint8_t AlphaBlendValue() const { return alphaBlendValue_; }
  void SetAlphaBlend(bool on, std::uint8_t value = 255);

  bool Visible() const { return visible_; }
  // Brings the window to the front; a hidden one becomes visible, runs its show handler,
  // and its controls learn that it is shown.
  void Show();
  void Hide();
  // Runs the close handler, then hides the window, or ends the program for the main one.
  void Close();

  // The control with the keyboard focus: the first in the tab order until one is chosen.
  Control* ActiveControl() const { return activeControl_; }
  void SetActiveControl(Control* control);
  // Moves the focus to the next (or previous) visible control that takes it, which learns
  // that it was entered.
  void SelectNext(bool backward);

  // Handlers; each runs through the app's dispatch.
  virtual void FormCreate() {}
  virtual void FormShow() {}
  virtual void FormHide() {}
  virtual void FormClose() {}
  virtual void FormKeyDown(int /*key*/) {}

  // Whether a game controller works the window as a menu (KeyNavigation sets it): see
  // GamepadButtonKey.
  bool GamepadMenu() const { return gamepadMenu_; }
  void SetGamepadMenu(bool on) { gamepadMenu_ = on; }
  // A game controller's button went down while the window has the keys: by default it acts
  // as the key it stands for on the window (GamepadButtonKey), if any.
  virtual void GamepadButton(std::uint8_t button);

  // Used by the app.
  void Paint(SDL_Surface* target, SDL_Point origin);
  Control* ControlAt(int x, int y) const;
  // The left button went down or up at a point of the window, in its client pixels: a
  // press goes to the topmost control there that takes clicks (which takes the focus if it
  // can), and a release over the pressed control is a click on it.
  void MouseDown(SDL_Point at);
  void MouseUp(SDL_Point at);
  void KeyDown(const KeyEvent& key);
  void TextInput(std::string_view text);
  void Finalize();
  void Invalidate();
  // Only this area of the window (in its own pixels) changed.
  void InvalidateArea(const SDL_Rect& area);

  // Used by the controls: they join in the order they are made, which is their z-order
  // (first at the bottom) and their tab order.
  void AddControl(Control* control);
  void RemoveControl(Control* control);

 private:
  Control* NextFocus(bool backward) const;
  // Whether an opaque control hides the whole window.
  bool CoveredByAControl() const;

  App& app_;
  int width_;
  int height_;
  assets::Rgb color_ = kButtonFace;
  bool alphaBlend_ = false;
  std::uint8_t alphaBlendValue_ = 255;
  bool visible_ = false;
  bool gamepadMenu_ = false;
  Control* activeControl_ = nullptr;
  Control* pressedControl_ = nullptr;
  std::vector<Control*> controls_;
};

}  // namespace platform
