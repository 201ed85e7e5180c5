#include "platform/fonts.hpp"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace platform {

namespace {

struct StandIn {
  std::string_view family;
  std::string_view standIn;
  std::string_view package;  // the Debian package that installs the stand-in
};

// fontconfig by itself maps these to whatever sans face it likes best; these are the
// free faces closest in shape and width.
constexpr StandIn kStandIns[] = {
    {"MS Sans Serif", "Liberation Sans", "fonts-liberation2"},
    {"Comic Sans MS", "Comic Neue", "fonts-comic-neue"},
    {"Bookman Old Style", "URW Bookman", "fonts-urw-base35"},
};

constexpr std::string_view kLastResort = "DejaVu Sans";
constexpr std::string_view kLastResortPackage = "fonts-dejavu-core";
// Any size will do to see whether a face opens.
constexpr int kProbeHeight = 11;
constexpr int kScreenDpi = 96;
constexpr int kPointsPerInch = 72;

// Compares ASCII letters ignoring case; names of different lengths never match.
bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

bool HasFamily(FcPattern* pattern, std::string_view family) {
  FcChar8* name = nullptr;
  // A face may list several family names; any one of them counts.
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
  // fontconfig expects both substitutions on a pattern before FcFontMatch.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;

  std::optional<FontFile> file;
  FcChar8* path = nullptr;
  // FcFontMatch can answer with a face of another family; refusing it lets the caller fall back.
  if (HasFamily(match, family) && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    int index = 0;
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    // Demibold and heavier count as bold, so only lighter faces get a synthetic bold in Get.
    file = FontFile{reinterpret_cast<const char*>(path), index, weight >= FC_WEIGHT_DEMIBOLD};
  }
  FcPatternDestroy(match);
  return file;
}

}  // namespace

int PointsToPixels(int points) {
  // 8 points give 8 * 96 / 72 = 10.67, rounded to 11 pixels.
  return static_cast<int>(std::lround(points * double{kScreenDpi} / kPointsPerInch));
}

std::string_view StandInFamily(std::string_view family) {
  for (const StandIn& entry : kStandIns) {
    if (SameName(entry.family, family)) return entry.standIn;
  }
  // A family not in the table is looked up under its own name.
  return family;
}

std::optional<FontFile> FindFontFile(std::string_view family, bool bold) {
  if (auto file = MatchFamily(StandInFamily(family), bold)) return file;
  return MatchFamily(kLastResort, bold);
}

std::string MissingFontsMessage(FontCache& fonts) {
  // Only the table's families are probed; if each of them opens, the message is empty.
  const bool allDrawn = std::all_of(std::begin(kStandIns), std::end(kStandIns), [&](auto& entry) {
    return fonts.Get({.Name = std::string(entry.family), .Height = kProbeHeight}) != nullptr;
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
  Key key{font.Name, font.Height, font.Bold};
  // Failed opens are cached as null, so a missing face is not searched for again.
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second.get();

  TTF_Font* opened = nullptr;
  if (auto file = FindFontFile(font.Name, font.Bold)) {
    // At SDL_ttf's 72 dpi a size of N points is an em of N pixels.
    opened = TTF_OpenFontIndex(file->Path.c_str(), font.Height, file->Index);
    // A face found only in a regular weight is made bold by SDL_ttf instead.
    if (opened && font.Bold && !file->Bold) TTF_SetFontStyle(opened, TTF_STYLE_BOLD);
  }
  fonts_.emplace(std::move(key), opened);
  return opened;
}

}  // namespace platform
