/*
 * Opens SDL game controllers as they are reported, closes them when they are pulled out, and turns
 * their sticks and d-pads into joystick readings for the input reader. StartGamepads has to run
 * first: Started() checks that SDL's game-controller subsystem is up, and ReadGamepads, Poll and
 * Deadline return early without it. Gamepads keeps the open handles in open_ and a due time in
 * due_. Its Poll asks SDL for controller news when due_ comes, often while a pad is open and
 * seldom otherwise. ReadGamepads finds pads by device index, so it sees only controllers that are
 * already open.
 */
#include "platform/input/gamepads.hpp"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/ui/app.hpp"
#include "platform/ui/key_codes.hpp"

namespace platform {

namespace {

// Nonzero once SDL's game-controller subsystem has been initialised, whichever call did it.
bool Started() {
  return SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0;
}

JoystickReading Stick(SDL_GameController* pad, SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
  JoystickReading reading;
  // Each axis is scaled and then has its dead zone taken out. For example, raw 24576 scales to
  // 750, and (750 - 500) * 1000 / 500 gives 500.
  reading.X = ApplyDeadZone(ScaleAxis(SDL_GameControllerGetAxis(pad, x)));
  reading.Y = ApplyDeadZone(ScaleAxis(SDL_GameControllerGetAxis(pad, y)));
  return reading;
}

int Direction(SDL_GameController* pad, SDL_GameControllerButton less,
              SDL_GameControllerButton more) {
  // Each SDL_GameControllerGetButton call gives 0 or 1, so the difference is -1, 0 or 1. The
  // "more" button alone gives +1000, the "less" button alone gives -1000, and both held at once
  // cancel to 0.
  return (SDL_GameControllerGetButton(pad, more) - SDL_GameControllerGetButton(pad, less)) *
         kAxisRange;
}

}  // namespace

void StartGamepads() {
  SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
  // A is the south face button on every pad, whatever its label says (Nintendo's is B).
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void QuietenGamepadMotion() {
  for (Uint32 type :
       {SDL_JOYAXISMOTION, SDL_JOYBALLMOTION, SDL_JOYBATTERYUPDATED, SDL_CONTROLLERAXISMOTION,
        SDL_CONTROLLERBUTTONUP, SDL_CONTROLLERDEVICEREMAPPED, SDL_CONTROLLERTOUCHPADDOWN,
        SDL_CONTROLLERTOUCHPADMOTION, SDL_CONTROLLERTOUCHPADUP, SDL_CONTROLLERSENSORUPDATE}) {
    SDL_EventState(type, SDL_IGNORE);
  }
}

std::vector<JoystickReading> ReadGamepads() {
  std::vector<JoystickReading> readings;
  if (!Started()) return readings;
  // SDL keeps the controllers that are open; Gamepads opens every one plugged in.
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    SDL_GameController* pad =
        SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    // SDL has no game controller for a device that was never opened as one, so such a device adds
    // no readings.
    if (!pad) continue;
    // Each pad adds three readings: left stick, right stick, d-pad. ReadStates ORs them, so their
    // order does not matter. Their Buttons stay all false, so a pad's buttons never set Button1, 2
    // or 9 through this path.
    readings.push_back(Stick(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY));
    readings.push_back(Stick(pad, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY));
    JoystickReading dpad;
    dpad.X = Direction(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    dpad.Y = Direction(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    readings.push_back(dpad);
  }
  return readings;
}

// due_ starts at the current time, so the first Poll updates the controllers at once.
Gamepads::Gamepads(App& app) : Timer(app), due_(app.Now()) {}

Gamepads::~Gamepads() {
  for (SDL_GameController* pad : open_) SDL_GameControllerClose(pad);
}

void Gamepads::Added(int deviceIndex) {
  // SDL may report a pad present at start twice.
  const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  SDL_GameController* known = SDL_GameControllerFromInstanceID(instance);
  // A controller already in open_ is skipped. Opening it again would add a second entry, and that
  // entry would need a second close.
  if (known && std::count(open_.begin(), open_.end(), known)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) return;
  open_.push_back(pad);
  // Brings the next poll forward to within kGamepadPollMs. Without a pad open the period was
  // kGamepadSearchMs, so a new pad would otherwise wait up to 3000 ms for its first update.
  due_ = std::min(due_, GetApp().Now() + kGamepadPollMs);
}

void Gamepads::Removed(SDL_JoystickID instance) {
  SDL_GameController* pad = SDL_GameControllerFromInstanceID(instance);
  const auto found = std::find(open_.begin(), open_.end(), pad);
  // An unknown instance, or one this object never opened, has nothing to close.
  if (!pad || found == open_.end()) return;
  SDL_GameControllerClose(pad);
  open_.erase(found);
}

void Gamepads::Poll(std::uint64_t now, bool /*active*/) {
  // Deadline gives no time without the subsystem, so the loop is not woken to reach this check.
  if (!Started() || now < due_) return;
  SDL_GameControllerUpdate();
  // With a pad open and now = 5000, the next update is due at 5100. With none open it is due at
  // 8000.
  due_ = now + (open_.empty() ? kGamepadSearchMs : kGamepadPollMs);
}

std::optional<std::uint64_t> Gamepads::Deadline(bool /*active*/) const {
  if (!Started()) return std::nullopt;
  return due_;
}

}  // namespace platform
