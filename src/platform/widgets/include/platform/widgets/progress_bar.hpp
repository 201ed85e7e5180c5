#pragma once

#include "platform/ui/control.hpp"

namespace platform {

// A smooth bar filled in proportion to Position between Min and Max.
class ProgressBar : public Control {
 public:
  ProgressBar(Form& parent, SDL_Rect bounds);

  int Min() const { return min_; }
  int Max() const { return max_; }
  // The range; the position is kept inside it.
  void SetRange(int min, int max);

  int Position() const { return position_; }
  void SetPosition(int position);

  void Paint(SDL_Surface* target, SDL_Point origin) override;

 private:
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
};

}  // namespace platform
