/*
 * Tests ImageSprite and SpriteWorld against the fixture image set. It covers how Step advances the
 * animation position, how Bounds and the paint origin truncate fractional positions, and which
 * frame is painted. It also covers the order in which Draw paints sprites and which ones it skips.
 * Finally, it checks how TestContacts finds touching sprites: by bounds alone, or by shared opaque
 * pixels when a sprite is pixel-exact. Parameterized suites hold one rule per case, named by its
 * rule string. ContactWorld builds four Recorder sprites on one picture that log whom they
 * touched, so tests can see the order of visits and the effect of a handler's changes.
 */
#include "core/sprite_world.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support_game.hpp"

namespace core_test {
namespace {

using core::ImageSprite;

// ---- animation ----

struct AnimationCase {
  // One Step case: the frame count, looping, position and speed set on the sprite, and the
  // position and speed expected after Step(2).
  std::string rule;
  int frameCount;
  bool looped;
  double framePos;
  double frameSpeed;
  double expectedPos;
  double expectedSpeed;
  // Makes gtest print the rule name instead of the struct's bytes.
  friend void PrintTo(const AnimationCase& c, std::ostream* os) { *os << c.rule; }
};

class BaseStep : public testing::TestWithParam<AnimationCase> {};

TEST_P(BaseStep, AdvancesByTheRules) {
  const AnimationCase& c = GetParam();
  assets::ImageSet images = FixtureImageSet();
  ImageSprite sprite(images.Find("Ghost"));
  sprite.FrameCount = c.frameCount;
  sprite.FrameLooped = c.looped;
  sprite.FramePos = c.framePos;
  sprite.FrameSpeed = c.frameSpeed;
  // Judging by the expected values, Step(2) moves FramePos by twice FrameSpeed. For example, 1.95
  // + 2 × 0.05 = 2.05, which wraps by 2 frames to 0.05. And 0.05 − 0.2 = −0.15 wraps by 6 frames
  // to 5.85.
  sprite.Step(2);
  EXPECT_NEAR(sprite.FramePos, c.expectedPos, 1e-12);
  EXPECT_DOUBLE_EQ(sprite.FrameSpeed, c.expectedSpeed);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, BaseStep,
    testing::Values(AnimationCase{"LoopedWrapsPastTheEnd", 2, true, 1.95, 0.05, 0.05, 0.05},
                    AnimationCase{"LoopedWrapsBelowZero", 6, true, 0.05, -0.1, 5.85, -0.1},
                    AnimationCase{"LoopedWithoutFramesStaysAtZero", 0, true, 3.0, 0.5, 0, 0.5},
                    AnimationCase{"UnloopedStopsAtItsLastFrame", 4, false, 3.5, 0.5, 3, 0},
                    AnimationCase{"UnloopedWithoutFramesKeepsZero", 0, false, 0, 0, 0, 0},
                    AnimationCase{"UnloopedBelowZeroStops", 4, false, 0.1, -1, 0, 0}),
    [](const auto& info) { return info.param.rule; });

TEST(BaseStep, ThePlayersShownFrameChangesWhereDoubleArithmeticPutsIt) {
  TestGame t;
  t.game.StartGame();
  t.Scatter();
  std::vector<int> changes;
  int shown = t.Player().ShownFrame();
  for (int frame = 1; frame <= 81; ++frame) {
    t.Frame();
    if (t.Player().ShownFrame() != shown) changes.push_back(frame);
    shown = t.Player().ShownFrame();
  }
  // The gaps are 9 to 11 frames instead of a steady 10 because the position is a running sum of
  // doubles. A sum that lands just below a whole number keeps the old frame for one more frame.
  EXPECT_EQ(changes, (std::vector<int>{11, 20, 30, 40, 51, 61, 71, 81}));
  EXPECT_FALSE(t.State().Infected);
}

// ---- bounds and painting ----

TEST(Bounds, TruncateTowardZero) {
  assets::ImageSet images = FixtureImageSet();
  ImageSprite sprite(images.Find("Food"));
  sprite.Width = 20;
  sprite.Height = 20;
  const struct {
    double x, y;
    int left, top;
  } cases[] = {{10.9, 3.2, 10, 3}, {-0.5, -0.9, 0, 0}, {-1.5, -30, -1, -30}};
  for (const auto& c : cases) {
    sprite.X = c.x;
    sprite.Y = c.y;
    const core::Rect bounds = sprite.Bounds();
    EXPECT_EQ(bounds.Left, c.left) << c.x;
    EXPECT_EQ(bounds.Top, c.top) << c.y;
    EXPECT_EQ(bounds.Right, c.left + 20);
    EXPECT_EQ(bounds.Bottom, c.top + 20);
  }
}

// The food actor is 20 wide and its picture 25: (20 - 25) div 2 = -2, not -3.
TEST(Paint, CentresTheFrameOnTheBoundsWithTruncatingDivision) {
  assets::ImageSet images = FixtureImageSet();
  FakeHost host;
  ImageSprite food(images.Find("Food"));
  food.Width = 20;
  food.Height = 20;
  food.X = 100.7;
  food.Y = 50.2;
  // 100 + (20 − 25) / 2 = 100 − 2 = 98, because C++ integer division truncates.
  EXPECT_EQ(food.PaintLeft(), 98);
  EXPECT_EQ(food.PaintTop(), 50);
  food.Paint(host.Surface());
  // The first opaque column of the frame lands kFoodBorder pixels right of the painted left.
  const int row = 50 + kFoodBorder;
  // The surface pixel just left of the first opaque column stays 0, while the next one has the
  // picture's colour.
  EXPECT_EQ(host.Pixel(98 + kFoodBorder - 1, row), 0u);
  EXPECT_EQ(host.Pixel(98 + kFoodBorder, row),
            images.Find("Food").GetPicture().Pixel(kFoodBorder, kFoodBorder));
}

TEST(Paint, AFrameBeyondThePictureDrawsNothing) {
  assets::ImageSet images = FixtureImageSet();
  FakeHost host;
  ImageSprite ghost(images.Find("Ghost"));
  ghost.Width = 35;
  ghost.Height = kCreatureHeight;
  ghost.X = 100;
  ghost.Y = 100;
  // Frame 8 lies past the frames the ghost picture holds.
  ghost.FrameBase = 8;
  ghost.Paint(host.Surface());
  for (int x = 100; x < 135; ++x) EXPECT_EQ(host.Pixel(x, 110), 0u);
}

// ---- drawing ----

// Every actor on one spot: the topmost painted is the first created still on the field.
TEST(Draw, PaintsInReverseCreationOrderSoThePlayerLiesOnTop) {
  TestGame t;
  std::vector<ImageSprite*> creationOrder = {&t.Player(), &t.Food(),  &t.Pickup(),
                                             &t.Ghost(),  &t.Gnarl(), &t.Gnarl2()};
  int facing = 0;
  for (ImageSprite* sprite : creationOrder) {
    sprite->X = 200;
    sprite->Y = 200;
    // The ghost and both gnarls share the Ghost picture. FrameBase 2, 4 and 6 give each a
    // different frame, so the sample pixel tells them apart.
    if (sprite->Image == &t.images.Find("Ghost")) sprite->FrameBase = facing += 2;
  }
  // The sample point lies 10 pixels into every sprite, all of which are placed at 200.
  const int x = 200 + 10;
  const int y = 200 + 10;
  for (ImageSprite* expectedTop : creationOrder) {
    t.game.World().Draw(t.host.Surface());
    const assets::ImageItem& item = *expectedTop->Image;
    const SDL_Rect frame = item.FrameRect(expectedTop->ShownFrame());
    // The expected colour is the pixel of the shown frame at the sample point's offset from that
    // sprite's paint origin.
    EXPECT_EQ(t.host.Pixel(x, y), item.GetPicture().Pixel(frame.x + x - expectedTop->PaintLeft(),
                                                          frame.y + y - expectedTop->PaintTop()))
        << item.Name << " frame " << expectedTop->ShownFrame();
    expectedTop->X = -100;  // parked: the next one down shows
  }
}

// One Draw case: the food's position and whether any pixel of the field should be painted.
struct OffSurfaceCase {
  std::string rule;
  double x;
  double y;
  bool painted;
  friend void PrintTo(const OffSurfaceCase& c, std::ostream* os) { *os << c.rule; }
};

class DrawBounds : public testing::TestWithParam<OffSurfaceCase> {};

// The food's opaque pixels reach one pixel past its bounds on either side: whether it is
// painted follows the bounds alone.
TEST_P(DrawBounds, OnlyActorsWhoseBoundsOverlapTheSurfaceArePainted) {
  const OffSurfaceCase& c = GetParam();
  TestGame t;
  for (ImageSprite* sprite :
       {static_cast<ImageSprite*>(&t.Player()), static_cast<ImageSprite*>(&t.Pickup()),
        static_cast<ImageSprite*>(&t.Ghost()), static_cast<ImageSprite*>(&t.Gnarl()),
        static_cast<ImageSprite*>(&t.Gnarl2())}) {
    // Every sprite but the food is moved well off the field, so any painted pixel comes from the
    // food.
    sprite->X = -100;
    sprite->Y = -100;
  }
  t.Food().X = c.x;
  t.Food().Y = c.y;
  t.game.World().Draw(t.host.Surface());
  bool anything = false;
  for (int y = 0; y < kFieldHeight; ++y) {
    for (int x = 0; x < kFieldWidth; ++x) anything = anything || t.host.Pixel(x, y) != 0;
  }
  EXPECT_EQ(anything, c.painted);
}

// The 20-wide food at −20 covers −20 to 0, which ends at the edge, while −19 reaches column 0. At
// −18.5 the top truncates to −18, so the food covers rows 0 and 1. The −30 spot matches where the
// pickup waits when created.
INSTANTIATE_TEST_SUITE_P(
    Rules, DrawBounds,
    testing::Values(OffSurfaceCase{"ParkedFreezeSpot", -30, -30, false},
                    OffSurfaceCase{"ParkedCulpritSpot", -100, -100, false},
                    OffSurfaceCase{"BoundsEndAtTheLeftEdge", -20, 100, false},
                    OffSurfaceCase{"BoundsReachOnePixelIn", -19, 100, true},
                    OffSurfaceCase{"BoundsStartAtTheRightEdge", kFieldWidth, 100, false},
                    OffSurfaceCase{"BoundsEndAtTheTopEdge", 100, -20, false},
                    OffSurfaceCase{"NegativeFractionTruncatesTowardZero", 100, -18.5, true}),
    [](const auto& info) { return info.param.rule; });

// ---- contacts ----

// A sprite that records whom it touched, and can change itself when it does.
class Recorder : public ImageSprite {
 public:
  Recorder(const assets::ImageItem& image, std::string name, std::vector<std::string>& log)
      : ImageSprite(image), name_(std::move(name)), log_(log) {
    // Bounds take the image item's own size, which is 28 × 30 for the Pacman frames here.
    Width = image.Width();
    Height = image.Height();
  }
  // When set, OnContact switches the sprite to this picture. Null keeps the current picture.
  const assets::ImageItem* SwitchTo = nullptr;
  // When nonzero, OnContact moves X here. 0 means no move.
  double MoveTo = 0;

