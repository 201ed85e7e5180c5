/*
 * A bar that draws a sunken frame and fills a share of its inside in proportion to where position_
 * lies in [min_, max_]. SetRange keeps max_ no lower than min_ and clamps the old position into
 * the new range.
 */
#include "platform/widgets/progress_bar.hpp"

#include <algorithm>

#include "platform/ui/colors.hpp"

namespace platform {

ProgressBar::ProgressBar(Form& parent, SDL_Rect bounds) : Control(parent, bounds) {}

void ProgressBar::SetRange(int min, int max) {
  min_ = min;
  max_ = std::max(min, max);
  // Re-clamps the old position into the new range; the full Invalidate that follows repaints even
  // when the position is unchanged.
  SetPosition(position_);
  Invalidate();
}

void ProgressBar::SetPosition(int position) {
  position = std::clamp(position, min_, max_);
  if (position == position_) return;
  position_ = position;
  InvalidateContent();
}

void ProgressBar::Paint(SDL_Surface* target, SDL_Point origin) {
  const SDL_Rect area{origin.x + Left(), origin.y + Top(), Width(), Height()};
  // A sunken frame one pixel wide: shadow above and left, highlight below and right.
  FillRect(target, area, kButtonHighlight);
  // Shadow covers every pixel except the last row and column, which keep the highlight.
  FillRect(target, {area.x, area.y, area.w - 1, area.h - 1}, kButtonShadow);
  const SDL_Rect inside{area.x + 1, area.y + 1, area.w - 2, area.h - 2};
  FillRect(target, inside, kButtonFace);
  // An empty range would divide by zero.
  if (max_ == min_ || inside.w <= 0) return;
  const int filled =
      static_cast<int>(static_cast<long long>(position_ - min_) * inside.w / (max_ - min_));
  FillRect(target, {inside.x, inside.y, filled, inside.h}, kHighlight);
}

}  // namespace platform
