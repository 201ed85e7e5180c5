#include "scores/ranking.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <random>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "common/error.hpp"
#include "support/temp_folder.hpp"
#include "support_read_only.hpp"

namespace scores {
namespace {

using test_support::TempFolder;
using testing::ObeyModes;
using testing::ReadOnlyFolder;

constexpr const char* kFile = "hsc.res";

HighScores::ReplayBytes ReplayOf(const std::string& game) {
  return [game](const std::string& storedName) { return game + " by " + storedName; };
}

std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const common::Error& error) {
    return error.what();
  }
  return "no error";
}

TEST(RankFinishedGameTest, ReadsTheFileKeepingTheOldSlotAndFlagWhenTheScoreMakesNoPlace) {
  TempFolder folder;
  folder.Write(kFile, "[Najbod]\n1=5000\n");
  HighScores highScores;
  highScores.RankSlot = 4;  // from an earlier game
  highScores.Qualified = true;
  highScores.RankFinishedGame(folder.Path(), 99);
  EXPECT_EQ(highScores.RankSlot, 4);
  EXPECT_TRUE(highScores.Qualified);
  EXPECT_EQ(highScores.HighScoreTable, ReadTable(folder.Path()));

  highScores.RankFinishedGame(folder.Path(), 5000);
  EXPECT_EQ(highScores.RankSlot, 1);
  EXPECT_EQ(highScores.HighScoreTable[1], (HighScoreEntry{5000, "Gnarlid"}));
  EXPECT_EQ(folder.Read(kFile), "[Najbod]\n1=5000\n");
}

TEST(RankFinishedGameTest, OutOfOrderFileCanPlaceAScoreThatIsNotAskedForAName) {
  TempFolder folder;
  folder.Write(kFile, "[Najbod]\n9=5000\n");
  HighScores highScores;
  highScores.RankFinishedGame(folder.Path(), 950);
  EXPECT_EQ(highScores.RankSlot, 2);
  EXPECT_EQ(highScores.HighScoreTable[1].Score, 950);
  EXPECT_EQ(highScores.HighScoreTable[9].Score, 5000);
  EXPECT_FALSE(highScores.Qualified);
}

TEST(RankFinishedGameTest, ScoreThatIsNoNumberChangesNothing) {
  TempFolder folder;
  folder.Write(kFile, "[Najbod]\n1=9000\n5=lots\n[Najime]\n1=Zed\n");
  HighScores highScores;
  highScores.RankFinishedGame(TempFolder().Path(), 850);
  const HighScoreTable before = highScores.HighScoreTable;

  EXPECT_EQ(MessageOf([&] { highScores.RankFinishedGame(folder.Path(), 20000); }),
            "'lots' is not a valid integer value");
  EXPECT_EQ(highScores.HighScoreTable, before);
  EXPECT_EQ(highScores.RankSlot, 3);
  EXPECT_TRUE(highScores.Qualified);
}

TEST(ConfirmNameTest, FirstQualifyingGameCreatesTheFile) {
  TempFolder folder;
  HighScores highScores;
  highScores.RankFinishedGame(folder.Path(), 850);
  highScores.ConfirmName(folder.Path(), "Ana Maria");
  EXPECT_EQ(folder.Read(kFile),
            "[Najbod]\n1=1000\n2=900\n3=850\n4=800\n5=700\n6=600\n7=500\n8=400\n9=300\n"
            "10=200\n[Najime]\n1=Gnarlid\n2=Alien\n3=Ana Maria\n4=Ysmera\n5=Gnarlid\n"
            "6=Alien\n7=Ysmera\n8=Gnarlid\n9=Alien\n10=Ysmera\n");
}

TEST(ConfirmNameTest, LineBreakInANameCannotForgeKeys) {
  TempFolder folder;
  HighScores highScores;
  highScores.RankFinishedGame(folder.Path(), 150);
  highScores.ConfirmName(folder.Path(), "Eve\r\n[Najbod]\n1=99999\n");
  const HighScoreTable stored = ReadTable(folder.Path());
  EXPECT_EQ(stored[0], (HighScoreEntry{1000, "Gnarlid"}));
  EXPECT_EQ(stored[9], (HighScoreEntry{150, "Eve  [Najbod] 1=99999"}));
}

// What a player left before the save that fails.
const std::string kOldFile = "[Najbod]\r\n1=5000\r\n[Najime]\r\n1=\x8Akoda\r\n";

