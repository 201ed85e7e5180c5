#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>
#include <windows.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/text/folder_font_files.hpp"

namespace platform {

namespace {

// Windows' own faces of the families the game names. MS Sans Serif itself is a bitmap font
// (sserife.fon) that SDL_ttf cannot read: Microsoft Sans Serif is its outline successor, of
// the same shapes and widths. Bookman Old Style comes with Office, not with every Windows.
constexpr std::array<FaceFiles, 3> kWindowsFaces{{
    {"MS Sans Serif", "micross.ttf", ""},
    {"Comic Sans MS", "comic.ttf", "comicbd.ttf"},
    {"Bookman Old Style", "bookos.ttf", "bookosb.ttf"},
}};

// The free stand-ins, shipped in the Fonts folder beside the program under the names
// Debian's packages give them.
constexpr std::array<FaceFiles, 4> kShippedFaces{{
    {"Liberation Sans", "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"},
    {"Comic Neue", "ComicNeue-Regular.otf", "ComicNeue-Bold.otf"},
    {"URW Bookman", "URWBookman-Light.otf", "URWBookman-Demi.otf"},
    {"DejaVu Sans", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
}};

constexpr const char* kShippedFolder = "Fonts";

std::filesystem::path WindowsFonts() {
  wchar_t folder[MAX_PATH];
  const UINT length = GetWindowsDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return {};
  return std::filesystem::path(folder) / L"Fonts";
}

std::filesystem::path ShippedFonts() {
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
  if (!base) return kShippedFolder;  // the working folder, as a last guess
  const std::string utf8(base.get());
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())) / kShippedFolder;
}

}  // namespace

void LoadFontLookup() {}

void ReleaseFontLookup() {}

std::optional<FontFile> SystemFace(std::string_view family, bool bold) {
  const std::array folders{WindowsFonts()};
  return FindInFolders(kWindowsFaces, family, bold, folders);
}

std::optional<FontFile> MatchFamily(std::string_view family, bool bold) {
  const std::array folders{ShippedFonts(), WindowsFonts()};
  return FindInFolders(kShippedFaces, family, bold, folders);
}

std::string GetFontsAdvice(const std::vector<MissingFamily>& missing) {
  std::string files;
  for (const MissingFamily& family : missing) {
    for (const FaceFiles& face : kShippedFaces) {
      if (face.Family == family.Family)
        files += (files.empty() ? "" : ", ") + std::string(face.Regular);
    }
  }
  const std::u8string folder = ShippedFonts().u8string();
  return "Install the game again: its fonts folder (" + std::string(folder.begin(), folder.end()) +
         ") lacks " + files;
}

}  // namespace platform
