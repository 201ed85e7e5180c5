// The menu's buttons as the player sees them: each plate is what its picture paints (every
// pixel not of the bottom-left pixel's colour) at the button's place on the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "screens/start.hpp"
#include "screens/support/play_folder.hpp"
#include "screens/support/program.hpp"

namespace screens_test {
namespace {

using screens::Form3;

struct Button {
  const platform::Image& image;
  const platform::Label& label;
};

struct Plate {
  std::vector<SDL_Point> pixels;  // in the menu's pixels
  SDL_Rect bounds;                // the smallest rectangle around them
};

Plate PlateOf(const platform::Image& image) {
  const assets::Picture& picture = image.Picture();
  const std::uint32_t outside = picture.Pixel(0, picture.Height() - 1);
  Plate plate;
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  // The picture is drawn at the image's top-left and clipped to its area.
  for (int y = 0; y < std::min(picture.Height(), image.Height()); ++y) {
    for (int x = 0; x < std::min(picture.Width(), image.Width()); ++x) {
      if (picture.Pixel(x, y) == outside) continue;
      plate.pixels.push_back({image.Left() + x, image.Top() + y});
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x);
      bottom = std::max(bottom, y);
    }
  }
  plate.bounds = {image.Left() + left, image.Top() + top, right - left + 1, bottom - top + 1};
  return plate;
}

std::string Describe(const Button& button) {
  return "the " + button.label.Caption() + " button";
}

class MenuButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.CopyPictures();
    program.Start();
  }

  // The buttons shown together: the main items, or the difficulty items.
  std::vector<std::vector<Button>> Groups() const {
    return {{{Form3->Image1, Form3->Label1},
             {Form3->Image8, Form3->Label2},
             {Form3->Image3, Form3->Label3},
             {Form3->Image2, Form3->Label8}},
            {{Form3->Image4, Form3->Label4},
             {Form3->Image5, Form3->Label5},
             {Form3->Image6, Form3->Label6},
             {Form3->Image7, Form3->Label7}}};
  }

  PlayFolder folder;
  Program program;
};

// Touching counts: two plates side by side with no gap read as one.
TEST_F(MenuButtonsTest, NoTwoPlatesShownTogetherOverlapOrTouch) {
  for (const auto& group : Groups()) {
    std::vector<int> owner(Form3->ClientWidth() * Form3->ClientHeight(), -1);
    const auto at = [&](int x, int y) -> int& { return owner[y * Form3->ClientWidth() + x]; };
    for (int i = 0; i < static_cast<int>(group.size()); ++i) {
      for (const SDL_Point& p : PlateOf(group[i].image).pixels) {
        for (int y = std::max(p.y - 1, 0); y <= std::min(p.y + 1, Form3->ClientHeight() - 1); ++y) {
          for (int x = std::max(p.x - 1, 0); x <= std::min(p.x + 1, Form3->ClientWidth() - 1);
               ++x) {
            ASSERT_TRUE(at(x, y) == -1 || at(x, y) == i)
                << Describe(group[i]) << " touches " << Describe(group[at(x, y)]) << " at " << p.x
                << "," << p.y;
          }
        }
        at(p.x, p.y) = i;
      }
    }
  }
}

TEST_F(MenuButtonsTest, EachLabelIsCentredOnItsPlate) {
  for (const auto& group : Groups()) {
    for (const Button& button : group) {
      const Plate plate = PlateOf(button.image);
      ASSERT_FALSE(plate.pixels.empty()) << Describe(button);
      // Twice the centres, so that half pixels compare exactly.
      EXPECT_EQ(2 * plate.bounds.x + plate.bounds.w, 2 * button.label.Left() + button.label.Width())
          << Describe(button) << ": plate from x " << plate.bounds.x << ", " << plate.bounds.w
          << " wide";
      EXPECT_EQ(2 * plate.bounds.y + plate.bounds.h, 2 * button.label.Top() + button.label.Height())
          << Describe(button) << ": plate from y " << plate.bounds.y << ", " << plate.bounds.h
          << " high";
    }
  }
}

}  // namespace
}  // namespace screens_test
