#include "assets/drawn_areas.hpp"

#include <algorithm>
#include <cstring>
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
  kept_.clear();
  keptPixels_.clear();
  changed_.clear();
  wholeChanged_ = true;
}

std::optional<DrawnAreas::Backdrop> DrawnAreas::BackdropOf(const Drawing& drawing,
                                                           const SDL_Surface* target) {
  const SDL_Rect wanted{drawing.at.x, drawing.at.y, drawing.source.w, drawing.source.h};
  SDL_Rect drawn;
  if (!drawing.opaque || !SDL_IntersectRect(&wanted, &target->clip_rect, &drawn) ||
      !Same(drawn, target->clip_rect)) {
    return std::nullopt;
  }
  return Backdrop{drawing.picture, drawing.source, drawing.at, target->clip_rect};
}

bool DrawnAreas::PutBack(const Drawing& drawing, SDL_Surface* target) {
  if (!backdrop_ || BackdropOf(drawing, target) != backdrop_) return false;
  PutBackKept(target);
  if (!wholeChanged_) {
    for (const Kept& kept : kept_) changed_.push_back(kept.area);
  }
  kept_.clear();
  keptPixels_.clear();
  return true;
}

void DrawnAreas::WillDraw(const Drawing& drawing, SDL_Surface* target) {
  if (std::optional<Backdrop> backdrop = BackdropOf(drawing, target)) {
    Forget();
    backdrop_ = backdrop;
    return;
  }
  WillDrawOver(target, {drawing.at.x, drawing.at.y, drawing.source.w, drawing.source.h});
}

void DrawnAreas::WillDrawOver(const SDL_Surface* target, SDL_Rect area) {
  if (!SDL_IntersectRect(&area, &target->clip_rect, &area)) return;
  if (backdrop_) {
    if (kept_.size() < kMostAreas) {
      Keep(target, area);
    } else {
      backdrop_.reset();  // the next backdrop is drawn whole
      kept_.clear();
      keptPixels_.clear();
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

void DrawnAreas::Keep(const SDL_Surface* target, const SDL_Rect& area) {
  const std::size_t rowBytes = static_cast<std::size_t>(area.w) * target->format->BytesPerPixel;
  kept_.push_back({area, keptPixels_.size()});
  const auto* from = static_cast<const std::uint8_t*>(target->pixels) + area.y * target->pitch +
                     area.x * target->format->BytesPerPixel;
  for (int row = 0; row < area.h; ++row, from += target->pitch) {
    keptPixels_.insert(keptPixels_.end(), from, from + rowBytes);
  }
}

// Latest first: each kept area holds what the drawings before it left there, so the last
// one put back is the backdrop itself.
void DrawnAreas::PutBackKept(SDL_Surface* target) {
  for (auto kept = kept_.rbegin(); kept != kept_.rend(); ++kept) {
    const SDL_Rect& area = kept->area;
    const std::size_t rowBytes = static_cast<std::size_t>(area.w) * target->format->BytesPerPixel;
    auto* to = static_cast<std::uint8_t*>(target->pixels) + area.y * target->pitch +
               area.x * target->format->BytesPerPixel;
    for (int row = 0; row < area.h; ++row) {
      std::memcpy(to + row * target->pitch, &keptPixels_[kept->offset + row * rowBytes], rowBytes);
    }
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
