#include "scores/ranking.hpp"

#include <system_error>
#include <utility>

#include "scores/replay_files.hpp"

namespace scores {

void HighScores::RankFinishedGame(const std::filesystem::path& baseDir, std::int32_t score) {
  TableText stored = ReadTableText(baseDir);
  const MergedScore merged = MergeScore(TableFromText(stored), score);
  Take(merged);
  if (merged.Qualified) Qualified = true;
  score_ = score;
  rankedFrom_ = std::move(stored);
}

void HighScores::Take(const MergedScore& merged) {
  HighScoreTable = merged.Table;
  if (merged.RankSlot != 0) RankSlot = merged.RankSlot;
}

HighScores::Saved HighScores::ConfirmName(const std::filesystem::path& baseDir,
                                          const std::string& text, const ReplayBytes& replay) {
  bool inTable = true;
  std::string storedReplay;  // by this save
  const auto update = [&](const TableText& stored, FileState state) {
    std::optional<scores::HighScoreTable> named = Named(stored, state, text);
    inTable = named.has_value();
    if (!inTable) return named;
    storedReplay = KeepReplay(baseDir, text, replay);
    return std::optional(HighScoreTable);
  };
  const auto removeUnnamed = [&](const scores::HighScoreTable& stored) {
    RemoveUnnamedReplays(baseDir, stored);
  };
  try {
    UpdateTable(baseDir, update, beforeReplace_, removeUnnamed);
  } catch (...) {
    // No table names the replay stored for this save: it goes with the save.
    if (!storedReplay.empty()) ForgetReplay(baseDir, storedReplay);
    throw;
  }
  return inTable ? Saved::Stored : Saved::NoLongerInTable;
}

void HighScores::ForgetReplay(const std::filesystem::path& baseDir, const std::string& name) {
  std::error_code ignored;
  std::filesystem::remove(*ReplayPath(baseDir, name), ignored);
  for (HighScoreEntry& entry : HighScoreTable) {
    if (entry.Replay == name) entry.Replay.clear();
  }
}

std::string HighScores::KeepReplay(const std::filesystem::path& baseDir, const std::string& text,
                                   const ReplayBytes& replay) {
  if (RankSlot < 1 || RankSlot > kPlaces) return {};
  const std::string bytes = replay ? replay(text) : std::string();
  std::string& kept = HighScoreTable[RankSlot - 1].Replay;
  kept = bytes.empty() ? "" : StoreReplay(baseDir, score_, bytes);
  return kept;
}

std::optional<scores::HighScoreTable> HighScores::Named(const TableText& stored, FileState state,
                                                        const std::string& text) {
  // A file gone since the ranking (its folder deleted, say) is no other copy's doing, and
  // its defaults are no table anyone stored: the table this game was ranked in, as the
  // player saw it, is stored again.
  if (rankedFrom_ && state != FileState::Missing && stored != *rankedFrom_) {
    // Another copy stored its score since this game was ranked. Qualified stays as the
    // game over left it: it is about whether a name is asked for, and that is done.
    const MergedScore again = MergeScore(TableFromText(stored), score_);
    rankedFrom_ = stored;
    Take(again);
    if (!again.Qualified) return std::nullopt;
  }
  if (RankSlot >= 1 && RankSlot <= kPlaces) HighScoreTable[RankSlot - 1].Name = text;
  return HighScoreTable;
}

HighScores& ProgramHighScores() {
  static HighScores highScores;
  return highScores;
}

}  // namespace scores
