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

// What one frame step did that its window must act on.
struct FrameOutcome {
  // The energy ran out in this frame, after it was drawn: the window stops its frame
  // timer and opens the game over.
  bool GameEnded = false;
};

// What one game asks of the window it runs in.
class Host {
 public:
  virtual ~Host() = default;

  // Null while the drawing surface is not initialized: nothing is drawn then.
  virtual DrawTarget* Target() = 0;

  // The energy bar, 0 ... 300.
  virtual int Energy() const = 0;
  virtual void SetEnergy(int energy) = 0;

  // The frame timer's measured frames per second.
  virtual int FrameRate() const = 0;

  // The play field's size, read on every use.
  virtual int FieldWidth() const = 0;
  virtual int FieldHeight() const = 0;
};

}  // namespace core
