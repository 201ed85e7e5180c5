#pragma once

namespace core {

// A pixel rectangle; Right and Bottom lie just past its last column and row.
struct Rect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

// True when the rectangles share at least one pixel: touching edges do not count.
constexpr bool Overlap(const Rect& a, const Rect& b) {
  return a.Left < b.Right && a.Right > b.Left && a.Top < b.Bottom && a.Bottom > b.Top;
}

}  // namespace core
