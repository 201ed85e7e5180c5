#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/fonts.hpp"
#include "platform/text/text.hpp"
#include "platform/text/text_cache.hpp"

namespace {

using platform::BreakLines;
using platform::SanitizeUtf8;

// Each broken character becomes this sequence.
const std::string kReplacement = "\xEF\xBF\xBD";

TEST(SanitizeUtf8, KeepsValidTextAndReplacesEachBrokenCharacterOnce) {
  // Valid text of one to four bytes passes through unchanged. A truncated sequence at the end
  // gives a single replacement, while stray, overlong or surrogate bytes give one replacement per
  // byte. An embedded NUL is replaced as well.
  const std::pair<std::string, std::string> cases[] = {
      {"Zo\xC3\xAB & co", "Zo\xC3\xAB & co"},
      {"\xE2\x82\xAC 5", "\xE2\x82\xAC 5"},      // a three-byte character
      {"\xF0\x9F\x91\xBE", "\xF0\x9F\x91\xBE"},  // a four-byte character
      {"a\xFF"
       "b",
       "a" + kReplacement + "b"},         // a byte that never starts one
      {"a\xE2\x82", "a" + kReplacement},  // cut off at the end: one replacement
      {"\xC3"
       "A",
       kReplacement + "A"},                       // lead byte without continuation
      {"\x80\x80", kReplacement + kReplacement},  // stray continuations
      {"\xC0\xAF", kReplacement + kReplacement},  // overlong
      {"\xED\xA0\x80", kReplacement + kReplacement + kReplacement},  // a surrogate
      {std::string("a\0b", 3), "a" + kReplacement + "b"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(SanitizeUtf8(text), expected) << text;
  }
}

// Each byte counts as one unit of width, so a multi-byte character is as wide as its byte count.
int CharsWide(std::string_view text) {
  return static_cast<int>(text.size());
}

// At width 9, "one two" is 7 wide and adding " three" would make it 13. "three four" is 10, so
// "four" moves to its own line.
TEST(BreakLines, WrapsBetweenWordsToFitTheWidth) {
  EXPECT_EQ(BreakLines("one two three four", true, 9, CharsWide),
            (std::vector<std::string>{"one two", "three", "four"}));
}

// At width 4, "enormously" (10 wide) gets a line to itself and is not split.
TEST(BreakLines, AWordWiderThanTheLineStandsAlone) {
  EXPECT_EQ(BreakLines("a enormously b", true, 4, CharsWide),
            (std::vector<std::string>{"a", "enormously", "b"}));
}

// Without wrapping, "first line" stays whole even though it is wider than 3, and the CR LF pair
// makes exactly one break. Empty input still gives one empty line.
TEST(BreakLines, LineBreaksAlwaysBreakAndWithoutWrappingNothingElseDoes) {
  EXPECT_EQ(BreakLines("first line\r\nsecond", false, 3, CharsWide),
            (std::vector<std::string>{"first line", "second"}));
  EXPECT_EQ(BreakLines("", true, 3, CharsWide), (std::vector<std::string>{""}));
}

TEST(FitLines, WrapsBetweenWordsAndBreaksAWordTooWideForALineBetweenItsCharacters) {
  // "/home/ann/hsc.res" is 17 wide and has no space, so it is cut after its first 10 bytes.
  EXPECT_EQ(platform::FitLines("Unable to write to /home/ann/hsc.res", 10, CharsWide),
            (std::vector<std::string>{"Unable to", "write to", "/home/ann/", "hsc.res"}));
  // A character is never cut, and a line holds at least one even where none fits.
  EXPECT_EQ(platform::FitLines("\xC5\x81\xC3\xB3"
                               "d\xC5\xBA",
                               4, CharsWide),
            (std::vector<std::string>{"\xC5\x81\xC3\xB3", "d\xC5\xBA"}));
  // At width 0 nothing fits, yet each line still takes one character.
  EXPECT_EQ(platform::FitLines("ab", 0, CharsWide), (std::vector<std::string>{"a", "b"}));
}

TEST(Fonts, TheGamesFamiliesMapToTheirStandIns) {
  // Matching ignores case, as the lowercase name shows, and a family with no mapping is returned
  // unchanged.
  EXPECT_EQ(platform::StandInFamily("MS Sans Serif"), "Liberation Sans");
  EXPECT_EQ(platform::StandInFamily("comic sans ms"), "Comic Neue");
  EXPECT_EQ(platform::StandInFamily("Bookman Old Style"), "URW Bookman");
  EXPECT_EQ(platform::StandInFamily("DejaVu Serif"), "DejaVu Serif");
}

TEST(Fonts, FontconfigFindsTheStandInsRealBoldFaceAndFallsBackToDejaVu) {
  platform::FontCache session;
  const auto regular = platform::FindFontFile("MS Sans Serif", false);
  const auto bold = platform::FindFontFile("MS Sans Serif", true);
  const auto bookman = platform::FindFontFile("Bookman Old Style", true);
  const auto missing = platform::FindFontFile("No Such Family Anywhere", false);
  ASSERT_TRUE(regular && bold && bookman && missing);
  EXPECT_EQ(std::filesystem::path(regular->Path).filename(), "LiberationSans-Regular.ttf");
  EXPECT_EQ(std::filesystem::path(bold->Path).filename(), "LiberationSans-Bold.ttf");
  EXPECT_TRUE(bold->Bold);
  EXPECT_FALSE(regular->Bold);
  EXPECT_NE(bookman->Path.find("URWBookman"), std::string::npos);
  EXPECT_TRUE(bookman->Bold);
  EXPECT_NE(missing->Path.find("DejaVuSans"), std::string::npos);
}

// The conversion is points times 96 / 72, rounded to the nearest pixel: 8 gives 10.67, which
// becomes 11, and 10 gives 13.33, which becomes 13.
TEST(Fonts, PointsAreTakenAt96Dpi) {
  EXPECT_EQ(platform::PointsToPixels(8), 11);
  EXPECT_EQ(platform::PointsToPixels(10), 13);
  EXPECT_EQ(platform::PointsToPixels(9), 12);
}

}  // namespace

namespace platform {
namespace {

// Copies row by row using the pitch, since a row may be padded beyond its w pixels. It reads
// 32-bit pixels and returns w times h values.
std::vector<std::uint32_t> Pixels(const SDL_Surface* surface) {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    const auto* values = reinterpret_cast<const std::uint32_t*>(row);
    pixels.insert(pixels.end(), values, values + surface->w);
  }
  return pixels;
}

// The head-up lines of a game, their values changing now and then and coming back, in
// more lines than the cache holds: each must look as if rendered afresh.
TEST(TextCache, DrawsEveryLineAsRenderingItAfreshDoes) {
  FontCache fonts;
  TTF_Font* font = fonts.Get({.Height = PointsToPixels(10)});
  ASSERT_NE(font, nullptr);
  const assets::Rgb white{255, 255, 255};
  TextCache cache;
  const char* lines[] = {"Score:  0", "FPS:  70",   "Score:  0", "FPS:  71",  "Score:  10",
                         "FPS:  70",  "Score:  20", "FPS:  69",  "Score:  0", "FPS:  70"};
  for (const char* line : lines) {
    const assets::SurfacePtr cached = assets::CreateSurface(120, 30);
    const assets::SurfacePtr fresh = assets::CreateSurface(120, 30);
    // Both surfaces start from the same fill, so any difference comes from how the text was drawn.
    SDL_FillRect(cached.get(), nullptr, 0xFF203040);
    SDL_FillRect(fresh.get(), nullptr, 0xFF203040);
    const SDL_Rect drawn = cache.Draw(cached.get(), font, line, 3, 4, white);
    DrawText(fresh.get(), font, line, 3, 4, white);
    EXPECT_EQ(Pixels(cached.get()), Pixels(fresh.get())) << line;
    EXPECT_EQ(drawn.w, TextWidth(font, line)) << line;
    EXPECT_GT(drawn.h, 0) << line;
    // Placed describes the drawing the cache just made, and its source size must equal the
    // rectangle Draw returned.
    const std::optional<assets::DrawnAreas::Drawing> placed = cache.Placed(font, line, 3, 4, white);
    ASSERT_TRUE(placed.has_value()) << line;
    EXPECT_TRUE(placed->source.w == drawn.w && placed->source.h == drawn.h) << line;
  }
  // One number for the same rendering wherever it goes, another for another line.
  const auto score = cache.Placed(font, "Score:  0", 3, 4, white);
  // The same rendering keeps the same picture number at any position.
  EXPECT_EQ(score->picture, cache.Placed(font, "Score:  0", 9, 9, white)->picture);
  EXPECT_NE(score->picture, cache.Placed(font, "FPS:  70", 3, 4, white)->picture);
  // With no surface and no font, Draw draws nothing and returns an empty rectangle.
  const SDL_Rect none = cache.Draw(nullptr, nullptr, "no font", 1, 2, white);
  EXPECT_EQ(none.w * none.h, 0);
}

}  // namespace
}  // namespace platform
