/*
 * Ties each control to its window: a control joins the window's list when built and leaves it when
 * destroyed. Changes to bounds or visibility repaint the whole window, while content changes
 * repaint only the control's rectangle in window pixels. Clicks run through the app's Dispatch.
 * ClipScope narrows a surface's clip for one drawing pass and restores the saved clip when it
 * ends.
 */
#include "platform/ui/control.hpp"

#include "platform/ui/app.hpp"
#include "platform/ui/form.hpp"

namespace platform {

Control::Control(Form& parent, SDL_Rect bounds) : parent_(parent), bounds_(bounds) {
  parent_.AddControl(this);
}

Control::~Control() {
  parent_.RemoveControl(this);
}

void Control::SetBounds(SDL_Rect bounds) {
  if (bounds.x == bounds_.x && bounds.y == bounds_.y && bounds.w == bounds_.w &&
      bounds.h == bounds_.h) {
    return;
  }
  bounds_ = bounds;
  Invalidate();
}

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Invalidate();
}

bool Control::Focused() const {
  return parent_.ActiveControl() == this;
}

void Control::SetFocus() {
  parent_.SetActiveControl(this);
}

void Control::MouseUp(bool inside) {
  if (inside) Click();
}

App& Control::GetApp() const {
  return parent_.GetApp();
}

void Control::Invalidate() {
  parent_.Invalidate();
}

void Control::InvalidateContent() {
  parent_.InvalidateArea(bounds_);
}

void Control::InvalidateContent(const SDL_Rect& area) {
  // The area is in the control's own pixels, so {2,3,10,5} on a control at (40,20) marks
  // {42,23,10,5} of the window.
  parent_.InvalidateArea({bounds_.x + area.x, bounds_.y + area.y, area.w, area.h});
}

void Control::Click() {
  if (OnClick) GetApp().Dispatch(OnClick);
}

ClipScope::ClipScope(SDL_Surface* target, const SDL_Rect& area) : target_(target) {
  SDL_GetClipRect(target_, &saved_);
  SDL_Rect narrowed{};
  empty_ = !SDL_IntersectRect(&saved_, &area, &narrowed);
  SDL_SetClipRect(target_, &narrowed);
}

ClipScope::~ClipScope() {
  SDL_SetClipRect(target_, &saved_);
}

void FillRect(SDL_Surface* target, SDL_Rect rect, assets::Rgb color) {
  SDL_FillRect(target, &rect, color.Argb());
}

}  // namespace platform
