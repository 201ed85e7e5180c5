#pragma once

namespace core {
enum class Difficulty;
struct Replay;
}  // namespace core

namespace screens::flow {

// Every move between the six windows, by the event that makes it. The windows' handlers
// call these; no window shows, hides or closes another anywhere else. flow.cpp reads as
// the table of moves.

// The menu's buttons.
void HighScoresClicked();
void StoryClicked();
void MenuBackgroundClicked();
void DifficultyClicked(core::Difficulty difficulty);
void QuitClicked();

// The play window.
void GameEnded();
void PlayClosed();

// The game over, closed by Escape.
void GameOverClosed();

// The story and the high-score view, on top of the menu.
void SideWindowShown();
void SideWindowClosed();

// The name entry, closed by OK or otherwise.
void NameEntryClosed();

// A row of the high-score view whose replay loaded; throws common::Error, and the view
// stays, when the play window cannot play it.
void ReplayRowClicked(core::Replay replay);
// The play window closed at a replay's end or on Escape.
void ReplayEnded();

}  // namespace screens::flow
