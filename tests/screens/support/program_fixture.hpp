#pragma once

#include <gtest/gtest.h>

#include "core/food.hpp"
#include "core/game.hpp"
#include "screens/DXDrUnit2.hpp"
#include "screens/start.hpp"
#include "screens/support/play_folder.hpp"
#include "screens/support/program.hpp"

namespace screens_test {

// The whole program started in a fresh play folder, the menu shown. The folder comes first
// so that the windows are made in it and go before it.
class ProgramTest : public ::testing::Test, protected PlayFolder, protected Program {
 protected:
  explicit ProgramTest(bool withPictures = true) {
    if (withPictures) CopyPictures();
    Start();
  }

  // A game from the menu at Easy that ends with the score given: the energy is let run out
  // and the next frame step opens the game over. The food is put out of the player's reach
  // so that the frame cannot add to the score.
  void PlayGameEndingWith(int score) {
    Click(screens::Form3->Label1);  // New Game
    Click(screens::Form3->Label4);  // Easy
    core::Game& game = screens::Form1->Game();
    game.Food()->X = 344;
    game.Food()->Y = 226;
    game.State().Score = score;
    screens::Form1->ProgressBar1.SetPosition(0);
    screens::Form1->DXTimer1Timer(0);
  }

  bool MainItemsVisible() const {
    return screens::Form3->Label1.Visible() && screens::Form3->Image1.Visible();
  }
  bool DifficultyItemsVisible() const {
    return screens::Form3->Label4.Visible() && screens::Form3->Image4.Visible();
  }
};

}  // namespace screens_test
