#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scores/high_score_table.hpp"

namespace scores::testing {

// A table from its ten scores and ten names, place 1 first.
inline HighScoreTable TableOf(const std::vector<std::int32_t>& scores,
                              const std::vector<std::string>& names) {
  HighScoreTable table;
  for (int i = 0; i < kPlaces; ++i) table[i] = {scores[i], names[i]};
  return table;
}

}  // namespace scores::testing
