#pragma once

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_keycode.h>

#include <cstdint>

#include "common/key_codes.hpp"

namespace platform {

// The key numbers live with the game; the windows use them unqualified.
using namespace common::keys;

// The key number of an SDL key, or 0 for a key that has none.
int VirtualKey(SDL_Keycode key);

// One key press as the windows receive it.
struct KeyEvent {
  int Key = 0;
  bool Ctrl = false;
  bool Shift = false;
  bool Repeat = false;  // an auto-repeat of a key held down
};

// Enter or Space, pressed afresh: the keys that press a focused button. An auto-repeat does
// not press, so that a key held down presses once.
bool PressesButton(const KeyEvent& key);

// An SDL key-down as the windows receive it.
KeyEvent ToKeyEvent(const SDL_KeyboardEvent& event);

// F11 or Alt+Enter: the keys that switch full screen on and off, which no window gets.
bool IsFullScreenKey(const SDL_KeyboardEvent& event);

// The key a controller's button stands for: the south face button (A) for Space, Start
// for Escape. On a window worked as a menu besides, the east face button (B) for Escape,
// as a pad's way back, and the d-pad for the arrow keys (a game in play reads the d-pad as
// it reads the sticks, by polling). 0 for the others.
int GamepadButtonKey(std::uint8_t button, bool menu);

}  // namespace platform
