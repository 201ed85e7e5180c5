#pragma once

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_keycode.h>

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

}  // namespace platform
