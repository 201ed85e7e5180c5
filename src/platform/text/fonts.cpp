#include "platform/text/fonts.hpp"

#include "platform/text/font_files.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

namespace {

struct StandIn {
  std::string_view family;
  std::string_view standIn;
  std::string_view package;  // the Debian package that installs the stand-in
  // The face a family is checked in at start: one the windows draw in, so that checking
  // opens no face of its own (the story's text, the top ten, the game over score).
  int checkHeight;
  bool checkBold;
};

// Left to itself the Linux font lookup maps these to whatever sans face it likes best;
// these are the free faces closest in shape and width (shipped in the game's Fonts folder on
// Windows).
constexpr StandIn kStandIns[] = {
    {"MS Sans Serif", "Liberation Sans", "fonts-liberation2", 11, false},
    {"Comic Sans MS", "Comic Neue", "fonts-comic-neue", 13, true},
    {"Bookman Old Style", "URW Bookman", "fonts-urw-base35", 19, true},
};

constexpr std::string_view kLastResort = "DejaVu Sans";
constexpr std::string_view kLastResortPackage = "fonts-dejavu-core";
constexpr int kScreenDpi = 96;
constexpr int kPointsPerInch = 72;

Font CheckedFont(const StandIn& entry) {
  return {.Name = std::string(entry.family), .Height = entry.checkHeight, .Bold = entry.checkBold};
}

// Null when no face opens.
TTF_Font* OpenFont(const Font& font) {
  TTF_Font* opened = nullptr;
  if (auto file = FindFontFile(font.Name, font.Bold)) {
    // At SDL_ttf's 72 dpi a size of N points is an em of N pixels.
    opened = TTF_OpenFontIndex(file->Path.c_str(), font.Height, file->Index);
    if (opened && font.Bold && !file->Bold) TTF_SetFontStyle(opened, TTF_STYLE_BOLD);
  }
  return opened;
}

using FontKey = std::tuple<std::string, int, bool>;

FontKey KeyOf(const Font& font) {
  return {font.Name, font.Height, font.Bold};
}

// The faces PrepareFonts opened (null where none opens), until a FontCache takes them.
struct PreparedFonts {
  std::mutex mutex;
  bool ttfStarted = false;
  std::map<FontKey, TTF_Font*> fonts;
};

PreparedFonts& Prepared() {
  static PreparedFonts prepared;
  return prepared;
}

std::optional<TTF_Font*> TakePrepared(const FontKey& key) {
  PreparedFonts& prepared = Prepared();
  const std::lock_guard lock(prepared.mutex);
  const auto found = prepared.fonts.find(key);
  if (found == prepared.fonts.end()) return std::nullopt;
  TTF_Font* font = found->second;
  prepared.fonts.erase(found);
  return font;
}

}  // namespace

int PointsToPixels(int points) {
  return static_cast<int>(std::lround(points * double{kScreenDpi} / kPointsPerInch));
}

bool SameFamilyName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

std::string_view StandInFamily(std::string_view family) {
  for (const StandIn& entry : kStandIns) {
    if (SameFamilyName(entry.family, family)) return entry.standIn;
  }
  return family;
}

std::optional<FontFile> FindFontFile(std::string_view family, bool bold) {
  if (auto file = SystemFace(family, bold)) return file;
  if (auto file = MatchFamily(StandInFamily(family), bold)) return file;
  return MatchFamily(kLastResort, bold);
}

std::string MissingFontsMessage(FontCache& fonts) {
  const bool allDrawn = std::all_of(std::begin(kStandIns), std::end(kStandIns), [&](auto& entry) {
    return fonts.Get(CheckedFont(entry)) != nullptr;
  });
  if (allDrawn) return "";
  std::vector<MissingFamily> missing;
  for (const StandIn& entry : kStandIns) {
    if (!MatchFamily(entry.standIn, false)) missing.push_back({entry.standIn, entry.package});
  }
  if (!MatchFamily(kLastResort, false)) missing.push_back({kLastResort, kLastResortPackage});
  if (missing.empty()) {
    // Installed, yet none opens: installing them again is what helps.
    for (const StandIn& entry : kStandIns) missing.push_back({entry.standIn, entry.package});
    missing.push_back({kLastResort, kLastResortPackage});
  }
  return "No usable font was found, so the game cannot show its text.\n" + GetFontsAdvice(missing);
}

void PrepareFonts() {
  LoadFontLookup();
  PreparedFonts& prepared = Prepared();
  const std::lock_guard lock(prepared.mutex);
  if (prepared.ttfStarted || TTF_Init() != 0) return;
  prepared.ttfStarted = true;
  for (const StandIn& entry : kStandIns) {
    const Font font = CheckedFont(entry);
    prepared.fonts.emplace(KeyOf(font), OpenFont(font));
  }
}

void DropPreparedFonts() {
  PreparedFonts& prepared = Prepared();
  const std::lock_guard lock(prepared.mutex);
  for (const auto& [key, font] : prepared.fonts) {
    if (font) TTF_CloseFont(font);
  }
  prepared.fonts.clear();
  if (std::exchange(prepared.ttfStarted, false)) TTF_Quit();
}

FontCache::FontCache() : ready_(TTF_Init() == 0) {
  LoadFontLookup();
}

FontCache::~FontCache() {
  fonts_.clear();
  if (ready_) TTF_Quit();
  ReleaseFontLookup();
}

TTF_Font* FontCache::Get(const Font& font) {
  if (!ready_ || font.Height <= 0) return nullptr;
  Key key = KeyOf(font);
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second.get();

  const std::optional<TTF_Font*> prepared = TakePrepared(key);
  TTF_Font* opened = prepared ? *prepared : OpenFont(font);
  fonts_.emplace(std::move(key), opened);
  return opened;
}

}  // namespace platform
