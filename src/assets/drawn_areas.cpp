/*
 * Records drawing onto attached surfaces, so that each frame can report the rectangles it changed
 * and pixels under drawings can be restored. A process-wide list maps each surface to its
 * recorder. An opaque drawing that covers the whole clip rectangle becomes the backdrop and resets
 * all state; the pixels under each later drawing are kept. When the same backdrop is drawn again,
 * PutBack restores the kept pixels and leaves isolated drawings standing, so that WillDraw can
 * recognise an identical redraw. TakeChanged closes the frame and yields either the changed
 * rectangles or nullopt for a whole change.
 */
#include "assets/drawn_areas.hpp"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

namespace assets {

namespace {

// Past this many areas a frame is treated as changed everywhere: cheaper than the list.
constexpr std::size_t kMostAreas = 64;

// The surfaces that record their drawing: few (the play field's), so a list will do.
std::vector<std::pair<const SDL_Surface*, DrawnAreas*>>& Recorders() {
  // A function-local static, created on first use.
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
  // Removes every entry pointing at this recorder, so Of cannot return it once it is destroyed.
  std::erase_if(Recorders(), [this](const auto& entry) { return entry.second == this; });
}

void DrawnAreas::Attach(SDL_Surface* surface) {
  // Detaching first keeps at most one recorder per surface. Forget marks the whole surface changed
  // for the next frame.
  Detach(surface);
  Recorders().emplace_back(surface, this);
  Forget();
}

void DrawnAreas::Detach(SDL_Surface* surface) {
  std::erase_if(Recorders(), [surface](const auto& entry) { return entry.first == surface; });
}

std::uint64_t DrawnAreas::NewPicture() {
  static std::atomic<std::uint64_t> number{0};
  return ++number;
}

void DrawnAreas::Forget() {
  backdrop_.reset();
  kept_.clear();
  standing_.clear();
  keptPixels_.clear();
  changed_.clear();
  wholeChanged_ = true;
}

std::optional<DrawnAreas::Backdrop> DrawnAreas::BackdropOf(const Drawing& drawing,
                                                           const SDL_Surface* target) {
  const SDL_Rect wanted{drawing.at.x, drawing.at.y, drawing.source.w, drawing.source.h};
  SDL_Rect drawn;
  // Qualifies only an opaque drawing whose clipped area is exactly the clip rectangle: with clip
  // 0,0,688,453, a 688×453 source at 0,0 qualifies, but the same source at 10,0 clips to 10..688
  // and does not.
  if (!drawing.opaque || !SDL_IntersectRect(&wanted, &target->clip_rect, &drawn) ||
      !Same(drawn, target->clip_rect)) {
    return std::nullopt;
  }
  return Backdrop{drawing.picture, drawing.source, drawing.at, target->clip_rect};
}

bool DrawnAreas::PutBack(const Drawing& drawing, SDL_Surface* target) {
  // The backdrop must match in picture, source, position and clip, or nothing is restored.
  if (!backdrop_ || BackdropOf(drawing, target) != backdrop_) return false;
  // Standing drawings from the previous frame are restored before the newly kept areas are
  // handled.
  TakeDown(target);
  LeaveStanding(target);
  return true;
}

void DrawnAreas::LeaveStanding(SDL_Surface* target) {
  // A kept area overlapping another is restored at once instead of being left standing.
  const auto touchesAnother = [this](const Kept& kept) {
    return std::any_of(kept_.begin(), kept_.end(), [&kept](const Kept& other) {
      return &other != &kept && SDL_HasIntersection(&other.area, &kept.area);
    });
  };
  spare_.clear();
  // Latest first: each kept area holds what the drawings before it left there, so the last
  // one put back is the backdrop itself.
  for (auto kept = kept_.rbegin(); kept != kept_.rend(); ++kept) {
    // Areas recorded through WillDrawOver carry no drawing, so they are always put back.
    if (kept->drawing && !touchesAnother(*kept)) {
      const auto from = keptPixels_.begin() + static_cast<std::ptrdiff_t>(kept->offset);
      const std::size_t size =
          static_cast<std::size_t>(kept->area.w) * kept->area.h * target->format->BytesPerPixel;
      // The offset points into spare_, which becomes keptPixels_ after the swap below.
      standing_.push_back({kept->area, spare_.size(), kept->drawing});
      spare_.insert(spare_.end(), from, from + static_cast<std::ptrdiff_t>(size));
      continue;
    }
    PutBackKept(target, *kept);
    if (!wholeChanged_) changed_.push_back(kept->area);
  }
  kept_.clear();
  // After the swap, keptPixels_ holds only the standing drawings' pixels, and the old buffer stays
  // in spare_ for reuse.
  std::swap(keptPixels_, spare_);
}

void DrawnAreas::TakeDown(SDL_Surface* target, const SDL_Rect* area) {
  std::erase_if(standing_, [&](const Kept& standing) {
    // With an area given, only standing drawings that intersect it are restored; a null area
    // restores them all.
    if (area && !SDL_HasIntersection(area, &standing.area)) return false;
    PutBackKept(target, standing);
    if (!wholeChanged_) changed_.push_back(standing.area);
    return true;
  });
}

bool DrawnAreas::Stands(const Drawing& drawing, const SDL_Rect& area) {
  const auto same = std::find_if(standing_.begin(), standing_.end(), [&](const Kept& standing) {
    const Drawing& made = *standing.drawing;
    return made.picture == drawing.picture && Same(made.source, drawing.source) &&
           made.at.x == drawing.at.x && made.at.y == drawing.at.y && Same(standing.area, area);
  });
  if (same == standing_.end()) return false;
  // Drawn again now, as far as the drawings after it know.
  kept_.push_back(*same);
  standing_.erase(same);
  return true;
}

bool DrawnAreas::WillDraw(const Drawing& drawing, SDL_Surface* target) {
  if (std::optional<Backdrop> backdrop = BackdropOf(drawing, target)) {
    Forget();
    backdrop_ = backdrop;
    return true;
  }
  SDL_Rect area{drawing.at.x, drawing.at.y, drawing.source.w, drawing.source.h};
  // A fully clipped drawing records nothing, but true is still returned.
  if (!SDL_IntersectRect(&area, &target->clip_rect, &area)) return true;
  // False means an identical drawing already stands in this area and is kept again, without
  // recording a change.
  if (backdrop_ && Stands(drawing, area)) return false;
  Record(target, area, drawing);
  return true;
}

void DrawnAreas::WillDrawOver(SDL_Surface* target, SDL_Rect area) {
  if (!SDL_IntersectRect(&area, &target->clip_rect, &area)) return;
  Record(target, area, std::nullopt);
}

void DrawnAreas::Record(SDL_Surface* target, const SDL_Rect& area,
                        const std::optional<Drawing>& drawing) {
  // Standing drawings under the new area are restored first, so the kept pixels are what lay
  // beneath them.
  TakeDown(target, &area);
  if (backdrop_) {
    // The 65th kept area ends backdrop tracking. Everything standing is restored, and nothing more
    // is kept until a backdrop is drawn again.
    if (kept_.size() < kMostAreas) {
      Keep(target, area, drawing);
    } else {
      TakeDown(target);
      backdrop_.reset();  // the next backdrop is drawn whole
      kept_.clear();
      keptPixels_.clear();
    }
  }
  if (wholeChanged_) return;
  // The 65th changed area switches the frame to changed everywhere.
  if (changed_.size() < kMostAreas) {
    changed_.push_back(area);
  } else {
    changed_.clear();
    wholeChanged_ = true;
  }
}

void DrawnAreas::Keep(const SDL_Surface* target, const SDL_Rect& area,
                      std::optional<Drawing> drawing) {
  // Rows are copied one at a time because pitch can exceed the row's bytes. The kept copy is
  // packed without padding, starting at the buffer's previous size.
  const std::size_t rowBytes = static_cast<std::size_t>(area.w) * target->format->BytesPerPixel;
  kept_.push_back({area, keptPixels_.size(), drawing});
  const auto* from = static_cast<const std::uint8_t*>(target->pixels) + area.y * target->pitch +
                     area.x * target->format->BytesPerPixel;
  for (int row = 0; row < area.h; ++row, from += target->pitch) {
    keptPixels_.insert(keptPixels_.end(), from, from + rowBytes);
  }
}

void DrawnAreas::PutBackKept(SDL_Surface* target, const Kept& kept) {
  const SDL_Rect& area = kept.area;
  const std::size_t rowBytes = static_cast<std::size_t>(area.w) * target->format->BytesPerPixel;
  auto* to = static_cast<std::uint8_t*>(target->pixels) + area.y * target->pitch +
             area.x * target->format->BytesPerPixel;
  for (int row = 0; row < area.h; ++row) {
    std::memcpy(to + row * target->pitch, &keptPixels_[kept.offset + row * rowBytes], rowBytes);
  }
}

std::optional<std::vector<SDL_Rect>> DrawnAreas::TakeChanged(SDL_Surface* target) {
  // What stood from the frame before and was not drawn again is gone from this one.
  TakeDown(target);
  // Clearing the flag starts the next frame with an area list; nullopt reports that the whole
  // surface changed.
  if (std::exchange(wholeChanged_, false)) {
    changed_.clear();
    return std::nullopt;
  }
  // Returns the list and leaves changed_ empty for the next frame.
  return std::exchange(changed_, {});
}

}  // namespace assets
