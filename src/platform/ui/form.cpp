/*
 * Runs one logical window. Its controls, kept in creation order as both paint and tab order,
 * receive the mouse, key and text input the app routes here. Handlers run through the app's
 * Dispatch, so one that throws does not stop the rest of the call. A hidden window asks the app
 * for no repaint. Controls register and unregister themselves, and removal clears the focus and
 * press pointers so that neither keeps the old control.
 */
#include "platform/ui/form.hpp"

#include <algorithm>
#include <utility>

#include "platform/ui/app.hpp"
#include "platform/ui/control.hpp"
#include "platform/ui/key_codes.hpp"

namespace platform {

namespace {

bool Contains(const SDL_Rect& rect, int x, int y) {
  const SDL_Point point{x, y};
  return SDL_PointInRect(&point, &rect);
}

}  // namespace

Form::Form(App& app, int clientWidth, int clientHeight)
    : app_(app), width_(clientWidth), height_(clientHeight) {}

Form::~Form() = default;

void Form::SetClientSize(int width, int height) {
  width_ = width;
  height_ = height;
  Invalidate();
}

void Form::SetColor(assets::Rgb color) {
  color_ = color;
  Invalidate();
}

void Form::SetAlphaBlend(bool on, std::uint8_t value) {
  alphaBlend_ = on;
  alphaBlendValue_ = value;
  Invalidate();
}

void Form::Show() {
  app_.BringToFront(*this);
  if (visible_) return;
  visible_ = true;
  app_.InvalidateWhole();
  if (!activeControl_) SetActiveControl(NextFocus(false));
  if (activeControl_) activeControl_->Entered();
  app_.Dispatch([this] { FormShow(); });
  // The controls learn of the showing after the show handler, as a drawing surface is
  // first set up only once the window's own preparations are done.
  for (Control* control : std::vector<Control*>(controls_)) control->Shown();
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  app_.InvalidateWhole();
  app_.Dispatch([this] { FormHide(); });
  // Iterates over a copy, so a Hidden call that adds or removes controls does not disturb the
  // loop.
  for (Control* control : std::vector<Control*>(controls_)) control->Hidden();
}

void Form::Close() {
  app_.Dispatch([this] { FormClose(); });
  // HasForms is checked first because MainForm reads the front of the form list.
  if (app_.HasForms() && &app_.MainForm() == this) {
    app_.Terminate();
  } else {
    Hide();
  }
}

void Form::SetActiveControl(Control* control) {
  if (control == activeControl_) return;
  activeControl_ = control;
  Invalidate();
}

void Form::SelectNext(bool backward) {
  Control* next = NextFocus(backward);
  if (!next) return;
  SetActiveControl(next);
  next->Entered();
}

// Candidates are visible focusable controls in tab order, reversed for Shift+Tab, and the one
// after the current is taken, wrapping round. With order A,B,C and C active, A is chosen; with no
// active control, or one not among the candidates, A as well.
Control* Form::NextFocus(bool backward) const {
  std::vector<Control*> order;
  for (Control* control : controls_) {
    if (control->CanFocus() && control->Visible()) order.push_back(control);
  }
  if (order.empty()) return nullptr;
  if (backward) std::reverse(order.begin(), order.end());
  auto current = std::find(order.begin(), order.end(), activeControl_);
  if (current == order.end() || ++current == order.end()) current = order.begin();
  return *current;
}

void Form::Paint(SDL_Surface* target, SDL_Point origin) {
  const SDL_Rect area{origin.x, origin.y, width_, height_};
  // Drawing is clipped to the window's rectangle in the frame, and a window wholly outside the
  // current clip draws nothing.
  ClipScope clip(target, area);
  if (clip.Empty()) return;
  // The play field covers its whole window: filling the window first would be lost work
  // on every frame.
  if (!CoveredByAControl()) FillRect(target, area, color_);
  for (Control* control : controls_) {
    if (control->Visible()) control->Paint(target, origin);
  }
}

// Only a single visible opaque control whose bounds, cut to the window, equal the whole window
// counts; two controls that cover it together do not.
bool Form::CoveredByAControl() const {
  const SDL_Rect area{0, 0, width_, height_};
  return std::any_of(controls_.begin(), controls_.end(), [&area](const Control* control) {
    SDL_Rect covered{};
    return control->Visible() && control->Opaque() &&
           SDL_IntersectRect(&control->Bounds(), &area, &covered) &&
           SDL_RectEquals(&covered, &area);
  });
}

Control* Form::ControlAt(int x, int y) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    Control* control = *it;
    if (control->Visible() && control->TakesClicks() && Contains(control->Bounds(), x, y)) {
      return control;
    }
  }
  return nullptr;
}

void Form::MouseDown(SDL_Point at) {
  pressedControl_ = ControlAt(at.x, at.y);
  if (!pressedControl_) return;
  if (pressedControl_->CanFocus()) SetActiveControl(pressedControl_);
  // The point is shifted into the control's own pixels, so a press at (50,30) on a control at
  // (40,20) arrives as (10,10).
  pressedControl_->MouseDown({at.x - pressedControl_->Left(), at.y - pressedControl_->Top()});
}

void Form::MouseUp(SDL_Point at) {
  // The press is cleared before the control hears the release, so a release with no press before
  // it does nothing.
  Control* control = std::exchange(pressedControl_, nullptr);
  if (!control) return;
  // The release counts as inside only while the window and the control are still visible and the
  // point lies in the control's bounds.
  control->MouseUp(visible_ && control->Visible() && Contains(control->Bounds(), at.x, at.y));
}

void Form::KeyDown(const KeyEvent& key) {
  app_.Dispatch([this, &key] { FormKeyDown(key.Key); });
  // A key handler that closed its window has used the key up.
  if (!visible_) return;
  if (key.Key == kVkTab) {
    SelectNext(key.Shift);
  } else if (activeControl_ && activeControl_->Visible()) {
    activeControl_->KeyDown(key);
  }
}

void Form::GamepadButton(std::uint8_t button) {
  // A button that stands for no key (0) is dropped; the others enter KeyDown as plain presses
  // without modifiers.
  if (const int key = GamepadButtonKey(button, gamepadMenu_)) KeyDown({.Key = key});
}

void Form::TextInput(std::string_view text) {
  if (activeControl_ && activeControl_->Visible()) activeControl_->TextInput(text);
}

void Form::Finalize() {
  for (Control* control : controls_) control->Finalize();
}

void Form::Invalidate() {
  if (visible_) app_.Invalidate();
}

void Form::InvalidateArea(const SDL_Rect& area) {
  if (!visible_) return;
  const SDL_Point origin = app_.FormOrigin(*this);
  app_.InvalidateArea({origin.x + area.x, origin.y + area.y, area.w, area.h});
}

void Form::AddControl(Control* control) {
  controls_.push_back(control);
}

void Form::RemoveControl(Control* control) {
  std::erase(controls_, control);
  if (activeControl_ == control) activeControl_ = nullptr;
  if (pressedControl_ == control) pressedControl_ = nullptr;
}

}  // namespace platform
