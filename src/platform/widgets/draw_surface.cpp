/*
 * Keeps an off-screen surface that the game draws on, and copies it onto the window when painted.
 * Shown creates the surface filled black whenever none exists and attaches it to the drawn-area
 * tracker; Hidden and Finalize detach and free it. TextOut skips a line that the text cache and
 * tracker report as already standing there. Present invalidates only the changed rectangles the
 * tracker reports, or the whole control when it gives none, then presents at once. The initialize
 * handler is dispatched on the first setup only, and the finalize handler only after a setup.
 */
#include "platform/widgets/draw_surface.hpp"

#include <optional>
#include <utility>
#include <vector>

#include "platform/text/fonts.hpp"
#include "platform/text/text.hpp"
#include "platform/ui/app.hpp"
#include "platform/ui/colors.hpp"

namespace platform {

DrawSurface::DrawSurface(Form& parent, SDL_Rect bounds) : Control(parent, bounds) {}

void DrawSurface::TextOut(int x, int y, std::string_view text, int points) {
  if (!surface_) return;
  const Font font{.Height = PointsToPixels(points), .Color = kWhite};
  TTF_Font* face = GetApp().Fonts().Get(font);
  const std::string line = SanitizeUtf8(text);
  const std::optional<assets::DrawnAreas::Drawing> drawing =
      texts_.Placed(face, line, x, y, font.Color);
  // Nothing to draw, or the same line stands there already.
  if (!drawing || !drawn_.WillDraw(*drawing, surface_.get())) return;
  texts_.Draw(surface_.get(), face, line, x, y, font.Color);
}

void DrawSurface::Present() {
  if (!surface_) return;
  // An empty optional from TakeChanged means no list of parts, so the whole control is invalidated
  // instead.
  if (std::optional<std::vector<SDL_Rect>> changed = drawn_.TakeChanged(surface_.get())) {
    for (const SDL_Rect& area : *changed) InvalidateContent(area);
  } else {
    Invalidate();
  }
  GetApp().PresentNow();
}

void DrawSurface::Paint(SDL_Surface* target, SDL_Point origin) {
  if (!surface_) return;
  // SDL_BlitSurface reads only x and y of the destination here, so the whole surface is copied at
  // the control's position.
  SDL_Rect destination{origin.x + Left(), origin.y + Top(), 0, 0};
  SDL_BlitSurface(surface_.get(), nullptr, target, &destination);
}

// A 640x480 surface on a 640x400 control counts as opaque; a missing or smaller surface does not.
bool DrawSurface::Opaque() const {
  // Its pixels are copied, never blended.
  return surface_ && surface_->w >= Width() && surface_->h >= Height();
}

void DrawSurface::Shown() {
  // What is on it is shown whole again.
  drawn_.Forget();
  // A surface that still exists keeps its pixels; only a missing one, such as after Hidden, is
  // made again and filled black.
  if (surface_) return;
  surface_ = assets::CreateSurface(Width(), Height());
  SDL_FillRect(surface_.get(), nullptr, kBlack.Argb());
  drawn_.Attach(surface_.get());
  // std::exchange sets setUp_ and yields its old value, so the handler is dispatched only on the
  // first setup and not on later shows.
  if (!std::exchange(setUp_, true) && OnInitialize) GetApp().Dispatch(OnInitialize);
}

void DrawSurface::Hidden() {
  LetGoOfPixels();
}

void DrawSurface::Finalize() {
  // Runs once and only after a setup: a second call, or one before any show, returns here.
  if (!std::exchange(setUp_, false)) return;
  if (OnFinalize) GetApp().Dispatch(OnFinalize);
  LetGoOfPixels();
}

void DrawSurface::LetGoOfPixels() {
  if (!surface_) return;
  drawn_.Detach(surface_.get());
  surface_.reset();
}

}  // namespace platform