TEST(ConfirmNameTest, ProtectedFileKeepsItsBytesAndTheNameForAnotherTry) {
  TempFolder folder;
  folder.Write(kFile, kOldFile);
  HighScores highScores;
  highScores.RankFinishedGame(folder.Path(), 6000);
  ::chmod((folder.Path() / kFile).c_str(), 0444);
  {
    ObeyModes obeyModes;
    EXPECT_EQ(MessageOf([&] { highScores.ConfirmName(folder.Path(), "Ann", ReplayOf("won")); }),
              "Unable to write to " + (folder.Path() / kFile).string());
  }
  EXPECT_EQ(folder.Read(kFile), kOldFile);
  // The replay stored for the save went with it.
  EXPECT_EQ(TempFolder::Names(folder.Path() / "replays"), std::vector<std::string>{});
  EXPECT_EQ(highScores.HighScoreTable[0], (HighScoreEntry{6000, "Ann"}));

  ::chmod((folder.Path() / kFile).c_str(), 0644);
  highScores.ConfirmName(folder.Path(), "Ann", ReplayOf("won"));
  EXPECT_EQ(ReadTable(folder.Path()), highScores.HighScoreTable);
  EXPECT_EQ(folder.Read("replays/6000.vzr"), "won by Ann");
}

TEST(ConfirmNameTest, ReadOnlyFolderWithoutAFileKeepsTheNameForAnotherTry) {
  TempFolder folder;
  HighScores highScores;
  highScores.RankFinishedGame(folder.Path(), 6000);
  {
    ReadOnlyFolder readOnly(folder.Path());
    EXPECT_EQ(MessageOf([&] { highScores.ConfirmName(folder.Path(), "Ann"); }),
              "Unable to write to " + (folder.Path() / kFile).string());
  }
  EXPECT_TRUE(folder.Names().empty());
  EXPECT_EQ(highScores.HighScoreTable[0], (HighScoreEntry{6000, "Ann"}));

  highScores.ConfirmName(folder.Path(), "Ann");
  EXPECT_EQ(ReadTable(folder.Path()), highScores.HighScoreTable);
}

TEST(ConfirmNameTest, SaveCutShortBeforeTheRenameKeepsTheOldFile) {
  TempFolder folder;
  folder.Write(kFile, kOldFile);
  TableText written;
  HighScores highScores([&](const std::filesystem::path& newFile) {
    written = TableTextFromBytes(TempFolder::ReadFile(newFile));
    throw std::runtime_error("power cut");
  });
  highScores.RankFinishedGame(folder.Path(), 6000);
  EXPECT_THROW(highScores.ConfirmName(folder.Path(), "Ann"), std::runtime_error);
  EXPECT_EQ(written.Names[0], "Ann");
  EXPECT_EQ(written.Names[1], "\x8Akoda");
  EXPECT_EQ(folder.Read(kFile), kOldFile);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{kFile});
}

// The scores folder deleted while the name is asked for: it is made again, and the table
// this game was ranked in is stored there with the name, its other places kept. No score is
// said to be pushed out by another game, since none was.
TEST(ConfirmNameTest, FolderDeletedMeanwhileIsMadeAgainWithTheRankedTable) {
  TempFolder folder;
  const std::filesystem::path scores = folder.Path() / "scores";
  HighScoreTable low;  // below every default, so that the defaults would leave 42 out
  for (int i = 0; i < kPlaces; ++i) low[i] = {50 - 5 * i, "P" + std::to_string(i + 1)};
  WriteTable(scores, low);
  HighScores highScores;
  highScores.RankFinishedGame(scores, 42);
  std::filesystem::remove_all(scores);

  EXPECT_EQ(highScores.ConfirmName(scores, "Ann"), HighScores::Saved::Stored);
  const HighScoreTable stored = ReadTable(scores);
  EXPECT_EQ(stored, highScores.HighScoreTable);
  EXPECT_EQ(stored[0], low[0]);
  EXPECT_EQ(stored[2], (HighScoreEntry{42, "Ann"}));
  EXPECT_EQ(stored[9], low[8]);
}

// Two copies of the game in one folder, each at the name entry of a game it ranked.
struct TwoCopies {
  TempFolder folder;
  HighScores first;
  HighScores second;

  TwoCopies(std::int32_t firstScore, std::int32_t secondScore) {
    first.RankFinishedGame(folder.Path(), firstScore);
    second.RankFinishedGame(folder.Path(), secondScore);
  }
};