  void OnContact(ImageSprite& other) override {
    // Every sprite in ContactWorld is a Recorder, which keeps this cast valid.
    log_.push_back(static_cast<Recorder&>(other).name_);
    if (SwitchTo) Image = SwitchTo;
    if (MoveTo != 0) X = MoveTo;
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

// 28 x 30 frames, opaque inside a 3-pixel border, at known places.
struct ContactWorld {
  ContactWorld() {
    for (const char* name : {"a", "b", "c", "d"}) {
      sprites.push_back(std::make_unique<Recorder>(images.Find("Pacman"), name, log));
      world.Add(*sprites.back());
    }
    // Only sprite a, the default tester, starts pixel-exact.
    Tester().PixelExact = true;
  }
  Recorder& Tester() { return *sprites[0]; }
  Recorder& Sprite(int i) { return *sprites[i]; }
  // At −500 a parked sprite's bounds overlap no sprite placed near 100.
  void Park(int i) { Sprite(i).X = -500; }

  // The order of declaration matters. Images and log are built before the sprites that refer to
  // them and destroyed after them. The world is destroyed before the sprites added to it.
  assets::ImageSet images = FixtureImageSet();
  std::vector<std::string> log;
  std::vector<std::unique_ptr<Recorder>> sprites;
  core::SpriteWorld world;
};

// Opaque rows of a 30-high frame are 3 to 26. With the tester at 100, a sprite at Y 123 shares row
// 126 and one at 124 shares none. At X 121, opaque columns 103–124 and 124–145 share column 124.
struct ContactCase {
  std::string rule;
  double otherX;
  double otherY;
  bool otherPixelExact;
  int contacts;
  friend void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.rule; }
};

class Contacts : public testing::TestWithParam<ContactCase> {};

TEST_P(Contacts, TouchOnlyWhereBoundsAndOpaquePixelsOverlap) {
  const ContactCase& c = GetParam();
  ContactWorld w;
  w.Tester().X = 100;
  w.Tester().Y = 100;
  w.Sprite(1).X = c.otherX;
  w.Sprite(1).Y = c.otherY;
  w.Sprite(1).PixelExact = c.otherPixelExact;
  w.Park(2);
  w.Park(3);
  EXPECT_EQ(w.world.TestContacts(w.Tester()), c.contacts);
  // Each contact calls OnContact once, so the log's length equals the count returned.
  EXPECT_EQ(w.log.size(), static_cast<std::size_t>(c.contacts));
}

// Opaque columns of a 28-wide frame are 3 ... 24, so two frames 22 apart share none.
INSTANTIATE_TEST_SUITE_P(
    Rules, Contacts,
    testing::Values(ContactCase{"SharedEdgeOnly", 128, 100, false, 0},
                    ContactCase{"OnePixelColumnOverlapsButTransparent", 127, 100, false, 0},
                    ContactCase{"BorderOverlapTransparentOnBothSides", 122, 100, false, 0},
                    ContactCase{"OneOpaqueColumnShared", 121, 100, false, 1},
                    ContactCase{"OneOpaquePixelSharedDiagonally", 121, 123, false, 1},
                    ContactCase{"FractionsTruncate", 121.9, 123.999, false, 1},
                    ContactCase{"DiagonalTransparent", 121, 124, false, 0},
                    ContactCase{"SameSpotBothPixelExact", 100, 100, true, 1}),
    [](const auto& info) { return info.param.rule; });

TEST(Contacts, WithoutPixelExactOverlappingBoundsSuffice) {
  ContactWorld w;
  w.Tester().PixelExact = false;
  w.Tester().X = 100;
  // Tester X 100 covers columns 100 to 127 and the other starts at 127, so the bounds overlap by
  // one column. Both Y values are 0.
  w.Sprite(1).X = 127;  // only transparent border pixels overlap
  w.Sprite(1).Y = 0;
  w.Park(2);
  w.Park(3);
  EXPECT_EQ(w.world.TestContacts(w.Tester()), 1);
}

TEST(Contacts, TheOtherSidesExactTestMustPassToo) {
  ContactWorld w;
  w.Tester().PixelExact = false;
  w.Tester().X = 100;
  w.Sprite(1).X = 127;
  // The tester is not pixel-exact, but the other sprite is, and its pixel test fails.
  w.Sprite(1).PixelExact = true;
  w.Park(2);
  w.Park(3);
  EXPECT_EQ(w.world.TestContacts(w.Tester()), 0);
}

TEST(Contacts, AFrameBeyondThePictureTouchesNothing) {
  ContactWorld w;
  // Frame 24 lies past the frames the Pacman picture holds.
  w.Sprite(1).FrameBase = 24;
  w.Park(2);
  w.Park(3);
  EXPECT_EQ(w.world.TestContacts(w.Tester()), 0);
}

TEST(Contacts, VisitEveryOtherSpriteInCreationOrderSkippingItself) {
  ContactWorld w;
  w.Sprite(2).PixelExact = true;  // the tested one need not be the first created
  // No sprite is parked, so all four share one spot. Testing c visits a, b and d in creation order
  // and skips c.
  EXPECT_EQ(w.world.TestContacts(w.Sprite(2)), 3);
  EXPECT_EQ(w.log, (std::vector<std::string>{"a", "b", "d"}));
}

// A handler that clears its own picture: the visits after it read the new picture.
TEST(Contacts, ReadTheTestersPictureAfreshAfterEachContact) {
  ContactWorld w;
  assets::ImageItem blank("Blank", 28, 0, true, assets::kRed);
  assets::SurfacePtr allClear = assets::CreateSurface(28 * 24, kPlayerHeight);
  // The picture is filled with red, the colour also given to the item, and the test expects it to
  // have no opaque pixel. Once the first contact switches the tester to it, c and d are not
  // touched.
  SDL_FillRect(allClear.get(), nullptr, assets::kRed.Argb());
  blank.SetPicture(assets::Picture(std::move(allClear)));
  w.Tester().SwitchTo = &blank;
  EXPECT_EQ(w.world.TestContacts(w.Tester()), 1);
  EXPECT_EQ(w.log, (std::vector<std::string>{"b"}));
}

// A handler that moves its sprite away: the test rectangle stays where it was.
TEST(Contacts, TakeTheTestRectangleOnceBeforeTheVisit) {
  ContactWorld w;
  w.Tester().PixelExact = false;
  w.Tester().MoveTo = 400;
  // The first contact moves the tester to X 400, yet c and d at X 0 are still touched. The
  // rectangle is taken before the visits.
  EXPECT_EQ(w.world.TestContacts(w.Tester()), 3);
  EXPECT_EQ(w.log, (std::vector<std::string>{"b", "c", "d"}));
}

}  // namespace
}  // namespace core_test
