#include "assets/picture_file.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/bmp.hpp"
#include "assets/jpeg.hpp"
#include "common/error.hpp"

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

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The whole file, or nothing when it cannot be opened or read. A file larger than any
// picture could need is read only a little past that size; its decoder then rejects it.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path) {
  constexpr std::size_t kMaxFileBytes = 4 * kMaxPicturePixels + 65536;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[65536];
  while (bytes.size() <= kMaxFileBytes) {
    const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
    bytes.insert(bytes.end(), chunk, chunk + got);
    if (got < sizeof chunk) break;
  }
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

}  // namespace

Picture LoadPicture(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  if (!extension.empty()) extension.erase(0, 1);
  const std::optional<Format> format = FormatOf(extension);
  if (!format) throw common::Error("Unknown picture file extension (." + extension + ")");
  if (*format == Format::Unused) {
    throw common::Error("Pictures of type ." + extension + " are not supported");
  }

  const auto bytes = ReadFile(path);
  if (!bytes) throw common::Error("Cannot open file " + path.string());
  return *format == Format::Bitmap ? DecodeBmp(*bytes) : DecodeJpeg(*bytes);
}

}  // namespace assets
