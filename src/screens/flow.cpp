#include "screens/flow.hpp"

#include <utility>

#include "core/game.hpp"
#include "core/replay.hpp"
#include "platform/ui/app.hpp"
#include "scores/ranking.hpp"
#include "screens/DXDrUnit2.hpp"
#include "screens/Unit4.hpp"
#include "screens/Unit5.hpp"
#include "screens/Unit6.hpp"
#include "screens/gover.hpp"
#include "screens/start.hpp"

// The windows, as program.cpp creates them: Form3 the menu (the main window: closing it
// ends the program), Form1 play, Form2 game over, Form4 story, Form5 high scores, Form6
// name entry. Moves inside one window (the menu's two item groups, the name entry's focus)
// stay with that window. A close request from the desktop closes the window on top through
// its own close path (App::CloseTopmost), so it takes the moves below. A replay asked for
// on the command line has the play window alone, as the main window: closing it ends the
// program.

namespace screens::flow {

void HighScoresClicked() {
  Form5->Show();
}

void StoryClicked() {
  Form4->Show();
}

void MenuBackgroundClicked() {
  Form4->Close();
  Form5->Close();
}

void DifficultyClicked(core::Difficulty difficulty) {
  // Without its pictures the play window cannot hold a game: the menu stays.
  Form1->CheckCanStartGame();
  Form1->Game().State().Difficulty = difficulty;
  Form3->Hide();
  Form1->Show();
}

void QuitClicked() {
  Form3->Close();
}

void GameEnded() {
  // Over the frozen field, which stays shown beneath.
  Form2->Show();
}

void PlayClosed() {
  Form3->Show();
}

void GameOverClosed() {
  scores::HighScores& highScores = scores::ProgramHighScores();
  Form1->Hide();
  if (highScores.Qualified) {
    highScores.Qualified = false;
    Form6->Show();
  } else {
    Form3->Show();
  }
}

void SideWindowShown() {
  Form3->HideMainItems();
}

void SideWindowClosed() {
  Form3->ShowMainItems();
}

void NameEntryClosed() {
  Form3->Show();
}

void ReplayRowClicked(core::Replay replay) {
  Form1->Watch(std::move(replay));
  // Hidden, not closed: the menu keeps its items as the high-score view left them.
  Form5->Hide();
  Form3->Hide();
  Form1->Show();
}

void ReplayEnded() {
  if (&Form1->GetApp().MainForm() == Form1) return;  // the command line's replay
  Form3->Show();
  Form5->Show();
}

}  // namespace screens::flow
