#pragma once

#include <SDL2/SDL_ttf.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "assets/picture.hpp"

namespace platform {

// A font as the windows describe it: a family name, an em height in pixels, bold or not,
// and the text colour.
struct Font {
  std::string Name = "MS Sans Serif";
  int Height = 11;  // pixels per em
  bool Bold = false;
  assets::Rgb Color{0, 0, 0};
};

// A size in points as pixels per em on a 96 dpi screen: 8 points are 11 pixels.
int PointsToPixels(int points);

// The installed stand-in for a family the game names ("MS Sans Serif" is Liberation Sans);
// other names are returned as given.
std::string_view StandInFamily(std::string_view family);

// The face fontconfig finds for a family (after the stand-in table), falling back to
// DejaVu Sans when the family itself is not installed. Loads fontconfig's configuration
// if no FontCache holds it.
struct FontFile {
  std::string Path;
  int Index = 0;
  bool Bold = false;  // the face itself is bold, so no bold needs to be made up
};
std::optional<FontFile> FindFontFile(std::string_view family, bool bold);

class FontCache;

// Done ahead, on another thread while the display is opened: loads fontconfig's
// configuration (most of the time finding a font takes) and opens the faces
// MissingFontsMessage checks, for the FontCache made later to take rather than open.
// DropPreparedFonts lets go of the faces no cache took.
void PrepareFonts();
void DropPreparedFonts();

// What the player is told at start when some of the game's text has no face to be drawn
// in (fontconfig finds neither the family's stand-in nor DejaVu Sans): which font packages
// to install. Empty when every family can be drawn.
std::string MissingFontsMessage(FontCache& fonts);

// Opened faces, each opened once and kept until the cache goes. While a cache lives it
// also keeps fontconfig's configuration loaded.
class FontCache {
 public:
  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // Null when no face at all can be opened; text is then not drawn.
  TTF_Font* Get(const Font& font);

 private:
  struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
  };
  using Key = std::tuple<std::string, int, bool>;

  bool ready_ = false;
  std::map<Key, std::unique_ptr<TTF_Font, FontCloser>> fonts_;
};

}  // namespace platform
