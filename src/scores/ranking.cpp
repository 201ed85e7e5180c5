#include "scores/ranking.hpp"

#include <utility>

namespace scores {

void HighScores::RankFinishedGame(const std::filesystem::path& baseDir, std::int32_t score) {
  Take(MergeScore(ReadTable(baseDir), score));
}

void HighScores::Take(const MergedScore& merged) {
  HighScoreTable = merged.Table;
  if (merged.RankSlot != 0) RankSlot = merged.RankSlot;
  if (merged.Qualified) Qualified = true;
}

void HighScores::ConfirmName(const std::filesystem::path& baseDir, const std::string& text) {
  if (RankSlot >= 1 && RankSlot <= kPlaces) HighScoreTable[RankSlot - 1].Name = text;
  WriteTable(baseDir, HighScoreTable, beforeReplace_);
}

HighScores& ProgramHighScores() {
  static HighScores highScores;
  return highScores;
}

}  // namespace scores
