/*
 * Tests three things. The degree-based sine and cosine helpers must agree with std::sin and
 * std::cos to 1e-9. StrokeFont, read from a strokes file in a temporary folder, must measure and
 * lay out text by letter advance plus gap, scaled by the unit. CoverStrokes must mark how much of
 * each pixel a pen of a given width covers.
 */
#include "picture_maker/stroke_font.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "picture_maker/source_error.hpp"
#include "picture_maker/trig.hpp"
#include "support/temp_folder.hpp"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Trig, MatchesTheLibraryOverEveryTurnAndSign) {
  // Angles past a full turn and negative angles check that the helpers wrap correctly in both
  // directions.
  for (double degrees : {0.0, 30.0, 45.0, 90.0, 135.0, 180.0, 200.0, 270.0, 359.0, 360.0, 725.0,
                         -30.0, -90.0, -315.0, -721.0}) {
    const double radians = degrees * 3.14159265358979323846 / 180;
    EXPECT_NEAR(tools::SinDegrees(degrees), std::sin(radians), 1e-9) << degrees;
    EXPECT_NEAR(tools::CosDegrees(degrees), std::cos(radians), 1e-9) << degrees;
  }
}

TEST(StrokeFont, LaysLettersOutAtTheirAdvancePlusTheGap) {
  test_support::TempFolder folder;
  const auto file = folder.Write("f.strokes",
                                 "letter l 1\n"
                                 "line 0 -10 0 0\n"
                                 "letter space 3\n");
  const tools::StrokeFont font = tools::StrokeFont::Read(file);
  // unit 2: "l l" is 1 + 0.5 + 3 + 0.5 + 1 units
  EXPECT_DOUBLE_EQ(font.Measure("l l", 2, 0.5), 12);
  const auto strokes = font.Layout("l l", 100, 50, 2, 0.5);
  ASSERT_EQ(strokes.size(), 2u);
  EXPECT_DOUBLE_EQ(strokes[0].from.x, 100);
  // The letter l's line runs from y = -10 to 0. Scaled by unit 2 from baseline 50, it starts at y
  // = 30.
  EXPECT_DOUBLE_EQ(strokes[0].from.y, 30);
  // The second l starts after the first l's advance 1, a gap of 0.5, the space's advance 3 and
  // another gap of 0.5. That is 5 units, times 2, which gives x = 110.
  EXPECT_DOUBLE_EQ(strokes[1].from.x, 100 + 2 * (1 + 0.5 + 3 + 0.5));
  EXPECT_DOUBLE_EQ(strokes[1].to.y, 50);
  // A character with no letter in the font is an error, not a blank.
  EXPECT_THAT([&] { font.Layout("lx", 0, 0, 1, 0); },
              ThrowsMessage<tools::SourceError>(HasSubstr("no letter 'x'")));
}

TEST(StrokeFont, PenCoversItsWidthWithASoftEdgeAndNothingBeyond) {
  tools::Coverage coverage(20, 9);
  // a horizontal pen line through pixel centres on row 4
  tools::CoverStrokes(coverage, {{{2.5, 4.5}, {17.5, 4.5}}}, 3);
  EXPECT_DOUBLE_EQ(coverage.At(10, 4), 1);
  EXPECT_DOUBLE_EQ(coverage.At(10, 3), 1);  // 1 px from the middle, inside the 1.5 half-width
  EXPECT_DOUBLE_EQ(coverage.At(10, 2), 0);  // 2 px: the edge's half pixel ends at 2.0
  EXPECT_DOUBLE_EQ(coverage.At(18, 4), 1);  // a round cap half a pen past the end
  // Column 0's centre at 0.5 is 2 pixels before the line's start at 2.5. That is past both the cap
  // and its soft half pixel.
  EXPECT_DOUBLE_EQ(coverage.At(0, 4), 0);
}

}  // namespace
