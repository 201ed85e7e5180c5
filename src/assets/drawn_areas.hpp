#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace assets {

// What has been drawn on one surface, so that a frame drawn again over the same backdrop
// costs only what moved: a backdrop that covers the whole surface again, from the same
// picture at the same place, is put back only where something was drawn over it since, and
// the areas that changed are handed on to be shown. What lay under each drawing is kept
// until then, so putting the backdrop back needs no pixels of its picture. A drawing that
// touched no other is left standing instead, until the frame shows whether it is made
// again the same (the score, a ship part lying still): then it needs neither drawing nor
// showing. Every drawing on the surface must be announced here before it is made
// (ImageItem::Draw does it for pictures); anything else must Forget().
class DrawnAreas {
 public:
  // One drawing of a picture: its part `source` with its top-left at `at`.
  struct Drawing {
    std::uint64_t picture;  // tells pictures apart (NewPicture): another, another number
    bool opaque;            // every pixel of the part is copied, none blended or left out
    SDL_Rect source;
    SDL_Point at;
  };

  // A number for a picture not numbered before.
  static std::uint64_t NewPicture();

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

  // When the drawing is the same whole-surface backdrop as last time, puts it back where
  // something was drawn over it since and returns true: the drawing is done. Otherwise
  // returns false, and the drawing is to be announced and made.
  bool PutBack(const Drawing& drawing, SDL_Surface* target);

  // The drawing is about to be made, clipped to the surface. False when the same drawing
  // is standing there already: it is not to be made again.
  bool WillDraw(const Drawing& drawing, SDL_Surface* target);

  // Something else is about to be drawn in this area of the surface (clipped to it).
  void WillDrawOver(SDL_Surface* target, SDL_Rect area);

  // The frame on the surface is drawn: the areas changed since the last call; nullopt when
  // the whole surface may have.
  std::optional<std::vector<SDL_Rect>> TakeChanged(SDL_Surface* target);

 private:
  struct Backdrop {
    std::uint64_t picture;
    SDL_Rect source;
    SDL_Point at;
    SDL_Rect clip;  // of the surface drawn on
    bool operator==(const Backdrop& other) const;
  };
  // An area drawn over since the backdrop, where in keptPixels_ what lay under it is, and
  // the drawing made there when it is a picture's.
  struct Kept {
    SDL_Rect area;
    std::size_t offset;
    std::optional<Drawing> drawing;
  };

  // The backdrop the drawing makes, or nullopt when it does not cover the whole surface.
  static std::optional<Backdrop> BackdropOf(const Drawing& drawing, const SDL_Surface* target);
  void Keep(const SDL_Surface* target, const SDL_Rect& area, std::optional<Drawing> drawing);
  void PutBackKept(SDL_Surface* target, const Kept& kept);
  // Leaves standing the kept drawings that touch no other, their pixels first in
  // keptPixels_; puts the rest back.
  void LeaveStanding(SDL_Surface* target);
  // Puts back the standing drawings the area touches (all with none given).
  void TakeDown(SDL_Surface* target, const SDL_Rect* area = nullptr);
  // The drawing stands there already: it counts as drawn now.
  bool Stands(const Drawing& drawing, const SDL_Rect& area);
  void Record(SDL_Surface* target, const SDL_Rect& area, const std::optional<Drawing>& drawing);

  std::optional<Backdrop> backdrop_;
  std::vector<Kept> kept_;                // in the order drawn
  std::vector<Kept> standing_;            // drawn last frame, not yet drawn again
  std::vector<std::uint8_t> keptPixels_;  // reused frame after frame
  std::vector<std::uint8_t> spare_;       // the same
  std::vector<SDL_Rect> changed_;
  bool wholeChanged_ = true;
};

}  // namespace assets
