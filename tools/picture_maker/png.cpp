#include "picture_maker/png.hpp"

#include <zlib.h>

#include <array>
#include <stdexcept>
#include <string_view>

namespace tools {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kColourTypeRgba = 6;
constexpr std::uint8_t kNoFilter = 0;
constexpr std::uint32_t kCrcPolynomial = 0xEDB88320u;  // reflected

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, std::string_view type,
              std::span<const std::uint8_t> data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  PutBigEndian(out, Crc32(std::span(out).subspan(typeAt)));
}

// Each row starts with its filter type, then red, green, blue, alpha per pixel.
std::vector<std::uint8_t> Scanlines(int width, int height, std::span<const std::uint32_t> argb) {
  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<std::size_t>(height) * (1 + 4 * width));
  for (int y = 0; y < height; ++y) {
    raw.push_back(kNoFilter);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t pixel = argb[static_cast<std::size_t>(y) * width + x];
      for (int shift : {16, 8, 0, 24}) raw.push_back(static_cast<std::uint8_t>(pixel >> shift));
    }
  }
  return raw;
}

// The rows as one zlib stream at zlib's best compression: a painted icon is mostly runs of
// one colour, which this shrinks about a hundredfold.
std::vector<std::uint8_t> Compressed(std::span<const std::uint8_t> raw) {
  uLongf size = compressBound(raw.size());
  std::vector<std::uint8_t> out(size);
  if (compress2(out.data(), &size, raw.data(), raw.size(), Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("zlib could not compress an image");
  }
  out.resize(size);
  return out;
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::uint8_t byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (kCrcPolynomial & (0u - (crc & 1u)));
  }
  return ~crc;
}

std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint32_t> argb) {
  std::vector<std::uint8_t> header;
  PutBigEndian(header, static_cast<std::uint32_t>(width));
  PutBigEndian(header, static_cast<std::uint32_t>(height));
  // Bit depth, colour type, then deflate, adaptive filtering and no interlace (all 0).
  header.insert(header.end(), {kBitDepth, kColourTypeRgba, 0, 0, 0});

  std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", Compressed(Scanlines(width, height, argb)));
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace tools
