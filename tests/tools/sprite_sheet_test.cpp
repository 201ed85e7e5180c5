/*
 * Tests that ReadSpriteSheet paints a text sheet into one picture with its frames side by side. It
 * also tests that each malformed sheet is reported as a SourceError naming the file and line.
 * Every sheet starts with the same header: a 3 × 2 frame, black as the transparent colour, and
 * palette letters a and b. The parameterised suite appends one faulty body per case.
 */
#include "picture_maker/sprite_sheet.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "picture_maker/source_error.hpp"
#include "support/temp_folder.hpp"

namespace {

using testing::HasSubstr;

constexpr std::string_view kHeader =
    "# a comment\n"
    "size 3 2\n"
    "transparent 0 0 0\n"
    "colour a 10 20 30\n"
    "colour b 200 100 50\n";

TEST(SpriteSheet, PaintsFramesInARowWithDotsInTheTransparentColourAndMirrors) {
  test_support::TempFolder folder;
  const auto file = folder.Write("two.sheet", std::string(kHeader) +
                                                  "frame 0\n"
                                                  "ab.\n"
                                                  "..b\n"
                                                  "\n"
                                                  "frame 1 mirrors 0\n");
  // Two 3 × 2 frames laid side by side give a 6 × 2 picture.
  const tools::SpriteSheet sheet = tools::ReadSpriteSheet(file);
  EXPECT_EQ(sheet.frameCount, 2);
  ASSERT_EQ(sheet.picture.Width(), 6);
  ASSERT_EQ(sheet.picture.Height(), 2);
  const assets::Rgb a{10, 20, 30}, b{200, 100, 50}, none{0, 0, 0};
  // Frame 1 mirrors frame 0 left to right. Row "ab." paints a, b, transparent, and its mirror at
  // columns 3 to 5 is transparent, b, a.
  const assets::Rgb expected[2][6] = {{a, b, none, none, b, a}, {none, none, b, b, none, none}};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(sheet.picture.PixelRgb(x, y), expected[y][x]) << x << "," << y;
  }
}

struct Fault {
  const char* name;
  std::string body;  // after the header
  const char* message;
};

class SpriteSheetFault : public testing::TestWithParam<Fault> {};

TEST_P(SpriteSheetFault, IsReportedWithItsLine) {
  test_support::TempFolder folder;
  const auto file = folder.Write("bad.sheet", std::string(kHeader) + GetParam().body);
  try {
    tools::ReadSpriteSheet(file);
    // This line is reached only when reading succeeds. An exception other than SourceError escapes
    // the catch and fails the test as well.
    FAIL() << "no error";
  } catch (const tools::SourceError& error) {
    EXPECT_THAT(error.what(), HasSubstr("bad.sheet:"));
    EXPECT_THAT(error.what(), HasSubstr(GetParam().message));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, SpriteSheetFault,
    testing::Values(
        // A drawn pixel in the transparent colour would be a hole in the sprite.
        Fault{"ColourThatTheGameLeavesUnpainted", "colour c 0 0 0\n",
              "bad.sheet:6: the colour is the transparent colour"},
        Fault{"RowTooNarrow", "frame 0\nab\naab\n", "bad.sheet:7: the row is 2 pixels wide"},
        Fault{"CharacterNotInPalette", "frame 0\naza\naab\n", "'z' is not in the palette"},
        Fault{"FrameCutShort", "frame 0\naba\n", "the frame needs 2 rows"},
        Fault{"FramesOutOfOrder", "frame 1\naba\naba\n", "frame 0 comes next"},
        Fault{"MirrorOfALaterFrame", "frame 0 mirrors 1\n", "only an earlier frame"},
        Fault{"NoFrame", "", "no frame"},
        Fault{"ChannelOutOfRange", "colour c 1 2 256\n", "0 to 255"}),
    [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

}  // namespace
