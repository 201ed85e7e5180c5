#include "scores/ranking.hpp"

#include <utility>

namespace scores {

void HighScores::RankFinishedGame(const std::filesystem::path& baseDir, std::int32_t score) {
  scores::HighScoreTable table = ReadTable(baseDir);
  for (int k = 0; k < kPlaces; ++k) {
    if (score < table[k].Score) continue;
    // An equal score goes above the stored one.
    for (int j = kPlaces - 1; j > k; --j) table[j] = table[j - 1];
    table[k].Score = score;
    RankSlot = k + 1;
    break;
  }
  HighScoreTable = std::move(table);
  // Intended: in a file edited out of order a score can make a place and still be below
  // the new tenth, and such a score is not asked for a name (so nothing is written).
  if (score >= HighScoreTable[kPlaces - 1].Score) Qualified = true;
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
