/*
 * Translates SDL keyboard events and game controller buttons into the game's key numbers and the
 * modifier flags the windows use. Letters, digits, function keys and keypad digits map by their
 * offset within SDL's ranges; a few other keys come from a lookup table, and any other key becomes
 * 0. Controller buttons come from a second table, whose entries can be limited to windows worked
 * as menus.
 */
#include "platform/ui/key_codes.hpp"

#include <SDL2/SDL_gamecontroller.h>

namespace platform {

namespace {

struct NamedKey {
  SDL_Keycode sdl;
  int key;
};

constexpr NamedKey kNamedKeys[] = {
    {SDLK_BACKSPACE, kVkBack},  {SDLK_TAB, kVkTab},       {SDLK_RETURN, kVkReturn},
    {SDLK_KP_ENTER, kVkReturn}, {SDLK_ESCAPE, kVkEscape}, {SDLK_SPACE, kVkSpace},
    {SDLK_END, kVkEnd},         {SDLK_HOME, kVkHome},     {SDLK_LEFT, kVkLeft},
    {SDLK_UP, kVkUp},           {SDLK_RIGHT, kVkRight},   {SDLK_DOWN, kVkDown},
    {SDLK_DELETE, kVkDelete},
};

// What a controller's buttons stand for; some only on a window worked as a menu.
struct ButtonKey {
  SDL_GameControllerButton button;
  int key;
  bool menuOnly;
};

constexpr ButtonKey kButtonKeys[] = {
    {SDL_CONTROLLER_BUTTON_A, kVkSpace, false},
    {SDL_CONTROLLER_BUTTON_START, kVkEscape, false},
    {SDL_CONTROLLER_BUTTON_B, kVkEscape, true},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, kVkUp, true},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kVkDown, true},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kVkLeft, true},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kVkRight, true},
};

}  // namespace

int VirtualKey(SDL_Keycode key) {
  // SDL letter keycodes are lower case, and SDLK_c maps to the upper-case 'C'.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return kVkF1 + (key - SDLK_F1);
  if (key == SDLK_KP_0) return kVkNumpad0;
  // Keypad 0 is handled on its own, outside the keypad 1 to 9 range; keypad 3 becomes kVkNumpad0 +
  // 3.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return kVkNumpad0 + 1 + (key - SDLK_KP_1);
  for (const NamedKey& named : kNamedKeys) {
    if (named.sdl == key) return named.key;
  }
  return 0;
}

bool PressesButton(const KeyEvent& key) {
  return !key.Repeat && (key.Key == kVkReturn || key.Key == kVkSpace);
}

KeyEvent ToKeyEvent(const SDL_KeyboardEvent& event) {
  return {.Key = VirtualKey(event.keysym.sym),
          .Ctrl = (event.keysym.mod & KMOD_CTRL) != 0,
          .Shift = (event.keysym.mod & KMOD_SHIFT) != 0,
          .Repeat = event.repeat != 0};
}

bool IsFullScreenKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
  return key == SDLK_F11 || (enter && (event.keysym.mod & KMOD_ALT) != 0);
}

int GamepadButtonKey(std::uint8_t button, bool menu) {
  for (const ButtonKey& entry : kButtonKeys) {
    // The first matching entry wins, and B or a d-pad button gives 0 unless menu is set.
    if (entry.button == button && (menu || !entry.menuOnly)) return entry.key;
  }
  return 0;
}

}  // namespace platform
