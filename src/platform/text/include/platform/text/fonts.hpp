#pragma once

#include <SDL2/SDL_ttf.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "assets/picture.hpp"
#include "platform/text/font_files.hpp"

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

// The face found for a family: the system's own where the game takes it (see SystemFace),
// else its stand-in's (see StandInFamily), falling back to DejaVu Sans when neither is
// installed. Loads the font lookup (see LoadFontLookup) if no FontCache holds it.
std::optional<FontFile> FindFontFile(std::string_view family, bool bold);

class FontCache;

// Done ahead, on another thread while the display is opened: loads the font lookup
// (see LoadFontLookup) and opens the faces
// MissingFontsMessage checks, for the FontCache made later to take rather than open.
// DropPreparedFonts lets go of the faces no cache took.
void PrepareFonts();
void DropPreparedFonts();

// What the player is told at start when some of the game's text has no face to be drawn
// in (neither the family's stand-in nor DejaVu Sans is found): which font packages to
// install (see GetFontsAdvice). Empty when every family can be drawn.
std::string MissingFontsMessage(FontCache& fonts);

// Opened faces, each opened once and kept until the cache goes. While a cache lives it
// also keeps the font lookup loaded.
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
