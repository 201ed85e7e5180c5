/*
 * Works out the focus ring around an image's shape as one-pixel-high rectangles. A mask caches
 * Image::InShape for every pixel of the image's bounds. Each pixel of the grown bounds that lies
 * outside the shape, but has a shape pixel within the rounded reach of WithinReach, joins the
 * ring. Consecutive ring pixels on a row are merged into one rectangle.
 */
#include "platform/widgets/focus_ring.hpp"

#include "platform/widgets/image.hpp"

namespace platform {

namespace {

// Whether an offset lies within the ring's width: a disc, rounded to whole pixels.
constexpr bool WithinReach(int dx, int dy) {
  // With a width of 2 the limit is 4 + 2 = 6: offsets (2,1) and (1,2) reach, while the corner
  // (2,2), at 8, does not.
  return dx * dx + dy * dy <= kFocusRingWidth * kFocusRingWidth + kFocusRingWidth;
}

// The image's shape over an area, row by row.
class ShapeMask {
 public:
  // One InShape call per pixel up front, so the many probes made by NearShape read a vector
  // instead.
  ShapeMask(const Image& image, const SDL_Rect& area) : area_(area), inside_(area.w * area.h) {
    for (int y = 0; y < area.h; ++y) {
      for (int x = 0; x < area.w; ++x)
        inside_[y * area.w + x] = image.InShape(area.x + x, area.y + y);
    }
  }

  bool Inside(int x, int y) const {
    x -= area_.x;
    y -= area_.y;
    // Points outside the cached area count as outside the shape.
    return x >= 0 && y >= 0 && x < area_.w && y < area_.h && inside_[y * area_.w + x];
  }

  bool NearShape(int x, int y) const {
    for (int dy = -kFocusRingWidth; dy <= kFocusRingWidth; ++dy) {
      for (int dx = -kFocusRingWidth; dx <= kFocusRingWidth; ++dx) {
        if (WithinReach(dx, dy) && Inside(x + dx, y + dy)) return true;
      }
    }
    return false;
  }

 private:
  SDL_Rect area_;
  std::vector<bool> inside_;
};

}  // namespace

SDL_Rect FocusRingBounds(const Image& image) {
  return {image.Left() - kFocusRingWidth, image.Top() - kFocusRingWidth,
          image.Width() + 2 * kFocusRingWidth, image.Height() + 2 * kFocusRingWidth};
}

std::vector<SDL_Rect> FocusRing(const Image& image) {
  const SDL_Rect area = FocusRingBounds(image);
  // The mask covers only the image's own bounds, since InShape rejects every point off them.
  const ShapeMask shape(image, image.Bounds());
  std::vector<SDL_Rect> rows;
  for (int y = area.y; y < area.y + area.h; ++y) {
    int runStart = -1;
    // The loop runs one past the right edge, where ring is forced false, so a run reaching the
    // edge is still closed and stored.
    for (int x = area.x; x <= area.x + area.w; ++x) {
      const bool ring = x < area.x + area.w && !shape.Inside(x, y) && shape.NearShape(x, y);
      if (ring && runStart < 0) runStart = x;
      if (!ring && runStart >= 0) {
        rows.push_back({runStart, y, x - runStart, 1});
        runStart = -1;
      }
    }
  }
  return rows;
}

}  // namespace platform
