#pragma once

#include <cstdint>
#include <vector>

namespace assets {

// Which pixels of one frame are drawn, as rows of bits, so that two frames can be tested
// for a coinciding opaque pixel a word at a time.
class OpaqueMask {
 public:
  OpaqueMask() = default;
  OpaqueMask(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Opaque(int x, int y) const;
  void SetOpaque(int x, int y);

  // Up to 64 bits of row y starting at column x; columns past the width read as clear.
  std::uint64_t Bits(int x, int y, int count) const;

 private:
  int width_ = 0;
  int height_ = 0;
  int wordsPerRow_ = 0;
  std::vector<std::uint64_t> words_;  // bit i of a row word is column 64 * word + i
};

// Whether some pixel is opaque in both masks, with a's top-left at (ax, ay) and b's at
// (bx, by) in one coordinate space.
bool OpaqueOverlap(const OpaqueMask& a, int ax, int ay, const OpaqueMask& b, int bx, int by);

}  // namespace assets
