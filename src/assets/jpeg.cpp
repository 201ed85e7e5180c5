#include "assets/jpeg.hpp"

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/error.hpp"

namespace assets {
namespace {

// Real progressive files have about ten scans; thousands of tiny ones only burn time.
constexpr int kMaxScans = 100;

// libjpeg's default error handler ends the process; this one jumps back to the decoder
// call, which turns the message number into an exception outside libjpeg's C frames.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf escape;
};

[[noreturn]] void JumpOut(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1);
}

// A warning is damage libjpeg decodes around (stray bytes between markers, a missing end):
// the picture is still shown, as only an error rejects it. Counted, never printed.
void OnMessage(j_common_ptr info, int level) {
  if (level < 0) ++info->err->num_warnings;
}

void LimitScans(j_common_ptr info) {
  auto* decoder = reinterpret_cast<j_decompress_ptr>(info);
  if (decoder->input_scan_number > kMaxScans) ERREXIT1(info, JERR_BAD_SCAN_SCRIPT, kMaxScans);
}

// Where the decoded rows go: a new surface of the whole picture, or, with `into` set, the
// part `from` of the picture drawn at `to` on that surface (both already clipped).
struct Decoder {
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  jpeg_progress_mgr progress{};
  SDL_Surface* surface = nullptr;
  SDL_Surface* into = nullptr;
  SDL_Rect from{};
  SDL_Point to{};
};

constexpr int kBytesPerPixel = 4;

void ReadRowsIntoNewSurface(Decoder& d) {
  d.surface =
      SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(d.info.output_width),
                                     static_cast<int>(d.info.output_height), 32, kPixelFormat);
  if (!d.surface) ERREXIT1(&d.info, JERR_OUT_OF_MEMORY, 0);
  while (d.info.output_scanline < d.info.output_height) {
    JSAMPROW row = static_cast<JSAMPROW>(d.surface->pixels) +
                   static_cast<std::ptrdiff_t>(d.info.output_scanline) * d.surface->pitch;
    jpeg_read_scanlines(&d.info, &row, 1);
  }
  jpeg_finish_decompress(&d.info);
}

// Rows above the part are decoded and dropped, rows below it are never decoded.
void ReadRowsIntoPart(Decoder& d) {
  // Pool memory: freed with the decoder even when an error jumps out.
  JSAMPARRAY row = (*d.info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d.info), JPOOL_IMAGE,
                                               d.info.output_width * kBytesPerPixel, 1);
  const auto end = static_cast<JDIMENSION>(d.from.y + d.from.h);
  while (d.info.output_scanline < end) {
    const int y = static_cast<int>(d.info.output_scanline);
    jpeg_read_scanlines(&d.info, row, 1);
    if (y < d.from.y) continue;
    auto* target = static_cast<std::uint8_t*>(d.into->pixels) +
                   static_cast<std::ptrdiff_t>(d.to.y + y - d.from.y) * d.into->pitch +
                   static_cast<std::ptrdiff_t>(d.to.x) * kBytesPerPixel;
    std::memcpy(target, row[0] + static_cast<std::ptrdiff_t>(d.from.x) * kBytesPerPixel,
                static_cast<std::size_t>(d.from.w) * kBytesPerPixel);
  }
}

// Returns false when libjpeg reported an error; errors.base.msg_code says which. Kept
// free of C++ objects with destructors, since the error path leaves by longjmp.
bool Decode(Decoder& d, std::span<const std::uint8_t> bytes) {
  d.info.err = jpeg_std_error(&d.errors.base);
  d.errors.base.error_exit = JumpOut;
  d.errors.base.emit_message = OnMessage;
  if (setjmp(d.errors.escape)) return false;

  jpeg_create_decompress(&d.info);
  d.progress.progress_monitor = LimitScans;
  d.info.progress = &d.progress;
  jpeg_mem_src(&d.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&d.info, TRUE);
  const auto pixels = static_cast<std::int64_t>(d.info.image_width) * d.info.image_height;
  if (pixels > kMaxPicturePixels) ERREXIT1(&d.info, JERR_IMAGE_TOO_BIG, d.info.image_width);

  d.info.out_color_space = JCS_EXT_BGRA;  // byte order of ARGB8888 on little-endian
  jpeg_start_decompress(&d.info);
  if (d.into) {
    ReadRowsIntoPart(d);
  } else {
    ReadRowsIntoNewSurface(d);
  }
  return true;
}

[[noreturn]] void ThrowDecodeError(const Decoder& decoder) {
  throw common::Error("JPEG error #" + std::to_string(decoder.errors.base.msg_code));
}

}  // namespace

Picture DecodeJpeg(std::span<const std::uint8_t> bytes) {
  Decoder decoder;
  const bool decoded = Decode(decoder, bytes);
  jpeg_destroy_decompress(&decoder.info);
  SurfacePtr surface(decoder.surface);
  if (!decoded) ThrowDecodeError(decoder);
  SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
  return Picture(std::move(surface));
}

void DecodeJpegInto(std::span<const std::uint8_t> bytes, const SDL_Rect& from, SDL_Surface* target,
                    SDL_Point to) {
  if (from.w <= 0 || from.h <= 0) return;
  Decoder decoder;
  decoder.into = target;
  decoder.from = from;
  decoder.to = to;
  const bool decoded = Decode(decoder, bytes);
  jpeg_destroy_decompress(&decoder.info);
  if (!decoded) ThrowDecodeError(decoder);
}

std::vector<std::uint8_t> EncodeJpeg(const Picture& picture, int quality) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);  // our own pictures only: a failure here is a bug
  jpeg_create_compress(&info);

  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(picture.Width());
  info.image_height = static_cast<JDIMENSION>(picture.Height());
  info.input_components = 4;
  info.in_color_space = JCS_EXT_BGRA;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  SDL_Surface* surface = picture.Surface();
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = static_cast<JSAMPROW>(surface->pixels) +
                   static_cast<std::ptrdiff_t>(info.next_scanline) * surface->pitch;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);

  std::vector<std::uint8_t> bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}

}  // namespace assets
