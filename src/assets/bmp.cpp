/*
 * Decodes Windows bitmaps through SDL into the picture format, and encodes pictures as
 * uncompressed 24-bit bitmaps by hand. Decoding first checks the header's claimed dimensions
 * against kMaxPicturePixels, then lets SDL parse the file. The result is converted to
 * kPixelFormat, blending is switched off and alpha is forced opaque. Encoding writes both headers
 * and the bottom-up rows with little-endian helpers, padding each row to four bytes.
 */
#include "assets/bmp.hpp"

#include <SDL2/SDL_rwops.h>

#include <cstdlib>

#include "common/error.hpp"

namespace assets {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kCoreHeaderSize = 12;  // the old OS/2 header with 16-bit sizes
constexpr std::size_t kInfoHeaderSize = 40;

[[noreturn]] void Invalid() {
  throw common::Error("Bitmap image is not valid");
}

// Builds the value from the highest byte down, e.g. bytes 0x10 0x02 with size 2 give 0x0210 = 528.
// There is no bounds check here; callers test the length first.
std::int64_t ReadLittle(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
  std::uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
  return static_cast<std::int64_t>(value);
}

// Reinterprets the low 32 bits as signed, so 0xFFFFFFFF reads as -1; info headers store a negative
// height for top-down images.
std::int64_t ReadSigned32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadLittle(bytes, at, 4)));
}

// SDL allocates whatever the header claims before reading a pixel, so the claim is
// checked here first.
void CheckClaimedSize(std::span<const std::uint8_t> bytes) {
  // At least 26 bytes are needed to read the header size and the core header's dimensions.
  if (bytes.size() < kFileHeaderSize + kCoreHeaderSize) Invalid();
  const auto headerSize = ReadLittle(bytes, kFileHeaderSize, 4);
  std::int64_t width = 0;
  std::int64_t height = 0;
  // The core header holds unsigned 16-bit sizes at offsets 4 and 6. Every other header size is
  // read as an info header with signed 32-bit sizes, which needs 54 bytes.
  if (headerSize == kCoreHeaderSize) {
    width = ReadLittle(bytes, kFileHeaderSize + 4, 2);
    height = ReadLittle(bytes, kFileHeaderSize + 6, 2);
  } else {
    if (bytes.size() < kFileHeaderSize + kInfoHeaderSize) Invalid();
    width = ReadSigned32(bytes, kFileHeaderSize + 4);
    height = ReadSigned32(bytes, kFileHeaderSize + 8);
  }
  // Both values fit in 32 bits, so their absolute values' product stays below 2^62 and cannot
  // overflow the 64-bit comparison.
  width = std::llabs(width);
  height = std::llabs(height);
  if (width == 0 || height == 0 || width * height > kMaxPicturePixels) Invalid();
}

// A bitmap's alpha byte means nothing to the game: every pixel it holds is drawn.
void MakeOpaque(SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                                 y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) row[x] |= 0xFF000000u;
  }
}

void PutLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

Picture DecodeBmp(std::span<const std::uint8_t> bytes) {
  CheckClaimedSize(bytes);
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) Invalid();
  // The second argument makes SDL close the stream itself, whether or not loading succeeds.
  SurfacePtr decoded(SDL_LoadBMP_RW(stream, 1));
  if (!decoded) Invalid();
  SurfacePtr converted(SDL_ConvertSurfaceFormat(decoded.get(), kPixelFormat, 0));
  if (!converted) Invalid();
  // With no blending, blits copy these pixels as they are.
  SDL_SetSurfaceBlendMode(converted.get(), SDL_BLENDMODE_NONE);
  MakeOpaque(*converted);
  return Picture(std::move(converted));
}

std::vector<std::uint8_t> EncodeBmp(const Picture& picture) {
  const int width = picture.Width();
  const int height = picture.Height();
  // Each row of three-byte pixels is rounded up to a multiple of four: width 5 gives 15 bytes, and
  // (15+3)&~3 = 16.
  const std::uint32_t rowSize = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
  const std::uint32_t dataOffset = kFileHeaderSize + kInfoHeaderSize;
  const std::uint32_t fileSize = dataOffset + rowSize * static_cast<std::uint32_t>(height);

  std::vector<std::uint8_t> out;
  out.reserve(fileSize);
  out.push_back('B');
  out.push_back('M');
  PutLittle(out, fileSize, 4);
  PutLittle(out, 0, 4);
  PutLittle(out, dataOffset, 4);
  PutLittle(out, kInfoHeaderSize, 4);
  PutLittle(out, static_cast<std::uint32_t>(width), 4);
  PutLittle(out, static_cast<std::uint32_t>(height), 4);
  PutLittle(out, 1, 2);   // planes
  PutLittle(out, 24, 2);  // bits per pixel
  PutLittle(out, 0, 4);   // no compression
  // The pixel data's size: rows times padded row length.
  PutLittle(out, rowSize * static_cast<std::uint32_t>(height), 4);
  PutLittle(out, 2835, 4);  // 72 dpi, as pixels per metre
  PutLittle(out, 2835, 4);
  PutLittle(out, 0, 4);
  PutLittle(out, 0, 4);
  // Rows are written bottom-up, the picture's last row first, matching the positive height in the
  // header.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const Rgb pixel = picture.PixelRgb(x, y);
      out.push_back(pixel.b);
      out.push_back(pixel.g);
      out.push_back(pixel.r);
    }
    for (std::uint32_t pad = static_cast<std::uint32_t>(width) * 3; pad < rowSize; ++pad) {
      out.push_back(0);
    }
  }
  return out;
}

}  // namespace assets
