/*
 * Tests how the game's image set is built and searched, and how an item cuts its picture into
 * frames. It also covers drawing a frame onto a surface with a transparent colour and clipping,
 * the opacity masks for each frame, and how LoadPictures fills items from bitmap files. The frame
 * and drawing tests give an item its picture through SetPicture before asking for frames, sizes or
 * masks. DrawTest fills a 10 x 10 target with grey first, so any pixel an item leaves alone still
 * reads grey.
 */
#include "assets/image_set.hpp"

#include <gtest/gtest.h>

#include "assets/bmp.hpp"
#include "assets/testing/fixtures.hpp"
#include "common/error.hpp"
#include "support/temp_folder.hpp"

namespace assets {
namespace {

using testing::MakePicture;
using testing::Solid;

constexpr Rgb kGreen{0, 200, 0};
constexpr Rgb kBlue{0, 0, 200};
constexpr Rgb kGrey{90, 90, 90};

// Converting to kPixelFormat first makes the value read match Rgb::Argb, whatever layout the
// target surface has. The converted copy is wrapped in SurfacePtr, so it is released once the
// pixel has been read.
std::uint32_t PixelOf(SDL_Surface* surface, int x, int y) {
  return Picture(SurfacePtr(SDL_ConvertSurfaceFormat(surface, kPixelFormat, 0))).Pixel(x, y);
}

TEST(GameImageSet, HasTheSixItemsInIndexOrder) {
  struct Expected {
    const char* name;
    int patternWidth;
    bool transparent;
    Rgb colour;
  };
  // A pattern width of 0 means the item is not cut into columns. The colour only matters for
  // transparent items, which is why the loop checks TransparentColor only for them.
  const Expected expected[] = {
      {"Background", 0, false, kBlack}, {"Pacman", 28, true, kRed}, {"Ghost", 35, true, kBlack},
      {"Explode", 28, true, kRed},      {"Food", 0, true, kBlack},  {"Freeze", 0, true, kBlack},
  };
  const ImageSet set = MakeGameImageSet();
  ASSERT_EQ(set.Count(), 6);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(set[i].Name, expected[i].name);
    EXPECT_EQ(set[i].PatternWidth, expected[i].patternWidth);
    // No game item is cut into rows: every pattern height is 0.
    EXPECT_EQ(set[i].PatternHeight, 0);
    EXPECT_EQ(set[i].Transparent, expected[i].transparent);
    if (set[i].Transparent) {
      EXPECT_EQ(set[i].TransparentColor, expected[i].colour);
    }
  }
}

TEST(GameImageSet, FindsByNameIgnoringCase) {
  ImageSet set = MakeGameImageSet();
  // Comparing addresses checks that Find returns a reference into the set itself, not a copy.
  EXPECT_EQ(&set.Find("explode"), &set[3]);
  EXPECT_EQ(&set.Find("PACMAN"), &set[1]);
  // A missing name must throw common::Error rather than return; FAIL is reached only if Find
  // returns.
  try {
    set.Find("Gnarl");
    FAIL() << "found a name that is not there";
  } catch (const common::Error& error) {
    EXPECT_STREQ(error.what(), "Image 'Gnarl' not found");
  }
}

TEST(ImageItemFrames, AreCutInRowsAndLeftoversBelongToNoFrame) {
  struct Case {
    int pictureWidth, pictureHeight, patternWidth, patternHeight;
    int frames, frameWidth, frameHeight;
  };
  // Frames are pattern-sized cells counted left to right, then top to bottom, and a zero pattern
  // size takes the whole picture in that direction. For 84 x 60 with 28 x 28, that gives 84/28 = 3
  // columns and 60/28 = 2 rows, so 6 frames, and the bottom 60 - 56 = 4 rows are in no frame. A
  // picture narrower than the pattern gives 0 frames, yet Width still reports the pattern width of
  // 28.
  const Case cases[] = {
      {700, 30, 28, 0, 25, 28, 30},  // exactly 25 columns
      {690, 30, 28, 0, 24, 28, 30},  // the last 18 columns are in no frame
      {20, 18, 0, 0, 1, 20, 18},     // no pattern: the whole picture
      {84, 60, 28, 28, 6, 28, 28},   // three columns, two rows, four rows of leftovers
      {20, 18, 28, 0, 0, 28, 18},    // narrower than one frame
  };
  for (const Case& c : cases) {
    ImageItem item("Item", c.patternWidth, c.patternHeight, false, kBlack);
    item.SetPicture(Solid(c.pictureWidth, c.pictureHeight, kGrey));
    SCOPED_TRACE(std::to_string(c.pictureWidth) + "x" + std::to_string(c.pictureHeight));
    EXPECT_EQ(item.FrameCount(), c.frames);
    EXPECT_EQ(item.Width(), c.frameWidth);
    EXPECT_EQ(item.Height(), c.frameHeight);
  }

  ImageItem grid("Grid", 28, 28, false, kBlack);
  grid.SetPicture(Solid(84, 60, kGrey));
  // With 3 columns, frame 4 sits in row 4/3 = 1 and column 4%3 = 1, so its origin is 1*28 in each
  // direction.
  const SDL_Rect fourth = grid.FrameRect(4);  // second row, second column
  EXPECT_EQ(fourth.x, 28);
  EXPECT_EQ(fourth.y, 28);
}

TEST(ImageItemFrames, AnItemWithoutAPictureHasNoFrames) {
  const ImageItem item("Empty", 28, 0, true, kRed);
  EXPECT_EQ(item.FrameCount(), 0);
  // Mask returns null rather than throwing when there is no frame to mask.
  EXPECT_EQ(item.Mask(0), nullptr);
}

// Two 4 x 4 frames side by side: frame 0 green with a red (transparent) left half, frame 1
// solid blue.
ImageItem TwoFrames() {
  // Columns 0-1 are red, 2-3 green and 4-7 blue, so pattern width 4 gives frame 0 as columns 0-3
  // and frame 1 as columns 4-7.
  ImageItem item("Sprite", 4, 0, true, kRed);
  item.SetPicture(MakePicture(8, 4, [](int x, int) {
    return x < 2 ? kRed : x < 4 ? kGreen : kBlue;
  }));
  return item;
}

class DrawTest : public ::testing::Test {
 protected:
  DrawTest() : target_(CreateSurface(10, 10)) {
    // Grey marks untouched pixels: a grey read means the item painted nothing there.
    SDL_FillRect(target_.get(), nullptr, kGrey.Argb());
  }
  std::uint32_t At(int x, int y) { return PixelOf(target_.get(), x, y); }
  SurfacePtr target_;
};

TEST_F(DrawTest, LeavesTheTransparentColourUnpainted) {
  const ImageItem item = TwoFrames();
  // At x = 3, frame columns 0-1 land on target x 3-4 and stay grey because red is transparent, and
  // columns 2-3 land on x 5-6 as green.
  item.Draw(target_.get(), 3, 3, 0);
  EXPECT_EQ(At(3, 3), kGrey.Argb()) << "red is transparent";
  EXPECT_EQ(At(4, 3), kGrey.Argb());
  EXPECT_EQ(At(5, 3), kGreen.Argb());
  EXPECT_EQ(At(6, 6), kGreen.Argb());
  EXPECT_EQ(At(7, 3), kGrey.Argb()) << "frame 1 is not drawn with frame 0";
}

TEST_F(DrawTest, AnOpaqueItemPaintsEveryPixel) {
  ImageItem item("Background", 0, 0, false, kBlack);
  // Black is an ordinary colour here: with Transparent false, the kBlack TransparentColor is
  // ignored.
  item.SetPicture(MakePicture(2, 1, [](int x, int) { return x == 0 ? kBlack : kRed; }));
  item.Draw(target_.get(), 0, 0, 0);
  EXPECT_EQ(At(0, 0), kBlack.Argb());
  EXPECT_EQ(At(1, 0), kRed.Argb());
}

TEST_F(DrawTest, ClipsToTheTarget) {
  const ImageItem item = TwoFrames();
  // Placed at (-2,-2), frame pixel (2,2) lands on target (0,0). Frame 1 is solid blue, so target x
  // and y 0-1 turn blue, while x = 2 or y = 2 lies past the frame's edge and stays grey.
  item.Draw(target_.get(), -2, -2, 1);  // only its right two columns, bottom two rows show
  EXPECT_EQ(At(0, 0), kBlue.Argb());
  EXPECT_EQ(At(1, 1), kBlue.Argb());
  EXPECT_EQ(At(2, 0), kGrey.Argb());
  EXPECT_EQ(At(0, 2), kGrey.Argb());
  // Only target columns and rows 8-9 lie inside the 10 x 10 target.
  item.Draw(target_.get(), 8, 8, 1);  // the top-left 2 x 2 of it
  EXPECT_EQ(At(9, 9), kBlue.Argb());
  EXPECT_EQ(At(7, 9), kGrey.Argb());
}

TEST_F(DrawTest, AFrameIndexOutOfRangeDrawsNothing) {
  const ImageItem item = TwoFrames();
  // -1 is below zero, 2 is one past the last of the two frames, and 24 is far beyond; none of them
  // may paint.
  for (int frame : {-1, 2, 24}) item.Draw(target_.get(), 0, 0, frame);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) ASSERT_EQ(At(x, y), kGrey.Argb()) << x << "," << y;
  }
}

