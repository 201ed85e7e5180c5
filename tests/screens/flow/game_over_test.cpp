/*
 * Tests the game-over window (Form2) that PlayGameEndingWith opens when the energy runs out. The
 * window lies over the play window, which stays visible and is dimmed, and it ignores every key
 * but Escape. On Escape it goes either to the name entry (Form6) or to the menu (Form3), depending
 * on whether the score earns a place in the high-score table read from the file. The parameterised
 * suite checks that choice with and without a table file. Other tests cover a stored score that is
 * not a number and check that each game over reads the file again.
 */
#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "assets/picture.hpp"
#include "platform/ui/key_codes.hpp"
#include "scores/ranking.hpp"
#include "screens/DXDrUnit2.hpp"
#include "screens/Unit6.hpp"
#include "screens/gover.hpp"
#include "screens/start.hpp"
#include "screens/support/program_fixture.hpp"

namespace screens_test {
namespace {

using screens::Form1;
using screens::Form2;
using screens::Form3;
using screens::Form6;

class GameOverTest : public ProgramTest {};

// Reads one pixel on the assumption that the surface stores 32 bits per pixel. The row offset is
// found in bytes through pitch, and only then is the row cast to 32-bit pixels, so any row padding
// is skipped.
assets::Rgb PixelAt(SDL_Surface* surface, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
  const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
  assets::Rgb rgb{};
  SDL_GetRGB(pixel, surface->format, &rgb.r, &rgb.g, &rgb.b);
  return rgb;
}

TEST_F(GameOverTest, EmptyEnergyOpensTheScoreTranslucentOverTheFrozenField) {
  PlayGameEndingWith(1250);

  ASSERT_TRUE(Form2->Visible());
  EXPECT_EQ(app.TopmostVisible(), Form2);
  EXPECT_TRUE(Form1->Visible());
  EXPECT_EQ(Form2->Label1.Caption(), "Score: 1250");
  // Black at 150/255 over the field: what shows is the field at 105/255, away from the
  // picture and the score.
  SDL_Surface* field = Form1->DXDraw1.Surface();
  // Compose builds the frame as it would be presented, with Form2 drawn over Form1. Black at alpha
  // 150 keeps (255-150)/255 of each channel, so a field channel of 255 shows as 105 and one of 100
  // shows as 41. The tolerance of 2 allows for rounding in the blend.
  SDL_Surface* frame = app.Compose();
  ASSERT_NE(frame, nullptr);
  for (const SDL_Point point : {SDL_Point{5, 5}, {344, 60}, {600, 250}, {40, 420}}) {
    const assets::Rgb under = PixelAt(field, point.x, point.y);
    const assets::Rgb shown = PixelAt(frame, point.x, point.y);
    EXPECT_NEAR(shown.r, under.r * 105 / 255, 2) << point.x << "," << point.y;
    EXPECT_NEAR(shown.g, under.g * 105 / 255, 2) << point.x << "," << point.y;
    EXPECT_NEAR(shown.b, under.b * 105 / 255, 2) << point.x << "," << point.y;
  }
}

TEST_F(GameOverTest, KeysOtherThanEscapeLeaveItOpen) {
  PlayGameEndingWith(0);

  for (int key : {platform::kVkSpace, platform::kVkReturn, int{'A'}, platform::kVkTab}) Press(key);

  EXPECT_TRUE(Form2->Visible());
  EXPECT_FALSE(Form3->Visible());
  // An empty message list shows that no key raised an error report.
  EXPECT_TRUE(messages.empty());
}

// rule names the instance, both in the printed output and in the test name. asksForName is whether
// Escape should lead to the name entry rather than to the menu.
struct EscapeCase {
  const char* rule;
  std::optional<std::string> table;  // the file's text; none: no file
  int score;
  bool asksForName;
};

// Lets gtest print a failing case as its rule rather than as raw bytes.
void PrintTo(const EscapeCase& c, std::ostream* os) {
  *os << c.rule;
}

class GameOverEscapeTest : public ProgramTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(GameOverEscapeTest, LeadsToTheNameEntryExactlyWhenTheScoreQualified) {
  const EscapeCase& c = GetParam();
  if (c.table) WriteTable(*c.table);
  PlayGameEndingWith(c.score);
  ASSERT_TRUE(Form2->Visible());
  EXPECT_EQ(Form2->Label1.Caption(), "Score: " + std::to_string(c.score));

