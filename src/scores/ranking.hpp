#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "scores/file_bytes.hpp"
#include "scores/high_score_table.hpp"
#include "scores/score_merge.hpp"

namespace scores {

// The state the high-score screens share: the table a finished game was merged into, the
// place it went to and whether its player is asked for a name.
class HighScores {
 public:
  explicit HighScores(BeforeReplace beforeReplace = {})
      : beforeReplace_(std::move(beforeReplace)) {}

  // Reads the file and merges the score in (see MergeScore). RankSlot keeps its old value
  // when the score makes no place, and Qualified is only ever set here, never cleared. A
  // stored score that is no number throws common::Error and changes nothing.
  void RankFinishedGame(const std::filesystem::path& baseDir, std::int32_t score);

  // Puts the name at RankSlot and writes the whole table. Returns once it is written;
  // throws common::Error("Unable to write to <path>") when it is not, keeping the table
  // with the new name so that the same confirmation can be tried again.
  void ConfirmName(const std::filesystem::path& baseDir, const std::string& text);

  scores::HighScoreTable HighScoreTable = DefaultTable();
  int RankSlot = 0;  // 1 ... 10 once a score has made a place; 0 before
  // Cleared by the game-over screen when it closes toward the name entry.
  bool Qualified = false;

 private:
  void Take(const MergedScore& merged);

  BeforeReplace beforeReplace_;
};

// The one the screens share.
HighScores& ProgramHighScores();

}  // namespace scores