TEST(ImageItemMasks, MarkExactlyThePixelsThatAreDrawn) {
  const ImageItem item = TwoFrames();
  ASSERT_NE(item.Mask(0), nullptr);
  // Mask coordinates are local to the frame: column 1 of frame 0 is red and so not opaque, while
  // column 2 is green and opaque.
  EXPECT_FALSE(item.Mask(0)->Opaque(1, 0));
  EXPECT_TRUE(item.Mask(0)->Opaque(2, 0));
  EXPECT_TRUE(item.Mask(1)->Opaque(0, 3));
  // Mask follows FrameCount: index 2 of two frames gives null.
  EXPECT_EQ(item.Mask(2), nullptr);

  ImageItem opaque("Opaque", 0, 0, false, kRed);
  opaque.SetPicture(Solid(3, 3, kRed));  // the colour only counts when Transparent is set
  EXPECT_TRUE(opaque.Mask(0)->Opaque(1, 1));
}

class LoadPicturesTest : public ::testing::Test {
 protected:
  // Writes the picture as BMP bytes into the temporary folder, so LoadPictures reads a real file.
  void Put(const char* path, const Picture& picture) { dir_.Write(path, EncodeBmp(picture)); }
  test_support::TempFolder dir_;
};

TEST_F(LoadPicturesTest, LoadsInOrderAndStopsAtTheFirstFailure) {
  Put("Pictures/a.bmp", Solid(5, 6, kGreen));
  Put("Pictures/c.bmp", Solid(7, 8, kBlue));
  std::vector<ImageItem> items;
  // With zero patterns, each loaded picture becomes one frame of full size, so Width reports the
  // picture's width.
  for (const char* name : {"A", "B", "C"}) items.emplace_back(name, 0, 0, false, kBlack);
  ImageSet set(std::move(items));
  // Each source pairs an item index with a file name; the expected error shows that files are
  // looked up under the Pictures subfolder of the root.
  const PictureSource sources[] = {{0, "a.bmp"}, {1, "b.bmp"}, {2, "c.bmp"}};
  try {
    LoadPictures(set, dir_.Path(), sources);
    FAIL() << "b.bmp is missing";
  } catch (const common::Error& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot open file " + (dir_.Path() / "Pictures" / "b.bmp").string());
  }
  // The item loaded before the failure keeps its picture, while the failing item and those after
  // it stay without one: loading is not all or nothing.
  EXPECT_EQ(set[0].Width(), 5);
  EXPECT_EQ(set[1].FrameCount(), 0);
  EXPECT_EQ(set[2].FrameCount(), 0) << "nothing is loaded after the failure";
}

}  // namespace
}  // namespace assets
