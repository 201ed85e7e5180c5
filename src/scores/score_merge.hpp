#pragma once

#include <cstdint>

#include "scores/high_score_table.hpp"

namespace scores {

// A finished game's score merged into a table.
struct MergedScore {
  scores::HighScoreTable Table;
  int RankSlot = 0;  // the place it went to, 1 ... 10; 0 when it made none
  bool Qualified = false;
};

// The score goes above the first place it is not below, the places under it move down one
// and the old tenth drops out; the name of its place stays the old one until a name is
// confirmed. Qualified when the score is not below the tenth place afterwards.
MergedScore MergeScore(const HighScoreTable& table, std::int32_t score);

}  // namespace scores