  Press(platform::kVkEscape);

  EXPECT_FALSE(Form2->Visible());
  EXPECT_FALSE(Form1->Visible());
  EXPECT_EQ(Form6->Visible(), c.asksForName);
  EXPECT_EQ(Form3->Visible(), !c.asksForName);
  if (!c.asksForName) {
    EXPECT_TRUE(MainItemsVisible());
    EXPECT_FALSE(DifficultyItemsVisible());
  }
  // Cleared on the way to the name entry, never set on the way to the menu.
  EXPECT_FALSE(scores::ProgramHighScores().Qualified);
  // The game over only reads the file.
  EXPECT_EQ(std::filesystem::exists(TableFile()), c.table.has_value());
  if (c.table) {
    EXPECT_EQ(TableBytes(), *c.table);
  }
  EXPECT_TRUE(messages.empty());
}

// With no file the default table applies, and its last place is 100. So 99 goes to the menu, while
// 100 and 1000 tie a stored score and still qualify. Ten stored zeros let 0 qualify, and ten
// scores of 5000 shut out 4999.
INSTANTIATE_TEST_SUITE_P(
    Endings, GameOverEscapeTest,
    ::testing::Values(EscapeCase{"NoFileScoreZeroGoesToTheMenu", std::nullopt, 0, false},
                      EscapeCase{"NoFileBelowTheTenthGoesToTheMenu", std::nullopt, 99, false},
                      EscapeCase{"NoFileEqualToTheTenthAsksForAName", std::nullopt, 100, true},
                      EscapeCase{"NoFileEqualToTheFirstAsksForAName", std::nullopt, 1000, true},
                      EscapeCase{"TenZerosScoreZeroAsksForAName", TableOf(0), 0, true},
                      EscapeCase{"TenHighScoresBelowThemGoesToTheMenu", TableOf(5000), 4999,
                                 false}),
    [](const auto& info) { return std::string(info.param.rule); });

// The bad value is reported as soon as the game ends, before any key is pressed. The score then
// counts as not qualifying, so Escape leads to the menu and the file keeps its bytes.
TEST_F(GameOverTest, NonNumericStoredScoreIsReportedAndLeadsBackToTheMenu) {
  const std::string table = "[Najbod]\n1=0\n2=abc\n";
  WriteTable(table);

  PlayGameEndingWith(0);

  EXPECT_EQ(messages, std::vector<std::string>{"'abc' is not a valid integer value."});
  EXPECT_TRUE(Form2->Visible());
  EXPECT_EQ(Form2->Label1.Caption(), "Score: 0");
  EXPECT_FALSE(scores::ProgramHighScores().Qualified);

  Press(platform::kVkEscape);

  EXPECT_TRUE(Form3->Visible());
  EXPECT_FALSE(Form6->Visible());
  EXPECT_EQ(TableBytes(), table);
}

// With no file, 0 falls below the default last place of 100. Once ten zeros are written, the same
// score of 0 qualifies, which shows that the table read at the first game over was not kept.
TEST_F(GameOverTest, EveryGameOverReadsTheFileAfresh) {
  PlayGameEndingWith(0);
  Press(platform::kVkEscape);
  ASSERT_TRUE(Form3->Visible());

  WriteTable(TableOf(0));
  PlayGameEndingWith(0);
  Press(platform::kVkEscape);

  EXPECT_TRUE(Form6->Visible());
  EXPECT_FALSE(Form3->Visible());
}

}  // namespace
}  // namespace screens_test
