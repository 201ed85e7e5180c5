#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assets/opaque_mask.hpp"
#include "assets/picture.hpp"
#include "assets/picture_file.hpp"

namespace assets {

// One named picture of the image set, cut into equal frames.
class ImageItem {
 public:
  ImageItem(std::string name, int patternWidth, int patternHeight, bool transparent,
            Rgb transparentColor);

  std::string Name;
  int PatternWidth;
  int PatternHeight;
  bool Transparent;
  Rgb TransparentColor;

  // Takes the picture and cuts its frames; replaces any earlier one.
  void SetPicture(Picture picture);
  // Keeps only the picture file's bytes: each drawing decodes what it needs straight onto
  // its target, and over a recording surface (DrawnAreas) a backdrop drawn again decodes
  // nothing. Meant for a large opaque picture drawn whole, the play field's backdrop; a
  // transparent item needs its pixels for its masks, so it takes them unpacked.
  void SetPacked(PackedPicture packed);
  // Empty while packed.
  const Picture& GetPicture() const { return picture_; }

  // Frame size: the pattern size where set (above 0), else the whole picture's.
  int Width() const;
  int Height() const;

  // Frames run in rows from the top, each row left to right; leftover pixels at the right
  // or bottom belong to no frame.
  int FrameCount() const;
  SDL_Rect FrameRect(int frame) const;

  // Draws the frame with its top-left at (x, y), clipped to the target, leaving pixels of
  // the transparent colour unpainted. An index outside the frames draws nothing.
  void Draw(SDL_Surface* target, int x, int y, int frame) const;

  // Null for an index outside the frames.
  const OpaqueMask* Mask(int frame) const;

 private:
  void CutMasks();
  int PictureWidth() const;
  int PictureHeight() const;
  bool Opaque() const;
  void Paint(SDL_Surface* target, const SDL_Rect& source, int x, int y) const;

  Picture picture_;
  PackedPicture packed_;
  std::uint64_t serial_ = 0;  // another for each picture set
  std::vector<OpaqueMask> masks_;
};

}  // namespace assets
