/*
 * Merges a list of changed rectangles in place, replacing any pair with its bounding box when that
 * box costs no more pixels than the two separately.
 */
#include "platform/ui/merge_areas.hpp"

#include <cstdint>

namespace platform {

namespace {

std::int64_t Size(const SDL_Rect& area) {
  return static_cast<std::int64_t>(area.w) * area.h;
}

SDL_Rect Box(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect box;
  SDL_UnionRect(&a, &b, &box);
  return box;
}

bool WorthJoining(const SDL_Rect& a, const SDL_Rect& b) {
  // For example, {0,0,10,10} and {10,0,10,10} box to 200 pixels, equal to 100 + 100, so they join.
  return Size(Box(a, b)) <= Size(a) + Size(b);
}

}  // namespace

void MergeAreas(std::vector<SDL_Rect>& areas) {
  std::erase_if(areas, [](const SDL_Rect& area) { return area.w <= 0 || area.h <= 0; });
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < areas.size(); ++i) {
      for (std::size_t j = i + 1; j < areas.size();) {
        if (!WorthJoining(areas[i], areas[j])) {
          ++j;
          continue;
        }
        areas[i] = Box(areas[i], areas[j]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
        j = i + 1;  // the larger area may now join one passed over
      }
    }
  }
}

}  // namespace platform
