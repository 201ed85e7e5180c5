#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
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

  enum class Saved { Stored, NoLongerInTable };

  // The bytes of the named game's replay file, given the name as the table stores it;
  // empty when the game has none.
  using ReplayBytes = std::function<std::string(const std::string& storedName)>;

  // Puts the name at RankSlot and writes the whole table, while other copies of the game
  // wait to save theirs (see UpdateTable). When the file has changed since the ranking (a
  // copy stored its own score meanwhile), the score is ranked again against the file as it
  // now stands and the name goes to its new place; a score that no longer makes the table
  // stores nothing and gives NoLongerInTable. A file gone meanwhile is made again (with its
  // folders) from the table of the ranking. Throws common::Error("Unable to write to
  // <path>") when the table is not written, keeping it with the new name so that the same
  // confirmation can be tried again.
  //
  // The game's replay is stored first (see StoreReplay) and its place names it; a replay
  // that cannot be stored only leaves the place without one. Once the table is stored, the
  // replays it no longer names are removed (see RemoveUnnamedReplays).
  Saved ConfirmName(const std::filesystem::path& baseDir, const std::string& text,
                    const ReplayBytes& replay = {});

  scores::HighScoreTable HighScoreTable = DefaultTable();
  int RankSlot = 0;  // 1 ... 10 once a score has made a place; 0 before
  // Cleared by the game-over screen when it closes toward the name entry.
  bool Qualified = false;

 private:
  // The merged table and place; Qualified is the caller's.
  void Take(const MergedScore& merged);
  // The table to store with the name: nothing when the score no longer makes it.
  std::optional<scores::HighScoreTable> Named(const TableText& stored, FileState state,
                                              const std::string& text);
  // Stores the replay and names it at RankSlot; gives its name, empty when none was stored.
  std::string KeepReplay(const std::filesystem::path& baseDir, const std::string& text,
                         const ReplayBytes& replay);
  // Removes a replay that a save stored and then did not name in the file.
  void ForgetReplay(const std::filesystem::path& baseDir, const std::string& name);

  BeforeReplace beforeReplace_;
  std::int32_t score_ = 0;               // the last ranked game's
  std::optional<TableText> rankedFrom_;  // the file as that ranking read it
};

// The one the screens share.
HighScores& ProgramHighScores();

}  // namespace scores
