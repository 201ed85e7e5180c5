#pragma once

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_keycode.h>

namespace platform {

// Key numbers as the windows' key handlers compare them: letters are their capital letter's
// code, digits their digit's, and the named keys below.
inline constexpr int kVkBack = 8;
inline constexpr int kVkTab = 9;
inline constexpr int kVkReturn = 13;
inline constexpr int kVkEscape = 27;
inline constexpr int kVkSpace = 32;
inline constexpr int kVkEnd = 35;
inline constexpr int kVkHome = 36;
inline constexpr int kVkLeft = 37;
inline constexpr int kVkUp = 38;
inline constexpr int kVkRight = 39;
inline constexpr int kVkDown = 40;
inline constexpr int kVkDelete = 46;
inline constexpr int kVkNumpad0 = 96;
inline constexpr int kVkF1 = 112;

// The key number of an SDL key, or 0 for a key that has none.
int VirtualKey(SDL_Keycode key);

// One key press as the windows receive it.
struct KeyEvent {
  int Key = 0;
  bool Ctrl = false;
  bool Shift = false;
  bool Repeat = false;  // an auto-repeat of a key held down
};

// An SDL key-down as the windows receive it.
KeyEvent ToKeyEvent(const SDL_KeyboardEvent& event);

}  // namespace platform
