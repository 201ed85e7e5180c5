#pragma once

#include <SDL2/SDL.h>

#include <optional>
#include <vector>

namespace assets {

// What has been drawn on one surface, so that a frame drawn again over the same backdrop
// costs only what moved: a backdrop that covers the whole surface again, from the same
// picture at the same place, is put back only where something was drawn over it since, and
// the areas that changed are handed on to be shown. Every drawing on the surface must be
// recorded here (ImageItem::Draw does it for pictures); anything else must Forget().
class DrawnAreas {
 public:
  DrawnAreas() = default;
  ~DrawnAreas();
  DrawnAreas(const DrawnAreas&) = delete;
  DrawnAreas& operator=(const DrawnAreas&) = delete;

  // The areas of the surface it was attached to, or null (a surface without them).
  static DrawnAreas* Of(const SDL_Surface* surface);

  // Records on the surface from now on; the surface must not outlive this.
  void Attach(SDL_Surface* surface);
  void Detach(SDL_Surface* surface);

  // What is on the surface is no longer known: the next backdrop is drawn whole.
  void Forget();

  // Draws `source` of the picture with its top-left at (x, y), or only the parts of it
  // drawn over since when it is the same whole-surface backdrop as last time. The
  // destination is clipped to the surface.
  void Draw(SDL_Surface* picture, const SDL_Rect& source, SDL_Surface* target, int x, int y);

  // Something else was drawn in this area of the surface (clipped to it).
  void Drawn(const SDL_Surface* target, SDL_Rect area);

  // The areas changed since the last call; nullopt when the whole surface may have.
  std::optional<std::vector<SDL_Rect>> TakeChanged();

 private:
  struct Backdrop {
    const SDL_Surface* picture;
    SDL_Rect source;
    SDL_Point at;
    SDL_Rect clip;  // of the surface drawn on
    bool operator==(const Backdrop& other) const;
  };

  static bool CoversOpaquely(const SDL_Surface* picture, const SDL_Rect& drawn,
                             const SDL_Surface* target);

  std::optional<Backdrop> backdrop_;
  std::vector<SDL_Rect> overBackdrop_;  // drawn since the backdrop
  std::vector<SDL_Rect> changed_;
  bool wholeChanged_ = true;
};

}  // namespace assets
