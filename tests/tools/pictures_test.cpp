// The Pictures folder the build painted, loaded the way the game loads it.
#include <gtest/gtest.h>

#include "assets/image_set.hpp"
#include "assets/jpeg.hpp"
#include "assets/picture_file.hpp"
#include "game_over.hpp"

namespace {

// The build folder that every test reads from, set by the VOREZORE_BUILD_DIR macro, which the
// build must define when it compiles this file.
const std::filesystem::path kBuildDir = VOREZORE_BUILD_DIR;

class GamePictures : public testing::Test {
 protected:
  // Loads the image set once for the whole suite, so every test reads the same loaded pictures.
  // The set is made by MakeGameImageSet first, and LoadPictures then fills it from the build
  // folder.
  static void SetUpTestSuite() {
    set_ = new assets::ImageSet(assets::MakeGameImageSet());
    assets::LoadPictures(*set_, kBuildDir, assets::kGamePictures);
  }
  // Deletes and nulls the shared set once the suite has finished, so nothing can still reach the
  // freed set through set_.
  static void TearDownTestSuite() {
    delete set_;
    set_ = nullptr;
  }

  // Looks an item up by name in the shared set. It can only be used between SetUpTestSuite and
  // TearDownTestSuite, because set_ is null outside them.
  static const assets::ImageItem& Item(const char* name) { return set_->Find(name); }

  static assets::ImageSet* set_;
};

assets::ImageSet* GamePictures::set_ = nullptr;

TEST_F(GamePictures, WalkersHaveTwentyFourFramesOfTwentyEightPixelsAndOneHeight) {
  const auto& player = Item("Pacman");
  const auto& infected = Item("Explode");
  for (const auto* walker : {&player, &infected}) {
    EXPECT_EQ(walker->FrameCount(), 24) << walker->Name;
    EXPECT_EQ(walker->Width(), 28) << walker->Name;
    // The sheet must be exactly frames × frame width, here 24 × 28 = 672 columns.
    EXPECT_EQ(walker->GetPicture().Width(), 24 * 28) << walker->Name;  // no leftover columns
    EXPECT_GE(walker->Height(), 28) << walker->Name;
    EXPECT_LE(walker->Height(), 36) << walker->Name;
  }
  // The two walkers may each be 28 to 36 pixels high, but they must both have the same height.
  EXPECT_EQ(infected.Height(), player.Height());
}

TEST_F(GamePictures, CreaturesHaveEightFramesOfThirtyFivePixels) {
  const auto& creatures = Item("Ghost");
  EXPECT_EQ(creatures.FrameCount(), 8);
  EXPECT_EQ(creatures.Width(), 35);
  EXPECT_EQ(creatures.GetPicture().Width(), 8 * 35);
}

TEST_F(GamePictures, PickupsAreOneFrameAtMostTwentyPixelsWide) {
  for (const char* name : {"Food", "Freeze"}) {
    EXPECT_EQ(Item(name).FrameCount(), 1) << name;
    EXPECT_LE(Item(name).Width(), 20) << name;
  }
}

// Every frame is drawn, and its outer columns are clear, so no frame runs into the next.
TEST_F(GamePictures, SpriteFramesAreDrawnAndKeepClearOfTheirNeighbours) {
  for (const char* name : {"Pacman", "Explode", "Ghost"}) {
    const auto& item = Item(name);
    for (int frame = 0; frame < item.FrameCount(); ++frame) {
      const assets::OpaqueMask& mask = *item.Mask(frame);
      int opaque = 0;
      for (int y = 0; y < mask.Height(); ++y) {
        // Both the first and the last column must be clear on every row of every frame.
        EXPECT_FALSE(mask.Opaque(0, y)) << name << " frame " << frame << " row " << y;
        EXPECT_FALSE(mask.Opaque(mask.Width() - 1, y))
            << name << " frame " << frame << " row " << y;
        for (int x = 0; x < mask.Width(); ++x) opaque += mask.Opaque(x, y);
      }
      // The opaque pixels must be more than a fifth of the frame, with integer division. For
      // example, a 28 × 30 frame needs more than 840 / 5 = 168 opaque pixels.
      EXPECT_GT(opaque, mask.Width() * mask.Height() / 5) << name << " frame " << frame;
    }
  }
}

// Averages the luma weights 0.299, 0.587 and 0.114 over the rectangle that starts at (left, top).
// A result of 0 is black and 255 is white.
double MeanLuminance(const assets::Picture& picture, int left, int top, int width, int height) {
  double sum = 0;
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      const assets::Rgb c = picture.PixelRgb(x, y);
      sum += 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
    }
  }
  return sum / (width * height);
}

