#include "scores/score_merge.hpp"

namespace scores {

MergedScore MergeScore(const HighScoreTable& table, std::int32_t score) {
  MergedScore merged{table};
  for (int k = 0; k < kPlaces; ++k) {
    if (score < merged.Table[k].Score) continue;
    // An equal score goes above the stored one.
    for (int j = kPlaces - 1; j > k; --j) merged.Table[j] = merged.Table[j - 1];
    merged.Table[k].Score = score;
    merged.Table[k].Replay.clear();  // the game's own is stored with its name
    merged.RankSlot = k + 1;
    break;
  }
  // Kept on purpose: in a file edited out of order a score can make a place and still be
  // below the new tenth, and such a score is not asked for a name (so nothing is written).
  merged.Qualified = score >= merged.Table[kPlaces - 1].Score;
  return merged;
}

}  // namespace scores
