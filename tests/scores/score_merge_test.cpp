/*
 * Checks MergeScore, which takes a table and a finished game's score and returns the place it got
 * (RankSlot), whether it qualified, and the table afterwards. Each MergeCase gives a starting
 * table, a score and the expected three results, and one parameterized test runs them all. A
 * case's rule text names it in gtest output and in failure messages.
 */
#include "scores/score_merge.hpp"

#include <gtest/gtest.h>

#include "support_tables.hpp"

namespace scores {
namespace {

using testing::TableOf;

// One merge case: rankSlot is the 1-based place the score gets, or 0 when it gets none, and after
// is the whole expected table.
struct MergeCase {
  const char* rule;
  HighScoreTable before;
  std::int32_t score;
  int rankSlot;
  bool qualified;
  HighScoreTable after;
};

// gtest calls this to print a case, so a failing case shows its rule instead of a byte dump of the
// struct.
void PrintTo(const MergeCase& c, std::ostream* os) {
  *os << c.rule;
}

class MergeScoreTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeScoreTest, PutsTheScoreInItsPlace) {
  const MergeCase& c = GetParam();
  const MergedScore merged = MergeScore(c.before, c.score);
  EXPECT_EQ(merged.RankSlot, c.rankSlot) << c.rule;
  EXPECT_EQ(merged.Qualified, c.qualified) << c.rule;
  EXPECT_EQ(merged.Table, c.after) << c.rule;
}

// Place 9 holds more than the places above it, as a file edited by hand may.
const HighScoreTable kOutOfOrder = TableOf({1000, 900, 800, 700, 600, 500, 400, 300, 5000, 100},
                                           {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});

// In each expected table, the new entry's name is the same as the entry it pushed down. Ties go
// above: 1000 takes place 1 and 100 takes place 10. A score of 99 is below the tenth, 100, so the
// table stays unchanged. In the out-of-order case, 950 goes in at place 2 and the old 100 drops
// off, but the new tenth place then holds 5000, above 950, so Qualified is false even though
// RankSlot is 2.
INSTANTIATE_TEST_SUITE_P(
    Scores, MergeScoreTest,
    ::testing::Values(
        MergeCase{"an equal score goes above", DefaultTable(), 1000, 1, true,
                  TableOf({1000, 1000, 900, 800, 700, 600, 500, 400, 300, 200},
                          {"Gnarlid", "Gnarlid", "Alien", "Ysmera", "Gnarlid", "Alien", "Ysmera",
                           "Gnarlid", "Alien", "Ysmera"})},
        MergeCase{"the tenth place is taken", DefaultTable(), 100, 10, true,
                  TableOf({1000, 900, 800, 700, 600, 500, 400, 300, 200, 100},
                          {"Gnarlid", "Alien", "Ysmera", "Gnarlid", "Alien", "Ysmera", "Gnarlid",
                           "Alien", "Ysmera", "Gnarlid"})},
        MergeCase{"below the tenth makes no place", DefaultTable(), 99, 0, false, DefaultTable()},
        MergeCase{"out of order: placed, yet below the new tenth", kOutOfOrder, 950, 2, false,
                  TableOf({1000, 950, 900, 800, 700, 600, 500, 400, 300, 5000},
                          {"A", "B", "B", "C", "D", "E", "F", "G", "H", "I"})}));

}  // namespace
}  // namespace scores
