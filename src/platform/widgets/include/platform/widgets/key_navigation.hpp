#pragma once

#include <cstddef>
#include <vector>

#include "platform/ui/control.hpp"

namespace platform {

class Image;

// The keys' way through a window whose buttons are pictures that are clicked: the arrow
// keys move a focus among the buttons shown (wrapping round), Enter or Space presses the
// focused one, Escape the one that goes back. A game controller works it as well (see
// Form::SetGamepadMenu): the d-pad moves, A presses, B goes back.
//
// The focus shows as a mark around its button, and only from the first key that moves
// or presses on: that key shows where the focus is and does nothing else, so no key
// presses a button the player cannot see, and the window looks as it always has to a
// player who uses the mouse. The mark goes again when the window hides.
//
// Made after the window's other controls, so that the mark is drawn over them. It covers
// the window but takes no clicks; it takes the keys as the window's focused control.
class KeyNavigation : public Control {
 public:
  explicit KeyNavigation(Form& parent);

  // A button, in the order the arrows go through them; Escape presses the one that goes
  // back, when it shows.
  void Add(Image& button);
  void AddBack(Image& button);

  // The button the focus is on: the one moved to last while it shows, else the first one
  // shown; null while none shows.
  Image* Current() const;
  bool MarkShown() const { return markShown_; }

  bool CanFocus() const override { return true; }
  void KeyDown(const KeyEvent& key) override;
  void Paint(SDL_Surface* target, SDL_Point origin) override;
  void Hidden() override { markShown_ = false; }

 private:
  struct Entry {
    Image* button;
    bool back;
  };

  void Step(int step);
  void ShowMark();
  void InvalidateMark();
  Image* BackButton() const;
  const std::vector<SDL_Rect>& RingOf(const Image& button);

  std::vector<Entry> buttons_;
  std::size_t current_ = 0;
  bool markShown_ = false;
  // The last ring worked out, and what for: a button, and the picture it had.
  const Image* ringButton_ = nullptr;
  const SDL_Surface* ringPicture_ = nullptr;
  std::vector<SDL_Rect> ring_;
};

}  // namespace platform