// The field fills the window and stays dark, above all where the white score is written.
TEST_F(GamePictures, BackgroundFillsTheFieldAndIsDarkUnderTheScore) {
  const assets::Picture& field = Item("Background").GetPicture();
  ASSERT_EQ(field.Width(), 688);
  ASSERT_EQ(field.Height(), 453);
  EXPECT_LT(MeanLuminance(field, 0, 0, 688, 453), 90);
  // The box covers columns 588 to 687, which reaches the right edge, and rows 403 to 422.
  EXPECT_LT(MeanLuminance(field, 588, 403, 100, 20), 90);
}

TEST(MenuPictures, BackdropFillsTheMenu) {
  const assets::Picture backdrop = assets::LoadPicture(kBuildDir / "Pictures/gnarlba.jpg");
  EXPECT_EQ(backdrop.Width(), 688);
  EXPECT_EQ(backdrop.Height(), 453);
}

struct Plate {
  const char* file;
  int width, height;
  SDL_Rect label;  // where the menu writes the label, relative to the plate
};

// The menu leaves the bottom-left pixel's colour unpainted: the label must sit on plate.
TEST(MenuPictures, ButtonPlatesHaveTheirSizeAndCarryTheirLabels) {
  // The first plate's label covers columns 16 to 144 and rows 32 to 47 of its 169 × 81 picture.
  // The second plate's label covers columns 0 to 88 and rows 16 to 31 of its 97 × 49 picture.
  for (const Plate& plate : {Plate{"botun.bmp", 169, 81, {16, 32, 129, 16}},
                             Plate{"botun1.bmp", 97, 49, {0, 16, 89, 16}}}) {
    const assets::Picture picture = assets::LoadPicture(kBuildDir / "Pictures" / plate.file);
    ASSERT_EQ(picture.Width(), plate.width) << plate.file;
    ASSERT_EQ(picture.Height(), plate.height) << plate.file;
    // The bottom-left pixel gives the colour the menu leaves unpainted. Every pixel in the label
    // rectangle must differ from it.
    const assets::Rgb outside = picture.PixelRgb(0, picture.Height() - 1);
    for (int y = plate.label.y; y < plate.label.y + plate.label.h; ++y) {
      for (int x = plate.label.x; x < plate.label.x + plate.label.w; ++x) {
        // ASSERT leaves the test at the first pixel that fails, so one bad plate reports one line
        // instead of thousands, and any later plate is not checked.
        ASSERT_NE(picture.PixelRgb(x, y), outside) << plate.file << " at " << x << "," << y;
      }
    }
  }
}

TEST(EmbeddedPictures, GameOverDecodesToItsSize) {
  // Decodes the bytes that are compiled into the program, not a file from the build folder.
  const assets::Picture gameOver = assets::DecodeJpeg(embedded::GameOverJpeg());
  EXPECT_EQ(gameOver.Width(), 482);
  EXPECT_EQ(gameOver.Height(), 88);
  // red letters on black
  EXPECT_LT(MeanLuminance(gameOver, 0, 0, 482, 88), 40);
  int red = 0;
  for (int y = 0; y < 88; ++y) {
    for (int x = 0; x < 482; ++x) {
      const assets::Rgb c = gameOver.PixelRgb(x, y);
      // Counts strongly red pixels: red above 150, with green and blue both under 90. Each match
      // adds 1.
      red += c.r > 150 && c.g < 90 && c.b < 90;
    }
  }
  // More than 1000 of the 482 × 88 = 42,416 pixels must be red.
  EXPECT_GT(red, 1000);
}

}  // namespace
