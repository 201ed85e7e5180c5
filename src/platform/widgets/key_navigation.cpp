/*
 * Lets keys move a focus mark among registered picture buttons. MoveFor turns a key into a move.
 * Back clicks the first visible back button at once, while the first other move only shows the
 * mark and later ones press or step. Current falls back to the first visible button when the
 * stored index is out of range or hidden, and Step walks round the list skipping hidden buttons.
 * Paint fills the cached ring rows of the current button, and these are worked out again only when
 * the button or its picture surface changes.
 */
#include "platform/widgets/key_navigation.hpp"

#include "platform/ui/colors.hpp"
#include "platform/ui/form.hpp"
#include "platform/widgets/focus_ring.hpp"
#include "platform/widgets/image.hpp"

namespace platform {

namespace {

enum class Move { None, Previous, Next, Press, Back };

Move MoveFor(const KeyEvent& key) {
  // PressesButton is asked first, so a key it accepts never reaches the Escape or arrow cases.
  if (PressesButton(key)) return Move::Press;
  switch (key.Key) {
    case kVkEscape:
      // Held down, Escape goes back once, as Enter presses once.
      return key.Repeat ? Move::None : Move::Back;
    case kVkUp:
    case kVkLeft:
      return Move::Previous;
    case kVkDown:
    case kVkRight:
      return Move::Next;
    default:
      return Move::None;
  }
}

}  // namespace

KeyNavigation::KeyNavigation(Form& parent)
    : Control(parent, {0, 0, parent.ClientWidth(), parent.ClientHeight()}) {
  parent.SetGamepadMenu(true);
}

void KeyNavigation::Add(Image& button) {
  buttons_.push_back({&button, false});
}

void KeyNavigation::AddBack(Image& button) {
  buttons_.push_back({&button, true});
}

Image* KeyNavigation::Current() const {
  // The stored index is used only while it is in range and its button is visible.
  if (current_ < buttons_.size() && buttons_[current_].button->Visible()) {
    return buttons_[current_].button;
  }
  for (const Entry& entry : buttons_) {
    if (entry.button->Visible()) return entry.button;
  }
  return nullptr;
}

Image* KeyNavigation::BackButton() const {
  for (const Entry& entry : buttons_) {
    if (entry.back && entry.button->Visible()) return entry.button;
  }
  return nullptr;
}

void KeyNavigation::KeyDown(const KeyEvent& key) {
  const Move move = MoveFor(key);
  if (move == Move::None) return;
  if (move == Move::Back) {
    if (Image* back = BackButton()) back->Click();
    return;
  }
  // The first move or press only makes the mark visible; nothing steps or clicks until the player
  // can see where the focus is.
  if (!markShown_) return ShowMark();
  if (move == Move::Press) {
    if (Image* button = Current()) button->Click();
    return;
  }
  Step(move == Move::Next ? 1 : -1);
}

void KeyNavigation::Step(int step) {
  const Image* from = Current();
  if (!from) return;
  // from came out of buttons_, so the search below stops at its index.
  const auto count = static_cast<int>(buttons_.size());
  int index = 0;
  while (buttons_[index].button != from) ++index;
  for (int i = 1; i < count; ++i) {
    // Wraps both ways: with 4 buttons, index 0 and step -1 give ((0 - 1) % 4 + 4) % 4 = 3.
    const int next = ((index + step * i) % count + count) % count;
    if (!buttons_[next].button->Visible()) continue;
    // The old ring's area is invalidated before the index moves and the new one's after, so both
    // repaint.
    InvalidateMark();
    current_ = static_cast<std::size_t>(next);
    InvalidateMark();
    return;
  }
}

void KeyNavigation::ShowMark() {
  markShown_ = true;
  InvalidateMark();
}

void KeyNavigation::InvalidateMark() {
  if (const Image* button = Current()) InvalidateContent(FocusRingBounds(*button));
}

const std::vector<SDL_Rect>& KeyNavigation::RingOf(const Image& button) {
  const SDL_Surface* picture = button.Picture().Surface();
  // Cached by button and surface pointer, so a new picture on the same button works the ring out
  // again.
  if (ringButton_ != &button || ringPicture_ != picture) {
    ring_ = FocusRing(button);
    ringButton_ = &button;
    ringPicture_ = picture;
  }
  return ring_;
}

void KeyNavigation::Paint(SDL_Surface* target, SDL_Point origin) {
  const Image* button = markShown_ ? Current() : nullptr;
  if (!button) return;
  for (const SDL_Rect& row : RingOf(*button)) {
    // Ring rows are in window pixels; origin offsets them onto the target.
    FillRect(target, {origin.x + row.x, origin.y + row.y, row.w, row.h}, kFocusMark);
  }
}

}  // namespace platform
