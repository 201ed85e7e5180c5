#include "assets/drawn_areas.hpp"

#include <algorithm>
#include <utility>

namespace assets {

namespace {

// Past this many areas a frame is treated as changed everywhere: cheaper than the list.
constexpr std::size_t kMostAreas = 64;

// The surfaces that record their drawing: few (the play field's), so a list will do.
std::vector<std::pair<const SDL_Surface*, DrawnAreas*>>& Recorders() {
  static std::vector<std::pair<const SDL_Surface*, DrawnAreas*>> recorders;
  return recorders;
}

bool Same(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

bool DrawnAreas::Backdrop::operator==(const Backdrop& other) const {
  return picture == other.picture && Same(source, other.source) && at.x == other.at.x &&
         at.y == other.at.y && Same(clip, other.clip);
}

DrawnAreas* DrawnAreas::Of(const SDL_Surface* surface) {
  for (const auto& [recorded, areas] : Recorders()) {
    if (recorded == surface) return areas;
  }
  return nullptr;
}

DrawnAreas::~DrawnAreas() {
  std::erase_if(Recorders(), [this](const auto& entry) { return entry.second == this; });
}

void DrawnAreas::Attach(SDL_Surface* surface) {
  Detach(surface);
  Recorders().emplace_back(surface, this);
  Forget();
}

void DrawnAreas::Detach(SDL_Surface* surface) {
  std::erase_if(Recorders(), [surface](const auto& entry) { return entry.first == surface; });
}

void DrawnAreas::Forget() {
  backdrop_.reset();
  overBackdrop_.clear();
  changed_.clear();
  wholeChanged_ = true;
}

bool DrawnAreas::CoversOpaquely(const SDL_Surface* picture, const SDL_Rect& drawn,
                                const SDL_Surface* target) {
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetSurfaceBlendMode(const_cast<SDL_Surface*>(picture), &blend);
  return blend == SDL_BLENDMODE_NONE && !SDL_HasColorKey(const_cast<SDL_Surface*>(picture)) &&
         Same(drawn, target->clip_rect);
}

void DrawnAreas::Draw(SDL_Surface* picture, const SDL_Rect& source, SDL_Surface* target, int x,
                      int y) {
  const SDL_Rect wanted{x, y, source.w, source.h};
  SDL_Rect drawn;
  if (!SDL_IntersectRect(&wanted, &target->clip_rect, &drawn)) return;
  const Backdrop backdrop{picture, source, {x, y}, target->clip_rect};
  if (!CoversOpaquely(picture, drawn, target)) {
    SDL_Rect from = source;
    SDL_Rect to{x, y, 0, 0};
    SDL_BlitSurface(picture, &from, target, &to);
    Drawn(target, drawn);
    return;
  }
  if (backdrop_ != backdrop) {
    SDL_Rect from = source;
    SDL_Rect to{x, y, 0, 0};
    SDL_BlitSurface(picture, &from, target, &to);
    Forget();
    backdrop_ = backdrop;
    return;
  }
  // The same pixels are still everywhere nothing was drawn over them.
  for (const SDL_Rect& area : overBackdrop_) {
    SDL_Rect from{source.x + area.x - x, source.y + area.y - y, area.w, area.h};
    SDL_Rect to = area;
    SDL_BlitSurface(picture, &from, target, &to);
  }
  if (!wholeChanged_) changed_.insert(changed_.end(), overBackdrop_.begin(), overBackdrop_.end());
  overBackdrop_.clear();
}

void DrawnAreas::Drawn(const SDL_Surface* target, SDL_Rect area) {
  if (!SDL_IntersectRect(&area, &target->clip_rect, &area)) return;
  if (backdrop_) {
    if (overBackdrop_.size() < kMostAreas) {
      overBackdrop_.push_back(area);
    } else {
      backdrop_.reset();  // the next backdrop is drawn whole
      overBackdrop_.clear();
    }
  }
  if (wholeChanged_) return;
  if (changed_.size() < kMostAreas) {
    changed_.push_back(area);
  } else {
    changed_.clear();
    wholeChanged_ = true;
  }
}

std::optional<std::vector<SDL_Rect>> DrawnAreas::TakeChanged() {
  if (std::exchange(wholeChanged_, false)) {
    changed_.clear();
    return std::nullopt;
  }
  return std::exchange(changed_, {});
}

}  // namespace assets
