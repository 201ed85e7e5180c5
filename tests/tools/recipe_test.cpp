/*
 * Tests Recipe reading settings files written into a temporary folder. One test reads back each
 * kind of setting with Numbers, Text, ColourOf and List. The other reads a faulty file and checks
 * that each error names the file and, where there is one, the line. Settings are asked for by name
 * after Read, and CheckAllUsed comes last, because it reports the settings that were never asked
 * for.
 */
#include "picture_maker/recipe.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "picture_maker/source_error.hpp"
#include "support/temp_folder.hpp"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Recipe, ReadsNumbersColoursTextAndListsInFileOrder) {
  test_support::TempFolder folder;
  const auto file = folder.Write("a.recipe",
                                 "# settings\n"
                                 "size 688 453\n"
                                 "title Game Over\n"
                                 "sky 10 20 30\n"
                                 "creature 3 452\n"
                                 "creature 5 566\n");
  tools::Recipe recipe = tools::Recipe::Read(file);
  // Passing 2 as the count requires exactly two numbers on the line.
  EXPECT_EQ(recipe.Numbers("size", 2), (std::vector<double>{688, 453}));
  EXPECT_EQ(recipe.Text("title"), "Game Over");
  const tools::Colour sky = recipe.ColourOf("sky");
  EXPECT_EQ(tools::Rounded(sky), (assets::Rgb{10, 20, 30}));
  // Each repeated "creature" line becomes one entry, in the order the lines appear in the file.
  EXPECT_EQ(recipe.List("creature", 2), (std::vector<std::vector<double>>{{3, 452}, {5, 566}}));
  // Every setting has been asked for, and the "# settings" comment line is not a setting, so
  // CheckAllUsed throws nothing.
  EXPECT_NO_THROW(recipe.CheckAllUsed());
}

TEST(Recipe, RejectsMisspeltMissingRepeatedAndMalformedSettings) {
  test_support::TempFolder folder;
  const auto file = folder.Write("b.recipe",
                                 "seed 7\n"
                                 "seed 8\n"
                                 "sky 10 20\n"
                                 "craterz 12\n");
  tools::Recipe recipe = tools::Recipe::Read(file);
  EXPECT_THAT([&] { recipe.Integer("seed"); },
              ThrowsMessage<tools::SourceError>(HasSubstr("b.recipe:2: a second 'seed'")));
  EXPECT_THAT([&] { recipe.ColourOf("sky"); },
              ThrowsMessage<tools::SourceError>(HasSubstr("b.recipe:3: expected 3 numbers")));
  EXPECT_THAT([&] { recipe.Number("craters"); },
              ThrowsMessage<tools::SourceError>(HasSubstr("'craters' is missing")));
  EXPECT_THAT(
      [&] { recipe.CheckAllUsed(); },
      ThrowsMessage<tools::SourceError>(HasSubstr("b.recipe:4: unknown setting 'craterz'")));
}

}  // namespace
