/*
 * Owns the game's windows (forms) and routes input, timers and drawing through them. forms_ holds
 * the forms in the order they were adopted, while zOrder_ holds raw pointers from back to front.
 * Input goes to the topmost visible form, in coordinates relative to that form centred in a window
 * as large as the largest visible form. Drawing either composes the whole frame or only the areas
 * recorded by InvalidateArea, merged first, and hands the result to presenter_. Timers register by
 * raw pointer and are walked over copies of the list, so they can add or remove timers while
 * running.
 */
#include "platform/ui/app.hpp"

#include <algorithm>
#include <utility>

#include "platform/ui/control.hpp"
#include "platform/ui/form.hpp"
#include "platform/ui/merge_areas.hpp"
#include "platform/ui/timer.hpp"

namespace platform {

App::App() = default;

App::~App() {
  // The windows' controls and timers reach back into the app as they go.
  while (!forms_.empty()) forms_.pop_back();
}

void App::Adopt(std::unique_ptr<Form> form) {
  Form& adopted = *form;
  forms_.push_back(std::move(form));
  // A new form goes on top.
  zOrder_.push_back(&adopted);
  Dispatch([&adopted] { adopted.FormCreate(); });
}

void App::ShowMessage(std::string_view message) {
  if (messageSink_) messageSink_(title_, common::MessageText(message));
}

void App::MouseDown(int x, int y) {
  // The pressed form gets the matching MouseUp even if the pointer has left it, since MouseUp uses
  // pressedForm_ rather than FormAt.
  pressedForm_ = FormAt(x, y);
  if (!pressedForm_) return;
  const SDL_Point origin = FormOrigin(*pressedForm_);
  pressedForm_->MouseDown({x - origin.x, y - origin.y});
}

void App::MouseUp(int x, int y) {
  Form* form = std::exchange(pressedForm_, nullptr);
  if (!form) return;
  const SDL_Point origin = FormOrigin(*form);
  form->MouseUp({x - origin.x, y - origin.y});
}

void App::Click(int x, int y) {
  MouseDown(x, y);
  MouseUp(x, y);
}

void App::KeyDown(const KeyEvent& key) {
  // Text input that follows a key goes to this same form, even if another form has come to the
  // front since; TextInput drops it if that form is now hidden.
  keyForm_ = TopmostVisible();
  if (keyForm_) keyForm_->KeyDown(key);
}

void App::GamepadButton(std::uint8_t button) {
  keyForm_ = TopmostVisible();
  if (keyForm_) keyForm_->GamepadButton(button);
}

void App::TextInput(std::string_view text) {
  Form* form = keyForm_ ? keyForm_ : TopmostVisible();
  if (form && form->Visible()) form->TextInput(text);
}

void App::SetActive(bool focused) {
  focused_ = focused;
  UpdateActive();
}

void App::SetMinimized(bool minimized) {
  minimized_ = minimized;
  UpdateActive();
}

void App::UpdateActive() {
  const bool active = focused_ && !minimized_;
  // Timers hear only of real changes: regaining focus while minimized keeps the app inactive.
  if (active == active_) return;
  active_ = active;
  const std::uint64_t now = Now();
  for (Timer* timer : std::vector<Timer*>(timers_)) timer->ActiveChanged(active, now);
}

void App::ProcessTimers() {
  for (Timer* timer : std::vector<Timer*>(timers_)) {
    // Once a timer has ended the app, the timers after it are not polled.
    if (terminated_) return;
    // Now() is read for each timer, so each one sees the time after the earlier timers ran.
    timer->Poll(Now(), active_);
  }
}

std::optional<std::uint64_t> App::NextDeadline() const {
  std::optional<std::uint64_t> next;
  for (const Timer* timer : timers_) {
    if (auto deadline = timer->Deadline(active_); deadline && (!next || *deadline < *next)) {
      next = deadline;
    }
  }
  return next;
}

void App::BringToFront(Form& form) {
  auto found = std::find(zOrder_.begin(), zOrder_.end(), &form);
  // Nothing moves and no redraw is asked when the form is absent or already on top.
  if (found == zOrder_.end() || found + 1 == zOrder_.end()) return;
  std::rotate(found, found + 1, zOrder_.end());
  // A hidden form changes no pixels by moving.
  if (form.Visible()) Invalidate();
}

void App::CloseTopmost() {
  if (Form* top = TopmostVisible()) top->Close();
}

Form* App::TopmostVisible() const {
  for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
    if ((*it)->Visible()) return *it;
  }
  return nullptr;
}

Form* App::FormAt(int x, int y) const {
  // Searching from the top makes overlapping forms give the upper one.
  for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
    Form* form = *it;
    if (!form->Visible()) continue;
    const SDL_Point origin = FormOrigin(*form);
    const SDL_Rect area{origin.x, origin.y, form->ClientWidth(), form->ClientHeight()};
    const SDL_Point point{x, y};
    if (SDL_PointInRect(&point, &area)) return form;
  }
  return nullptr;
}

SDL_Point App::WindowSize() const {
  SDL_Point size{0, 0};
  for (const Form* form : zOrder_) {
    if (!form->Visible()) continue;
    size.x = std::max(size.x, form->ClientWidth());
    size.y = std::max(size.y, form->ClientHeight());
  }
  // With nothing shown for a moment the window keeps its size.
  return size.x > 0 && size.y > 0 ? size : lastSize_;
}

