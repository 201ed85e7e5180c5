#pragma once

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_gamecontroller.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/input/input_reader.hpp"
#include "platform/ui/timer.hpp"

namespace platform {

class App;

// How often a plugged-in pad is asked for its news where no game runs (a game asks every
// frame): a press acts within this many milliseconds, and an idle menu with a pad plugged
// in spends about 0.2 % of a core on it. Without a pad, a look as often as SDL itself
// looks for new devices notices one plugged in, in a game in play too.
inline constexpr std::uint64_t kGamepadPollMs = 100;
inline constexpr std::uint64_t kGamepadSearchMs = 3000;

// Starts SDL's game controllers, so that common pads work through its mapping database.
// SDL is told never to poll them on its own: it would wake an idle loop every millisecond
// while a pad is plugged in (4.5 % of a core on the menu). Call once after SDL_Init.
void StartGamepads();

// Leaves on only the events a pad is heard through: plugged in, pulled out, a button
// pressed (SDL makes a controller's events out of its joystick's, so those stay on too,
// and so do a hat's: many pads' d-pad is one, and its presses move the menus). Motion
// stays off: the input reader polls the sticks.
void QuietenGamepadMotion();

// What each open controller adds to the direction states: either stick and the d-pad, each
// as a joystick reading.
std::vector<JoystickReading> ReadGamepads();

// The controllers plugged in, opened as SDL reports them (those present at start too) and
// closed when pulled out. As SDL does not poll them, this asks it for their news now and
// then; a game in play asks a pad plugged in every frame besides.
class Gamepads : public Timer {
 public:
  explicit Gamepads(App& app);
  ~Gamepads() override;

  // SDL_CONTROLLERDEVICEADDED and SDL_CONTROLLERDEVICEREMOVED.
  void Added(int deviceIndex);
  void Removed(SDL_JoystickID instance);

  void Poll(std::uint64_t now, bool active) override;
  std::optional<std::uint64_t> Deadline(bool active) const override;

 private:
  std::vector<SDL_GameController*> open_;
  std::uint64_t due_;
};

}  // namespace platform
