#include <filesystem>

#include <gtest/gtest.h>

#include "screens/DXDrUnit2.hpp"
#include "screens/Unit4.hpp"
#include "screens/Unit5.hpp"
#include "screens/Unit6.hpp"
#include "screens/gover.hpp"
#include "screens/start.hpp"
#include "screens/support/program_fixture.hpp"

namespace screens_test {
namespace {

using screens::Form1;
using screens::Form2;
using screens::Form3;
using screens::Form4;
using screens::Form5;
using screens::Form6;

// The desktop's close request (the close button, Alt+F4) closes the window on top through
// its own close path; only on the menu does it end the program.
class CloseRequestTest : public ProgramTest {
 protected:
  void CloseRequest() { app.CloseTopmost(); }
};

TEST_F(CloseRequestTest, PlayWindowGoesBackToTheMenuAsEscapeDoes) {
  Click(Form3->Label1);  // New Game
  Click(Form3->Label4);  // Easy
  ASSERT_TRUE(Form1->DXTimer1.Enabled());

  CloseRequest();

  EXPECT_FALSE(Form1->Visible());
  EXPECT_FALSE(Form1->DXTimer1.Enabled());
  EXPECT_TRUE(Form3->Visible());
  EXPECT_TRUE(MainItemsVisible());
  EXPECT_FALSE(app.Terminated());
}

TEST_F(CloseRequestTest, GameOverGoesOnToTheNameEntryWhichClosesToTheMenuWritingNothing) {
  WriteTable(TableOf(0));
  const std::string before = TableBytes();
  PlayGameEndingWith(300);
  ASSERT_TRUE(Form2->Visible());

  CloseRequest();
  EXPECT_FALSE(Form2->Visible());
  EXPECT_FALSE(Form1->Visible());
  ASSERT_TRUE(Form6->Visible());

  Type("Sam");
  CloseRequest();
  EXPECT_FALSE(Form6->Visible());
  EXPECT_TRUE(Form3->Visible());
  EXPECT_TRUE(MainItemsVisible());
  EXPECT_EQ(TableBytes(), before);
  EXPECT_FALSE(app.Terminated());
}

TEST_F(CloseRequestTest, GameOverWithoutAPlaceGoesBackToTheMenu) {
  PlayGameEndingWith(0);  // the default table's last place is 100
  CloseRequest();
  EXPECT_FALSE(Form2->Visible());
  EXPECT_FALSE(Form6->Visible());
  EXPECT_TRUE(Form3->Visible());
  EXPECT_FALSE(std::filesystem::exists(TableFile()));
}

TEST_F(CloseRequestTest, StoryAndHighScoresCloseAndGiveTheMenuItsItemsBack) {
  Click(Form3->Label3);  // Story
  ASSERT_TRUE(Form4->Visible());
  CloseRequest();
  EXPECT_FALSE(Form4->Visible());
  EXPECT_TRUE(MainItemsVisible());

  Click(Form3->Label2);  // High scores
  ASSERT_TRUE(Form5->Visible());
  CloseRequest();
  EXPECT_FALSE(Form5->Visible());
  EXPECT_TRUE(MainItemsVisible());
  EXPECT_TRUE(Form3->Visible());
  EXPECT_FALSE(app.Terminated());
}

TEST_F(CloseRequestTest, OnTheMenuItEndsTheProgramWhicheverItemsItShows) {
  Click(Form3->Label1);  // New Game: the difficulty items
  CloseRequest();
  EXPECT_TRUE(app.Terminated());
}

}  // namespace
}  // namespace screens_test
