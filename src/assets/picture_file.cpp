#include "assets/picture_file.hpp"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/bmp.hpp"
#include "assets/jpeg.hpp"
#include "common/error.hpp"
#include "common/regular_file.hpp"

namespace assets {
namespace {

enum class Format { Bitmap, Jpeg, Unused };

std::string Lowercase(std::string text) {
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::optional<Format> FormatOf(const std::string& extension) {
  const std::string lower = Lowercase(extension);
  if (lower == "bmp" || lower == "dib") return Format::Bitmap;
  if (lower == "jpg" || lower == "jpeg") return Format::Jpeg;
  // Icons and metafiles are picture files too, but no picture of the game is one.
  if (lower == "ico" || lower == "wmf" || lower == "emf") return Format::Unused;
  return std::nullopt;
}

// The whole file, or nothing when it cannot be opened or read, or is no regular file (a
// FIFO would keep the game waiting for a writer). A file larger than any picture could need
// is read only a little past that size; its decoder then rejects it.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path) {
  constexpr std::size_t kMaxFileBytes = 4 * kMaxPicturePixels + 65536;
  common::RegularFile file = common::RegularFile::Open(path, common::FileAccess::Read);
  if (!file.IsOpen()) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[65536];
  while (bytes.size() <= kMaxFileBytes) {
    const std::ptrdiff_t got = file.Read(chunk, sizeof chunk);
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  return bytes;
}

std::string ExtensionOf(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  if (!extension.empty()) extension.erase(0, 1);
  return extension;
}

// The format the extension names; throws the player's message for any other.
Format DecodableFormat(const std::string& extension) {
  const std::optional<Format> format = FormatOf(extension);
  if (!format) throw common::Error("Unknown picture file extension (." + extension + ")");
  if (*format == Format::Unused) {
    throw common::Error("Pictures of type ." + extension + " are not supported");
  }
  return *format;
}

Picture Decode(const std::string& extension, std::span<const std::uint8_t> bytes) {
  return DecodableFormat(extension) == Format::Bitmap ? DecodeBmp(bytes) : DecodeJpeg(bytes);
}

// A picture loaded ahead, or the error its loading met.
struct Preloaded {
  Picture picture;
  PackedPicture packed;
  std::exception_ptr error;
};

Preloaded ReadPicture(const std::filesystem::path& path) {
  const std::string extension = ExtensionOf(path);
  DecodableFormat(extension);
  auto bytes = ReadFile(path);
  if (!bytes) throw common::Error("Cannot open file " + path.string());
  Picture picture = Decode(extension, *bytes);
  const int width = picture.Width();
  const int height = picture.Height();
  return {std::move(picture), PackedPicture(extension, std::move(*bytes), width, height), {}};
}

std::mutex preloadMutex;
std::map<std::filesystem::path, Preloaded> preloaded;

std::optional<Preloaded> TakePreloaded(const std::filesystem::path& path) {
  const std::lock_guard lock(preloadMutex);
  const auto found = preloaded.find(path);
  if (found == preloaded.end()) return std::nullopt;
  Preloaded taken = std::move(found->second);
  preloaded.erase(found);
  return taken;
}

}  // namespace

Picture PackedPicture::Unpack() const {
  if (bytes_.empty()) return {};
  return Decode(extension_, bytes_);
}

void PackedPicture::Draw(SDL_Surface* target, const SDL_Rect& source, int x, int y) const {
  if (bytes_.empty()) return;
  if (DecodableFormat(extension_) != Format::Jpeg || target->format->format != kPixelFormat) {
    SDL_Rect from = source;
    SDL_Rect to{x, y, 0, 0};
    SDL_BlitSurface(Unpack().Surface(), &from, target, &to);
    return;
  }
  // The clipping SDL_BlitSurface does: to the picture first, then to the target.
  const SDL_Rect whole{0, 0, width_, height_};
  SDL_Rect from;
  if (!SDL_IntersectRect(&source, &whole, &from)) return;
  const SDL_Rect to{x + from.x - source.x, y + from.y - source.y, from.w, from.h};
  SDL_Rect clipped;
  if (!SDL_IntersectRect(&to, &target->clip_rect, &clipped)) return;
  from = {from.x + clipped.x - to.x, from.y + clipped.y - to.y, clipped.w, clipped.h};
  DecodeJpegInto(bytes_, from, target, {clipped.x, clipped.y});
}

Picture LoadPicture(const std::filesystem::path& path, PackedPicture* packed) {
  std::optional<Preloaded> taken = TakePreloaded(path);
  if (!taken) taken = ReadPicture(path);
  if (taken->error) std::rethrow_exception(taken->error);
  if (packed) *packed = std::move(taken->packed);
  return std::move(taken->picture);
}

void PreloadPictures(std::span<const std::filesystem::path> paths) {
  for (const std::filesystem::path& path : paths) {
    Preloaded loaded;
    try {
      loaded = ReadPicture(path);
    } catch (...) {
      loaded.error = std::current_exception();
    }
    const std::lock_guard lock(preloadMutex);
    preloaded.insert_or_assign(path, std::move(loaded));
  }
}

void DropPreloadedPictures() {
  const std::lock_guard lock(preloadMutex);
  preloaded.clear();
}

}  // namespace assets
