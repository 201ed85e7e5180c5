#include "platform/text/fonts.hpp"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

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

// fontconfig by itself maps these to whatever sans face it likes best; these are the
// free faces closest in shape and width.
constexpr StandIn kStandIns[] = {
    {"MS Sans Serif", "Liberation Sans", "fonts-liberation2", 11, false},
    {"Comic Sans MS", "Comic Neue", "fonts-comic-neue", 13, true},
    {"Bookman Old Style", "URW Bookman", "fonts-urw-base35", 19, true},
};

constexpr std::string_view kLastResort = "DejaVu Sans";
constexpr std::string_view kLastResortPackage = "fonts-dejavu-core";
constexpr int kScreenDpi = 96;
constexpr int kPointsPerInch = 72;

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

bool HasFamily(FcPattern* pattern, std::string_view family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (SameName(reinterpret_cast<const char*>(name), family)) return true;
  }
  return false;
}

// The installed face of exactly this family, if there is one.
std::optional<FontFile> MatchFamily(std::string_view family, bool bold) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY,
                     reinterpret_cast<const FcChar8*>(std::string(family).c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;

  std::optional<FontFile> file;
  FcChar8* path = nullptr;
  if (HasFamily(match, family) && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    int index = 0;
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    file = FontFile{reinterpret_cast<const char*>(path), index, weight >= FC_WEIGHT_DEMIBOLD};
  }
  FcPatternDestroy(match);
  return file;
}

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

std::string_view StandInFamily(std::string_view family) {
  for (const StandIn& entry : kStandIns) {
    if (SameName(entry.family, family)) return entry.standIn;
  }
  return family;
}

std::optional<FontFile> FindFontFile(std::string_view family, bool bold) {
  if (auto file = MatchFamily(StandInFamily(family), bold)) return file;
  return MatchFamily(kLastResort, bold);
}

std::string MissingFontsMessage(FontCache& fonts) {
  const bool allDrawn = std::all_of(std::begin(kStandIns), std::end(kStandIns), [&](auto& entry) {
    return fonts.Get(CheckedFont(entry)) != nullptr;
  });
  if (allDrawn) return "";
  std::string packages;
  auto name = [&packages](std::string_view package) {
    packages += (packages.empty() ? "" : ", ") + std::string(package);
  };
  for (const StandIn& entry : kStandIns) {
    if (!MatchFamily(entry.standIn, false)) name(entry.package);
  }
  if (!MatchFamily(kLastResort, false)) name(kLastResortPackage);
  if (packages.empty()) {
    // Installed, yet none opens: installing them again is what helps.
    for (const StandIn& entry : kStandIns) name(entry.package);
    name(kLastResortPackage);
  }
  return "No usable font was found, so the game cannot show its text.\n"
         "Install the font packages: " +
         packages;
}

void PrepareFonts() {
  FcInit();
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
  FcInit();
}

FontCache::~FontCache() {
  fonts_.clear();
  if (ready_) TTF_Quit();
  FcFini();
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
