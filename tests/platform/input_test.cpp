/*
 * Checks the plain helpers behind the game's input: scaling a raw joystick axis to plus or minus a
 * thousand and cutting its dead zone, the key table by which ReadStates turns held keys and
 * joystick readings into InputStates, and VirtualKey's mapping of SDL key codes to key numbers.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include <SDL2/SDL_keyboard.h>

#include "platform/input/input_reader.hpp"
#include "platform/ui/key_codes.hpp"

namespace {

using platform::ApplyDeadZone;
using platform::InputStates;
using platform::JoystickReading;
using platform::ReadStates;
using platform::ScaleAxis;

TEST(Joystick, AxesAreScaledToPlusMinusAThousand) {
  // The raw ends -32768 and 32767 differ in size, yet both are expected to reach exactly a
  // thousand either way.
  EXPECT_EQ(ScaleAxis(-32768), -1000);
  EXPECT_EQ(ScaleAxis(32767), 1000);
  EXPECT_EQ(ScaleAxis(0), 0);
  EXPECT_EQ(ScaleAxis(16384), 500);
  EXPECT_EQ(ScaleAxis(-16384), -500);
}

TEST(Joystick, HalfOfEachHalfAxisIsDeadAndTheRestRunsFromZeroToTheEnd) {
  // Up to 500 either way is dead, and the rest is stretched over 0 to 1000: 750 gives (750 - 500)
  // x 2 = 500, 501 gives 2, and 1000 gives 1000.
  const std::array<std::pair<int, int>, 8> cases{
      {{0, 0}, {499, 0}, {500, 0}, {-500, 0}, {501, 2}, {750, 500}, {1000, 1000}, {-1000, -1000}}};
  for (const auto& [scaled, expected] : cases) {
    EXPECT_EQ(ApplyDeadZone(scaled), expected) << "axis at " << scaled;
  }
}

// A keyboard state array shaped like SDL's, one byte per scancode: 1 for each listed key, 0 for
// every other.
std::array<std::uint8_t, SDL_NUM_SCANCODES> Held(std::initializer_list<SDL_Scancode> keys) {
  std::array<std::uint8_t, SDL_NUM_SCANCODES> state{};
  for (SDL_Scancode key : keys) state[key] = 1;
  return state;
}

TEST(KeyTable, EachKeySetsItsState) {
  struct Case {
    SDL_Scancode key;
    bool InputStates::*state;
  };
  const Case cases[] = {
      {SDL_SCANCODE_K, &InputStates::Up},        {SDL_SCANCODE_UP, &InputStates::Up},
      {SDL_SCANCODE_KP_8, &InputStates::Up},     {SDL_SCANCODE_J, &InputStates::Down},
      {SDL_SCANCODE_DOWN, &InputStates::Down},   {SDL_SCANCODE_KP_2, &InputStates::Down},
      {SDL_SCANCODE_H, &InputStates::Left},      {SDL_SCANCODE_LEFT, &InputStates::Left},
      {SDL_SCANCODE_KP_4, &InputStates::Left},   {SDL_SCANCODE_L, &InputStates::Right},
      {SDL_SCANCODE_RIGHT, &InputStates::Right}, {SDL_SCANCODE_KP_6, &InputStates::Right},
      {SDL_SCANCODE_Z, &InputStates::Button1},   {SDL_SCANCODE_SPACE, &InputStates::Button1},
      {SDL_SCANCODE_X, &InputStates::Button2},   {SDL_SCANCODE_RETURN, &InputStates::Button2},
      {SDL_SCANCODE_F2, &InputStates::Button9},
  };
  for (const Case& test : cases) {
    const auto keys = Held({test.key});
    InputStates expected;
    // Only this one flag is set in expected, so the comparison also fails if a key sets any state
    // besides its own.
    expected.*test.state = true;
    EXPECT_EQ(ReadStates(keys, {}), expected) << SDL_GetScancodeName(test.key);
  }
}

TEST(KeyTable, OtherKeysAndAnUnfocusedWindowSetNothing) {
  const auto keys = Held({SDL_SCANCODE_A, SDL_SCANCODE_W, SDL_SCANCODE_ESCAPE});
  EXPECT_EQ(ReadStates(keys, {}), InputStates{});
  EXPECT_EQ(ReadStates({}, {}), InputStates{});
}

TEST(KeyTable, TheJoysticksAddToTheKeyboard) {
  JoystickReading stick;
  stick.X = -1;
  // Readings this small still count: X at -1 is expected to set Left, and Y at 300 to set Down.
  stick.Y = 300;
  stick.Buttons[0] = true;
  JoystickReading otherStick;
  otherStick.X = 1000;
  const auto keys = Held({SDL_SCANCODE_UP});
  const JoystickReading both[] = {stick, otherStick};
  const InputStates states = ReadStates(keys, both);
  EXPECT_TRUE(states.Left);
  // Left comes from the first stick and Right from the second, so every stick is read and its
  // states are added to the held Up key.
  EXPECT_TRUE(states.Right);
  EXPECT_TRUE(states.Up);
  EXPECT_TRUE(states.Down);
  EXPECT_TRUE(states.Button1);
  const JoystickReading centred[] = {JoystickReading{}, JoystickReading{}};
  EXPECT_EQ(ReadStates({}, centred), InputStates{});
}

TEST(KeyCodes, SdlKeysMapToTheWindowsKeyNumbers) {
  const std::pair<SDL_Keycode, int> cases[] = {
      {SDLK_ESCAPE, 27}, {SDLK_SPACE, 32},    {SDLK_RETURN, 13},  {SDLK_KP_ENTER, 13},
      {SDLK_TAB, 9},     {SDLK_BACKSPACE, 8}, {SDLK_a, 'A'},      {SDLK_z, 'Z'},
      {SDLK_5, '5'},     {SDLK_LEFT, 37},     {SDLK_DOWN, 40},    {SDLK_F2, 113},
      {SDLK_KP_0, 96},   {SDLK_KP_9, 105},    {SDLK_CAPSLOCK, 0},
  };
  for (const auto& [sdl, key] : cases) {
    EXPECT_EQ(platform::VirtualKey(sdl), key) << SDL_GetKeyName(sdl);
  }
}

}  // namespace
