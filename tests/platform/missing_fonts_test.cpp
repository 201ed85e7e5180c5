/*
 * Checks MissingFontsMessage against font caches that see only chosen folders. FontFolders writes
 * a fontconfig file listing those folders into a temporary folder and points FONTCONFIG_FILE at it
 * until it is destroyed. It must therefore exist before the FontCache is built. The cases show the
 * rule: there is no message when the DejaVu folder is seen, or when all three other folders are.
 * Otherwise the message names the package of each missing folder, DejaVu's included.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "platform/text/fonts.hpp"
#include "support/temp_folder.hpp"

namespace {

// fontconfig reads the configuration the environment names when it starts, which a font
// cache makes it do: while one of these lives, a new cache sees only the folders given.
class FontFolders {
 public:
  // Each folder becomes one dir entry. With no folders the configuration lists none, and every
  // package is named.
  explicit FontFolders(const std::vector<std::string>& folders) {
    std::string conf = "<?xml version=\"1.0\"?>\n<fontconfig>\n";
    for (const std::string& folder : folders) conf += "  <dir>" + folder + "</dir>\n";
    conf += "</fontconfig>\n";
    ::setenv("FONTCONFIG_FILE", scratch_.Write("fonts.conf", conf).c_str(), 1);
  }
  ~FontFolders() { ::unsetenv("FONTCONFIG_FILE"); }
  FontFolders(const FontFolders&) = delete;
  FontFolders& operator=(const FontFolders&) = delete;

 private:
  test_support::TempFolder scratch_;
};

const std::string kLiberation = "/usr/share/fonts/truetype/liberation2";
const std::string kComicNeue = "/usr/share/fonts/opentype/comic-neue";
const std::string kUrw = "/usr/share/fonts/opentype/urw-base35";
const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu";

struct FontsCase {
  const char* rule;
  std::vector<std::string> folders;
  std::vector<std::string> named;  // the packages the message names; none: no message
};

void PrintTo(const FontsCase& test, std::ostream* out) {
  *out << test.rule;
}

class MissingFonts : public ::testing::TestWithParam<FontsCase> {};

TEST_P(MissingFonts, AreNamedByPackageWhenSomeTextHasNoFaceToBeDrawnIn) {
  // Declared before the cache so that the configuration is in place when the cache starts.
  FontFolders folders(GetParam().folders);
  platform::FontCache fonts;
  const std::string message = platform::MissingFontsMessage(fonts);
  if (GetParam().named.empty()) {
    EXPECT_EQ(message, "");
    return;
  }
  EXPECT_TRUE(message.starts_with("No usable font was found")) << message;
  // Each of the four packages must appear exactly when the case lists it, so an extra package in
  // the message fails as much as a missing one.
  for (const char* package :
       {"fonts-liberation2", "fonts-comic-neue", "fonts-urw-base35", "fonts-dejavu-core"}) {
    const bool named = std::find(GetParam().named.begin(), GetParam().named.end(), package) !=
                       GetParam().named.end();
    EXPECT_EQ(message.find(package) != std::string::npos, named) << package << ": " << message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, MissingFonts,
    ::testing::Values(FontsCase{"no_font_at_all",
                                {},
                                {"fonts-liberation2", "fonts-comic-neue", "fonts-urw-base35",
                                 "fonts-dejavu-core"}},
                      FontsCase{"only_comic_neue",
                                {kComicNeue},
                                {"fonts-liberation2", "fonts-urw-base35", "fonts-dejavu-core"}},
                      FontsCase{"dejavu_draws_what_has_no_stand_in", {kDejaVu}, {}},
                      FontsCase{"a_stand_in_missing_without_dejavu",
                                {kLiberation, kComicNeue},
                                {"fonts-urw-base35", "fonts-dejavu-core"}},
                      FontsCase{
                          "every_stand_in_without_dejavu", {kLiberation, kComicNeue, kUrw}, {}}),
    [](const auto& info) { return std::string(info.param.rule); });

// Without FontFolders the system's own configuration is read, so this expects a machine where
// those fonts are installed.
TEST(MissingFonts, NoneWithTheSystemsFonts) {
  platform::FontCache fonts;
  EXPECT_EQ(platform::MissingFontsMessage(fonts), "");
}

}  // namespace
