#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A face's file as the system found it.
struct FontFile {
  std::string Path;  // UTF-8, as SDL_ttf opens it
  int Index = 0;
  bool Bold = false;  // the face itself is bold, so no bold needs to be made up
};

// How the system finds a family's file: through its font configuration on Linux, in the
// fonts folders on Windows (one file for each, chosen in CMakeLists.txt).

// Loads what finding a file needs (Linux's font configuration: most of the time finding a
// font takes), unless it is loaded; ReleaseFontLookup lets go of it.
void LoadFontLookup();
void ReleaseFontLookup();

// The face of a family the game names (Comic Sans MS) among the system's own fonts, where
// the game draws in it: on Windows, whose own faces they are. On Linux none: the free
// stand-ins give every desktop the same look.
std::optional<FontFile> SystemFace(std::string_view family, bool bold);

// The installed face of exactly this family (a stand-in, DejaVu Sans), if there is one.
std::optional<FontFile> MatchFamily(std::string_view family, bool bold);

// A stand-in family no face was found for, and the Debian package that installs it.
struct MissingFamily {
  std::string_view Family;
  std::string_view Package;
};
// What the player is told to do to get these families: which packages to install on Linux,
// which files the game's Fonts folder lacks on Windows.
std::string GetFontsAdvice(const std::vector<MissingFamily>& missing);

// Family names as fonts match them: without regard to case.
bool SameFamilyName(std::string_view a, std::string_view b);

}  // namespace platform
