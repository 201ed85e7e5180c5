// Replays kept beside the top ten: each place names its game's replay, and a save moves,
// keeps and removes them with their places.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "scores/high_score_table.hpp"
#include "scores/ranking.hpp"
#include "scores/replay_files.hpp"
#include "support/temp_folder.hpp"

namespace scores {
namespace {

using test_support::TempFolder;

// The stored table's file in the base folder, read directly when a test looks for raw text such as
// a Replays section or an emptied key.
constexpr const char* kFile = "hsc.res";

// The replays folder's files, sorted.
std::vector<std::string> ReplayFiles(const TempFolder& folder) {
  // A table that names no replays leaves no replays folder. The directory iterator would throw on
  // a missing folder, so this case returns an empty list.
  if (!folder.Exists("replays")) return {};
  std::vector<std::string> names = TempFolder::Names(folder.Path() / "replays");
  // Sorted so the comparison does not depend on the order in which the directory lists its files.
  std::sort(names.begin(), names.end());
  return names;
}

// Every replay the stored table names is there.
void ExpectNamedReplaysExist(const TempFolder& folder) {
  const TableText stored = ReadTableText(folder.Path());
  for (const std::string& name : stored.Replays) {
    // An empty name is a place with no replay, so there is no file to look for.
    if (name.empty()) continue;
    const auto path = ReplayPath(folder.Path(), name);
    // ReplayPath gives no path for a name that is not a plain replay name, and ASSERT_TRUE leaves
    // this helper before the dereference below.
    ASSERT_TRUE(path) << name;
    EXPECT_TRUE(std::filesystem::is_regular_file(*path)) << name;
  }
}

// A stored top ten of 1000 ... 100 whose place n names "p<n>.vzr", all but place 7 (none).
void WriteTableWithReplays(const TempFolder& folder) {
  HighScoreTable table;
  for (int i = 0; i < kPlaces; ++i) {
    // Index 6 is place 7, which has no replay. Every other place n gets p<n>.vzr with the text
    // "game <n>", so later reads can tell which place's file moved where.
    const std::string replay = i == 6 ? "" : "p" + std::to_string(i + 1) + ".vzr";
    table[i] = {1000 - 100 * i, "P" + std::to_string(i + 1), replay};
    if (!replay.empty()) folder.Write("replays/" + replay, "game " + std::to_string(i + 1));
  }
  WriteTable(folder.Path(), table);
}

HighScores::ReplayBytes BytesOf(const std::string& game) {
  // The content joins the game label with the argument the lambda is called with; the checks below
  // expect "new game by Ann", so that argument is the confirmed name.
  return [game](const std::string& storedName) { return game + " by " + storedName; };
}

TEST(ReplayKeepingTest, PlacesMovingDownTakeTheirReplaysAndThePushedOutOneIsRemoved) {
  struct Case {
    std::int32_t score;
    std::vector<std::string> replays;  // what places 1 ... 10 name afterwards
  };
  // Ties go above. 1000 takes place 1, so every replay moves down one place and p10.vzr drops off.
  // 550 falls between 600 (place 5) and 500 (place 6) and takes place 6. 100 ties the old tenth
  // and takes place 10, pushing out only p10.vzr.
  const std::vector<Case> cases = {
      {1000,
       {"1000.vzr", "p1.vzr", "p2.vzr", "p3.vzr", "p4.vzr", "p5.vzr", "p6.vzr", "", "p8.vzr",
        "p9.vzr"}},
      {550,
       {"p1.vzr", "p2.vzr", "p3.vzr", "p4.vzr", "p5.vzr", "550.vzr", "p6.vzr", "", "p8.vzr",
        "p9.vzr"}},
      {100,
       {"p1.vzr", "p2.vzr", "p3.vzr", "p4.vzr", "p5.vzr", "p6.vzr", "", "p8.vzr", "p9.vzr",
        "100.vzr"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    TempFolder folder;
    WriteTableWithReplays(folder);
    HighScores highScores;
    highScores.RankFinishedGame(folder.Path(), c.score);
    highScores.ConfirmName(folder.Path(), "Ann", BytesOf("new game"));

    const TableText stored = ReadTableText(folder.Path());
    EXPECT_EQ(std::vector<std::string>(stored.Replays.begin(), stored.Replays.end()), c.replays);
    // The files left must match the names the table holds: the empty place has no file, and
    // p10.vzr, once pushed out, is removed.
    std::vector<std::string> named = c.replays;
    std::erase(named, "");
    std::sort(named.begin(), named.end());
    EXPECT_EQ(ReplayFiles(folder), named);
    // The new replay is named after its score; for example, 550 gives 550.vzr.
    const std::string own = std::to_string(c.score) + ".vzr";
    EXPECT_EQ(folder.Read("replays/" + own), "new game by Ann");
    // p2.vzr moves to place 3 in the 1000 case and stays at place 2 in the others, and its content
    // is the same either way.
    EXPECT_EQ(folder.Read("replays/p2.vzr"), "game 2");
    ExpectNamedReplaysExist(folder);
  }
}

TEST(ReplayKeepingTest, TwoCopiesSavingOneAfterTheOtherKeepBothReplaysUnderTheirOwnNames) {
  TempFolder folder;
  HighScores first;
  HighScores second;
  first.RankFinishedGame(folder.Path(), 850);
  second.RankFinishedGame(folder.Path(), 850);
  first.ConfirmName(folder.Path(), "Ann", BytesOf("first"));
  second.ConfirmName(folder.Path(), "Bob", BytesOf("second"));

  const TableText stored = ReadTableText(folder.Path());
  EXPECT_EQ(stored.Names[2], "Bob");
  EXPECT_EQ(stored.Names[3], "Ann");
  EXPECT_EQ(folder.Read("replays/" + stored.Replays[2]), "second by Bob");
  EXPECT_EQ(folder.Read("replays/" + stored.Replays[3]), "first by Ann");
  EXPECT_EQ(ReplayFiles(folder), (std::vector<std::string>{"850-2.vzr", "850.vzr"}));
}

// An empty result from ReplayBytes and a call without ReplayBytes both leave the place with no
// replay. When no place names one, neither a Replays section nor a replays folder is written.
TEST(ReplayKeepingTest, TableWithoutReplaysIsStoredWithoutTheirSection) {
  TempFolder folder;
  HighScores highScores;
  highScores.RankFinishedGame(folder.Path(), 850);
  const HighScores::ReplayBytes none = [](const std::string&) { return std::string(); };
  highScores.ConfirmName(folder.Path(), "Ann", none);
  highScores.RankFinishedGame(folder.Path(), 850);
  highScores.ConfirmName(folder.Path(), "Ann");
  EXPECT_EQ(folder.Read(kFile).find("Replays"), std::string::npos);
  EXPECT_FALSE(folder.Exists("replays"));
}

// 5000 takes place 1 with no replay, but its key is still written as an empty "1=" line. The old
// place 10 is pushed out, and its p10.vzr is removed.
TEST(ReplayKeepingTest, PlaceThatLosesItsReplayHasItsKeyEmptied) {
  TempFolder folder;
  WriteTableWithReplays(folder);
  HighScores highScores;
  highScores.RankFinishedGame(folder.Path(), 5000);
  highScores.ConfirmName(folder.Path(), "Ann");  // no replay for this one

  const TableText stored = ReadTableText(folder.Path());
  EXPECT_EQ(stored.Replays[0], "");
  EXPECT_EQ(stored.Replays[1], "p1.vzr");
  EXPECT_EQ(stored.Replays[7], "");  // the old seventh, which had none, moved down
  EXPECT_NE(folder.Read(kFile).find("1=\n"), std::string::npos);
  EXPECT_FALSE(folder.Exists("replays/p10.vzr"));
}

// Only .vzr files that the table does not name and .new files left by cut-short saves are removed.
// Other files, such as notes.txt or p7.vzr.old, stay even though place 7 names nothing.
TEST(ReplayKeepingTest, OnlyUnnamedReplaysAndCutShortReplaySavesAreRemoved) {
  TempFolder folder;
  WriteTableWithReplays(folder);
  folder.Write("replays/leftover.vzr", "a save killed after storing its replay");
  folder.Write("replays/leftover.vzr.4242.new", "a replay save killed before its rename");
  folder.Write("replays/notes.txt", "the player's own");
  folder.Write("replays/p7.vzr.old", "the player's own");
  RemoveUnnamedReplays(folder.Path(), ReadTable(folder.Path()));

  EXPECT_EQ(ReplayFiles(folder), (std::vector<std::string>{
                                     "notes.txt", "p1.vzr", "p10.vzr", "p2.vzr", "p3.vzr", "p4.vzr",
                                     "p5.vzr", "p6.vzr", "p7.vzr.old", "p8.vzr", "p9.vzr"}));
}

// A replay's name comes from a file anyone may edit: only a plain name in the folder is one.
TEST(ReplayKeepingTest, OnlyPlainReplayNamesLeadToAFile) {
  const std::filesystem::path base = "base";
  EXPECT_EQ(ReplayPath(base, "850-2.vzr"), base / "replays" / "850-2.vzr");
  // Each of these names gives no path: one with a folder part, a drive, a space, a second dot, a
  // non-ASCII letter, no .vzr ending or a stem that is too long.
  for (const char* name :
       {"", ".vzr", "850", "../hsc.vzr", "..\\hsc.vzr", "/etc/x.vzr", "a/b.vzr", "C:x.vzr",
        "a b.vzr", "a.b.vzr", "ż.vzr", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.vzr"}) {
    EXPECT_FALSE(ReplayPath(base, name)) << name;
  }
}

// A stored name that ReplayPath refuses, or one whose file is missing, only means the place has no
// replay. Nothing outside the folder is touched, and a missing file's name stays with its place.
TEST(ReplayKeepingTest, MissingOrDamagedReplayOfAPlaceOnlyMeansItHasNone) {
  TempFolder folder;
  folder.Write(kFile, "[Replays]\n1=../../outside.vzr\n2=gone.vzr\n");
  folder.Write("outside.vzr", "not ours");
  HighScores highScores;
  highScores.RankFinishedGame(folder.Path(), 50);  // no place, nothing stored
  highScores.RankFinishedGame(folder.Path(), 950);
  highScores.ConfirmName(folder.Path(), "Ann", BytesOf("mine"));

  const TableText stored = ReadTableText(folder.Path());
  // Only the Replays section is stored, so the scores are the defaults. 950 goes below 1000 at
  // index 1, and the old place 2 moves to index 2.
  EXPECT_EQ(stored.Replays[1], "950.vzr");
  EXPECT_EQ(stored.Replays[2], "gone.vzr");  // kept: it is the place's, not this game's
  EXPECT_EQ(folder.Read("outside.vzr"), "not ours");
  // gone.vzr is still named but absent, so the new replay is the only file in the folder.
  EXPECT_EQ(ReplayFiles(folder), std::vector<std::string>{"950.vzr"});
}

}  // namespace
}  // namespace scores
