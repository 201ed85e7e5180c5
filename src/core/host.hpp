#pragma once

#include <SDL2/SDL_surface.h>

#include <string_view>

namespace core {

// The four direction states of one frame.
struct Directions {
  bool Up = false;
  bool Down = false;
  bool Left = false;
  bool Right = false;
};

// The play field's off-screen surface while it is initialized.
class DrawTarget {
 public:
  virtual ~DrawTarget() = default;
  virtual SDL_Surface* Surface() = 0;
  // White text on a clear brush, in the canvas's default face.
  virtual void TextOut(int x, int y, std::string_view text, int points) = 0;
  virtual void Present() = 0;
};

// What one game asks of the window it runs in.
class Host {
 public:
  virtual ~Host() = default;

  // Refreshes the input reader, then reads its four direction states.
  virtual Directions ReadDirections() = 0;
  // Null while the drawing surface is not initialized: nothing is drawn then.
  virtual DrawTarget* Target() = 0;

  // The energy bar, 0 ... 300.
  virtual int Energy() const = 0;
  virtual void SetEnergy(int energy) = 0;

  // The frame timer's measured frames per second.
  virtual int FrameRate() const = 0;
  // Enabled: ticking every kFramePeriodMs; disabled: stopped with its period set to 0.
  virtual void SetFrameTimer(bool enabled) = 0;
  virtual void OpenGameOver() = 0;

  // The play field's size, read on every use.
  virtual int FieldWidth() const = 0;
  virtual int FieldHeight() const = 0;
};

}  // namespace core
