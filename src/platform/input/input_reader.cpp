/*
 * Turns the keyboard and joysticks into the InputStates the game reads. Update builds the key
 * table only while the app is active. It collects a reading from raw joystick 0 (only when SDL
 * does not know it as a game controller) and one reading per stick or d-pad of each open
 * controller, then passes everything to ReadStates. ReadStates ORs all sources, so any key or
 * device that presses a direction sets it. ScaleAxis and ApplyDeadZone turn raw axes into values
 * where only a stick pushed past halfway counts.
 */
#include "platform/input/input_reader.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/input/gamepads.hpp"
#include "platform/ui/app.hpp"
#include "platform/ui/form.hpp"

namespace platform {

namespace {

// Half of each half-axis: 500 on the scale of 1000.
constexpr int kDeadZonePercent = 50;
// The raw joystick's axes 0 and 1 are read as X and Y.
constexpr int kAxisX = 0;
constexpr int kAxisY = 1;

// Pairs a scancode with a pointer to a member of InputStates, so that one loop can set any field.
struct KeyBinding {
  SDL_Scancode key;
  bool InputStates::*state;
};

// Several keys set the same state; any one of them pressed is enough.
constexpr KeyBinding kKeyTable[] = {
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

}  // namespace

int ScaleAxis(std::int16_t raw) {
  // Each side is divided by its own end, so -32768 gives -1000 and 32767 gives +1000. Division
  // truncates toward zero, so -16384 gives -500.
  const int limit = raw < 0 ? 32768 : 32767;
  return raw * kAxisRange / limit;
}

int ApplyDeadZone(int scaled) {
  const int deadZone = kAxisRange * kDeadZonePercent / 100;
  const int beyond = std::max(std::abs(scaled) - deadZone, 0);
  // Stretches what is left back to the full range: 750 gives 250 * 1000 / 500 = 500, 1000 stays
  // 1000, and 400 gives 0.
  const int value = beyond * kAxisRange / (kAxisRange - deadZone);
  return scaled < 0 ? -value : value;
}

InputStates ReadStates(std::span<const std::uint8_t> keys,
                       std::span<const JoystickReading> joysticks) {
  InputStates states;
  for (const KeyBinding& binding : kKeyTable) {
    // An empty span sets no key, and the bound check also skips any scancode past the end of the
    // table.
    if (static_cast<std::size_t>(binding.key) < keys.size() && keys[binding.key]) {
      states.*binding.state = true;
    }
  }
  for (const JoystickReading& joystick : joysticks) {
    // Any axis value left after the dead zone counts as a direction, with a negative Y read as Up.
    // Buttons 0, 1 and 8 map to Button1, Button2 and Button9.
    states.Left = states.Left || joystick.X < 0;
    states.Right = states.Right || joystick.X > 0;
    states.Up = states.Up || joystick.Y < 0;
    states.Down = states.Down || joystick.Y > 0;
    states.Button1 = states.Button1 || joystick.Buttons[0];
    states.Button2 = states.Button2 || joystick.Buttons[1];
    states.Button9 = states.Button9 || joystick.Buttons[8];
  }
  return states;
}

InputReader::InputReader(Form& owner) : owner_(owner) {}

InputReader::~InputReader() {
  if (joystick_) SDL_JoystickClose(joystick_);
}

void InputReader::Update() {
  std::span<const std::uint8_t> keys;
  if (owner_.GetApp().Active()) {
    int count = 0;
    const std::uint8_t* state = SDL_GetKeyboardState(&count);
    keys = {state, static_cast<std::size_t>(count)};
  }
  std::vector<JoystickReading> joysticks;
  // SDL leaves the polling to us (see StartGamepads): every frame asks a pad plugged in for
  // its news. Looking for one newly plugged in (system calls every frame) is left to the
  // Gamepads timer's search.
  if (SDL_WasInit(SDL_INIT_JOYSTICK) && (joystick_ || SDL_NumJoysticks() > 0)) {
    // This refreshes the joystick state that both the raw joystick and the controllers are read
    // from.
    SDL_JoystickUpdate();
    if (auto joystick = ReadJoystick()) joysticks.push_back(*joystick);
    const std::vector<JoystickReading> pads = ReadGamepads();
    joysticks.insert(joysticks.end(), pads.begin(), pads.end());
  }
  states_ = ReadStates(keys, joysticks);
}

std::optional<JoystickReading> InputReader::ReadJoystick() {
  // A joystick that has been pulled out is closed and forgotten, so a device at index 0 can be
  // opened later.
  if (joystick_ && !SDL_JoystickGetAttached(joystick_)) {
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
  }
  // A game controller is read through its mapping instead, which knows its sticks.
  if (!joystick_ && SDL_NumJoysticks() > 0 && !SDL_IsGameController(0)) {
    joystick_ = SDL_JoystickOpen(0);
  }
  if (!joystick_) return std::nullopt;

  JoystickReading reading;
  reading.X = ApplyDeadZone(ScaleAxis(SDL_JoystickGetAxis(joystick_, kAxisX)));
  reading.Y = ApplyDeadZone(ScaleAxis(SDL_JoystickGetAxis(joystick_, kAxisY)));
  // At most nine buttons are copied; on a joystick with fewer, the rest stay false.
  const int buttons = std::min(SDL_JoystickNumButtons(joystick_), 9);
  for (int i = 0; i < buttons; ++i) reading.Buttons[i] = SDL_JoystickGetButton(joystick_, i);
  return reading;
}

}  // namespace platform
