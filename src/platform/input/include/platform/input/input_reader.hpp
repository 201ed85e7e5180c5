#pragma once

#include <SDL2/SDL_joystick.h>
#include <SDL2/SDL_scancode.h>

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

class Form;

// What the game reads of the keyboard and the joystick after each Update().
struct InputStates {
  bool Up = false;
  bool Down = false;
  bool Left = false;
  bool Right = false;
  bool Button1 = false;
  bool Button2 = false;
  bool Button9 = false;

  friend bool operator==(const InputStates&, const InputStates&) = default;
};

// The end of a scaled axis: a stick pushed all the way, or a d-pad direction.
inline constexpr int kAxisRange = 1000;

// The joystick as Update() saw it: axes already scaled, buttons 0 ... 8.
struct JoystickReading {
  int X = 0;
  int Y = 0;
  bool Buttons[9] = {};
};

// A raw axis position (-32768 ... 32767) on the scale -1000 ... +1000.
int ScaleAxis(std::int16_t raw);
// A scaled axis with its dead zone of 50 per cent of each half-axis taken out: inside it
// reads 0, outside it runs again from 0 to +/-1000.
int ApplyDeadZone(int scaled);

// The key table by scancode, plus what each joystick reading adds; `keys` is indexed by
// scancode and is empty when the keys count as released.
InputStates ReadStates(std::span<const std::uint8_t> keys,
                       std::span<const JoystickReading> joysticks);

// The play window's input reader: keyboard by scancode while the OS window has the input
// focus (otherwise every key counts as released); joystick 0 unless SDL knows it as a game
// controller, opened when one is plugged in while the game runs; and the sticks and d-pads
// of the open game controllers.
class InputReader {
 public:
  explicit InputReader(Form& owner);
  ~InputReader();
  InputReader(const InputReader&) = delete;
  InputReader& operator=(const InputReader&) = delete;

  void Update();
  const InputStates& States() const { return states_; }

 private:
  std::optional<JoystickReading> ReadJoystick();

  Form& owner_;
  SDL_Joystick* joystick_ = nullptr;
  InputStates states_;
};

}  // namespace platform
