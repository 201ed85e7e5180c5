/*
 * Stores one bit per pixel in 64-bit words, with each row padded to whole words. Two masks are
 * tested for a shared opaque pixel by ANDing runs of up to 64 columns across their overlapping
 * rectangle.
 */
#include "assets/opaque_mask.hpp"

#include <algorithm>

namespace assets {
namespace {
constexpr int kWordBits = 64;
}

OpaqueMask::OpaqueMask(int width, int height)
    : width_(width),
      height_(height),
      wordsPerRow_((width + kWordBits - 1) / kWordBits),
      words_(static_cast<std::size_t>(wordsPerRow_) * height, 0) {}

bool OpaqueMask::Opaque(int x, int y) const {
  return (words_[y * wordsPerRow_ + x / kWordBits] >> (x % kWordBits)) & 1u;
}

void OpaqueMask::SetOpaque(int x, int y) {
  words_[y * wordsPerRow_ + x / kWordBits] |= std::uint64_t{1} << (x % kWordBits);
}

std::uint64_t OpaqueMask::Bits(int x, int y, int count) const {
  const std::uint64_t* row = &words_[y * wordsPerRow_];
  const int word = x / kWordBits;
  const int shift = x % kWordBits;
  std::uint64_t bits = row[word] >> shift;
  // For x 70: word 1, shift 6. The shift-0 case is skipped because shifting a 64-bit word by 64 is
  // undefined.
  if (shift != 0 && word + 1 < wordsPerRow_) bits |= row[word + 1] << (kWordBits - shift);
  // Drops columns past the run, so a run near the overlap's right edge compares nothing outside
  // it.
  if (count < kWordBits) bits &= (std::uint64_t{1} << count) - 1;
  return bits;
}

bool OpaqueOverlap(const OpaqueMask& a, int ax, int ay, const OpaqueMask& b, int bx, int by) {
  const int left = std::max(ax, bx);
  const int right = std::min(ax + a.Width(), bx + b.Width());
  const int top = std::max(ay, by);
  const int bottom = std::min(ay + a.Height(), by + b.Height());
  // When the masks do not overlap, right <= left or bottom <= top, the loops never run, and the
  // result is false.
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; x += kWordBits) {
      // An overlap 100 columns wide is tested as runs of 64 and 36.
      const int count = std::min(kWordBits, right - x);
      if (a.Bits(x - ax, y - ay, count) & b.Bits(x - bx, y - by, count)) return true;
    }
  }
  return false;
}

}  // namespace assets
