/*
 * Finds font files through fontconfig for the Linux build. LoadFontLookup and ReleaseFontLookup
 * start and stop fontconfig. MatchFamily builds a pattern for the family, regular or bold weight
 * and roman slant, lets the configuration fill in defaults, and takes the best match. It accepts
 * that match only when one of its family names equals the name asked for, so a substitute family
 * is refused. SystemFace finds nothing here, and GetFontsAdvice lists package names.
 */
#include <fontconfig/fontconfig.h>

#include "platform/text/font_files.hpp"

namespace platform {

namespace {

bool HasFamily(FcPattern* pattern, std::string_view family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    // Every family name the match carries is tried, since a face can list several.
    if (SameFamilyName(reinterpret_cast<const char*>(name), family)) return true;
  }
  return false;
}

}  // namespace

void LoadFontLookup() {
  FcInit();
}

void ReleaseFontLookup() {
  FcFini();
}

std::optional<FontFile> SystemFace(std::string_view, bool) {
  return std::nullopt;
}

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
    // A face at demibold or heavier counts as bold, so OpenFont adds no made-up bold on top of it.
    file = FontFile{reinterpret_cast<const char*>(path), index, weight >= FC_WEIGHT_DEMIBOLD};
  }
  FcPatternDestroy(match);
  return file;
}

std::string GetFontsAdvice(const std::vector<MissingFamily>& missing) {
  std::string packages;
  for (const MissingFamily& family : missing) {
    packages += (packages.empty() ? "" : ", ") + std::string(family.Package);
  }
  return "Install the font packages: " + packages;
}

}  // namespace platform