TEST(ConfirmNameTest, EntryAnotherCopyStoredMeanwhileIsKeptAndTheScoreRankedAgain) {
  TwoCopies copies(850, 820);
  copies.second.Qualified = false;  // as the game over leaves it on its way to the name entry
  EXPECT_EQ(copies.first.ConfirmName(copies.folder.Path(), "Ann"), HighScores::Saved::Stored);
  EXPECT_EQ(copies.second.ConfirmName(copies.folder.Path(), "Bob"), HighScores::Saved::Stored);
  EXPECT_FALSE(copies.second.Qualified);  // or the next game would be asked for a name

  const HighScoreTable stored = ReadTable(copies.folder.Path());
  EXPECT_EQ(stored[2], (HighScoreEntry{850, "Ann"}));
  EXPECT_EQ(stored[3], (HighScoreEntry{820, "Bob"}));
  EXPECT_EQ(stored[4], (HighScoreEntry{800, "Ysmera"}));
  EXPECT_EQ(stored[9], (HighScoreEntry{300, "Alien"}));
  EXPECT_EQ(copies.second.RankSlot, 4);
  EXPECT_EQ(copies.second.HighScoreTable, stored);
}

TEST(ConfirmNameTest, ScoreThatNoLongerMakesTheTableStoresNothing) {
  TwoCopies copies(500, 100);  // 100 takes the tenth place of the defaults, until 500 comes
  copies.first.ConfirmName(copies.folder.Path(), "Ann");
  const std::string afterFirst = copies.folder.Read(kFile);

  EXPECT_EQ(copies.second.ConfirmName(copies.folder.Path(), "Bob"),
            HighScores::Saved::NoLongerInTable);
  EXPECT_EQ(copies.folder.Read(kFile), afterFirst);
}

bool CanLockFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return locked;
}

TEST(ConfirmNameTest, CopySavingWhileAnotherSavesWaitsForItAndKeepsItsEntry) {
  TempFolder folder;
  HighScores second;
  std::thread secondSave;
  HighScores first([&](const std::filesystem::path&) {
    // The first copy has read the file and written its new one, but not yet renamed it.
    EXPECT_FALSE(CanLockFolder(folder.Path()));
    secondSave = std::thread([&] { second.ConfirmName(folder.Path(), "Bob", ReplayOf("820")); });
  });
  first.RankFinishedGame(folder.Path(), 850);
  second.RankFinishedGame(folder.Path(), 820);

  first.ConfirmName(folder.Path(), "Ann", ReplayOf("850"));
  secondSave.join();

  const HighScoreTable stored = ReadTable(folder.Path());
  EXPECT_EQ(stored[2], (HighScoreEntry{850, "Ann", "850.vzr"}));
  EXPECT_EQ(stored[3], (HighScoreEntry{820, "Bob", "820.vzr"}));
  EXPECT_EQ(folder.Read("replays/850.vzr"), "850 by Ann");
  EXPECT_EQ(folder.Read("replays/820.vzr"), "820 by Bob");
}

// Copies of the game killed at any moment of their saves, over and over: the stored table
// never names a replay that is not there, and the next save removes what they left.
TEST(ConfirmNameTest, SavesKilledAtAnyMomentNeverLeaveANamedReplayMissing) {
  constexpr int kKills = 25;
  constexpr int kSavesPerCopy = 1000;
  constexpr int kLongestRunMicroseconds = 20000;  // a few saves' worth
  TempFolder folder;
  std::mt19937 chance(25);
  std::int32_t score = 1000;
  for (int kill = 0; kill < kKills; ++kill, score += kSavesPerCopy) {
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      for (int save = 0; save < kSavesPerCopy; ++save) {
        HighScores copy;
        copy.RankFinishedGame(folder.Path(), score + save);
        copy.ConfirmName(folder.Path(), "Kid", ReplayOf(std::to_string(save)));
      }
      ::_exit(0);
    }
    // Where the kill falls is left to chance, so that over the rounds it falls in every step.
    ::usleep(static_cast<useconds_t>(chance() % kLongestRunMicroseconds));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    for (const std::string& name : ReadTableText(folder.Path()).Replays) {
      if (!name.empty()) {
        EXPECT_TRUE(folder.Exists("replays/" + name)) << "round " << kill;
      }
    }
  }

  HighScores last;
  last.RankFinishedGame(folder.Path(), score);
  last.ConfirmName(folder.Path(), "Last", ReplayOf("last"));
  std::vector<std::string> named;
  for (const std::string& name : ReadTableText(folder.Path()).Replays) {
    if (!name.empty()) named.push_back(name);
  }
  std::vector<std::string> kept = TempFolder::Names(folder.Path() / "replays");
  std::sort(named.begin(), named.end());
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, named);
}

}  // namespace
}  // namespace scores