SDL_Point App::LargestWindowSize() const {
  SDL_Point size{0, 0};
  // Counts hidden forms too, unlike WindowSize.
  for (const auto& form : forms_) {
    size.x = std::max(size.x, form->ClientWidth());
    size.y = std::max(size.y, form->ClientHeight());
  }
  return size;
}

SDL_Point App::FormOrigin(const Form& form) const {
  const SDL_Point size = WindowSize();
  // Centres the form: a 320x200 form in a 640x480 window has its origin at (160, 140); an odd
  // margin rounds down.
  return {(size.x - form.ClientWidth()) / 2, (size.y - form.ClientHeight()) / 2};
}

void App::InvalidateArea(const SDL_Rect& area) {
  needsPresent_ = true;
  // Once a whole compose is due, areas are not collected, since the whole frame is redrawn.
  if (!composeWhole_) changedAreas_.push_back(area);
}

SDL_Surface* App::FrameTarget() {
  const SDL_Point size = WindowSize();
  if (size.x <= 0 || size.y <= 0) return nullptr;
  // Only this updates lastSize_, so WindowSize falls back to the size last drawn at.
  lastSize_ = size;
  bool fresh = false;
  if (SDL_Surface* canvas = canvasSource_ ? canvasSource_(size, fresh) : nullptr) {
    frame_.reset();
    // A fresh canvas forces a whole compose, and the own frame is released while a canvas is used.
    if (fresh) composeWhole_ = true;
    return canvas;
  }
  // The own surface is remade when the size changes, which also forces a whole compose.
  if (!frame_ || frame_->w != size.x || frame_->h != size.y) {
    frame_ = assets::CreateSurface(size.x, size.y);
    composeWhole_ = true;
  }
  return frame_.get();
}

SDL_Surface* App::Compose() {
  SDL_Surface* frame = FrameTarget();
  ComposeWhole(frame);
  return frame;
}

void App::ComposeWhole(SDL_Surface* frame) {
  needsPresent_ = false;
  composeWhole_ = false;
  changedAreas_.clear();
  if (frame) ComposeInto(frame, nullptr);
}

void App::ComposeInto(SDL_Surface* target, const SDL_Rect* area) {
  const ClipScope clip(target, area ? *area : SDL_Rect{0, 0, target->w, target->h});
  const SDL_Point size = WindowSize();
  // Around a smaller window the OS window is black; a window that fills it leaves no
  // margin to clear.
  const bool covered = std::any_of(zOrder_.begin(), zOrder_.end(), [size](const Form* form) {
    return form->Visible() && !form->AlphaBlend() && form->ClientWidth() == size.x &&
           form->ClientHeight() == size.y;
  });
  // The margin is cleared only when no opaque full-size visible form covers the window.
  if (!covered) SDL_FillRect(target, nullptr, kBlack.Argb());
  for (Form* form : zOrder_) {
    if (!form->Visible()) continue;
    const SDL_Point origin = FormOrigin(*form);
    if (form->AlphaBlend()) {
      Blend(*form, target, origin);
    } else {
      form->Paint(target, origin);
    }
  }
}

void App::Blend(Form& form, SDL_Surface* target, SDL_Point origin) {
  SDL_Rect clip{};
  SDL_GetClipRect(target, &clip);
  const SDL_Rect bounds{origin.x, origin.y, form.ClientWidth(), form.ClientHeight()};
  SDL_Rect area{};
  if (!SDL_IntersectRect(&clip, &bounds, &area)) return;
  // The layer is kLayerRows tall and as wide as the form, and it is reused while the width
  // matches.
  if (!layer_ || layer_->w != form.ClientWidth()) {
    layer_ = assets::CreateSurface(form.ClientWidth(), kLayerRows);
    SDL_SetSurfaceBlendMode(layer_.get(), SDL_BLENDMODE_BLEND);
  }
  SDL_SetSurfaceAlphaMod(layer_.get(), form.AlphaBlendValue());
  for (int top = area.y; top < area.y + area.h; top += kLayerRows) {
    // The band's first row is the layer's first.
    form.Paint(layer_.get(), {0, origin.y - top});
    // The last band can be shorter than kLayerRows.
    SDL_Rect band{area.x - origin.x, 0, area.w, std::min(kLayerRows, area.y + area.h - top)};
    SDL_Rect destination{area.x, top, 0, 0};
    SDL_BlitSurface(layer_.get(), &band, target, &destination);
  }
}

void App::PresentNow() {
  const bool whole = std::exchange(presentWhole_, false);
  SDL_Surface* frame = FrameTarget();
  // With no frame, or a whole compose due, everything is recomposed and the presenter gets no area
  // list.
  if (!frame || composeWhole_) {
    ComposeWhole(frame);
    if (frame && presenter_) presenter_(frame, whole, nullptr);
    return;
  }
  needsPresent_ = false;
  // Areas are merged before composing, and the presenter gets the merged list.
  MergeAreas(changedAreas_);
  for (const SDL_Rect& area : changedAreas_) ComposeInto(frame, &area);
  if (presenter_) presenter_(frame, whole, &changedAreas_);
  changedAreas_.clear();
}

void App::Finalize() {
  for (const auto& form : forms_) form->Finalize();
}

void App::AddTimer(Timer* timer) {
  timers_.push_back(timer);
}

void App::RemoveTimer(Timer* timer) {
  // Removes every entry for this timer.
  std::erase(timers_, timer);
}

}  // namespace platform
