/*
 * Checks the window that asks for a name after a game makes the high-score table: what typing,
 * Backspace, pasting, Tab, Enter, Escape and Space do in it, and what OK writes to the table file
 * before the menu comes back. Each test first plays a game to its game over and leaves it with
 * Escape. Further tests cover offering the last name again, a save that fails and is retried,
 * names outside the code page, and another copy of the game storing a score while the window is
 * open.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/key_codes.hpp"
#include "scores/high_score_table.hpp"
#include "scores/ini_values.hpp"
#include "scores/ranking.hpp"
#include "screens/Unit5.hpp"
#include "screens/Unit6.hpp"
#include "screens/game_folders.hpp"
#include "screens/start.hpp"
#include "screens/support/program_fixture.hpp"

namespace screens_test {
namespace {

using screens::Form3;
using screens::Form6;

class NameEntryTest : public ProgramTest {
 protected:
  // A finished game that made the table, its game over left with Escape.
  void ReachNameEntry(int score) {
    // Ranking happens when the game ends, so the table file is touched only by a confirmed name,
    // never here.
    PlayGameEndingWith(score);
    Press(platform::kVkEscape);
    // An ASSERT in a helper only returns from the helper, so a failing test goes on running its
    // own steps after this.
    ASSERT_TRUE(Form6->Visible());
  }

  // The table is read from the folder holding the table file, which is the play folder.
  scores::TableText Stored() const { return scores::ReadTableText(TableFile().parent_path()); }
};

TEST_F(NameEntryTest, TypedNameAndOkWriteThePlaceAndReturnToTheMenu) {
  // Every place holds 0, so a score of 0 still qualifies and, as the checks below show, ranks
  // above the stored zeros.
  WriteTable(TableOf(0));
  ReachNameEntry(0);
  EXPECT_EQ(Form6->ActiveControl(), &Form6->Edit1);
  // Only the clipboard's first line is pasted: "Ann", then Backspace gives "An", "a & " gives "Ana
  // & ", and Ctrl+V adds "Bo".
  app.SetClipboardReader([] { return std::string("Bo\nnot this line"); });

  Type("Ann");
  Press(platform::kVkBack);
  Type("a & ");
  Press({.Key = 'V', .Ctrl = true});
  ASSERT_EQ(Form6->Edit1.Text(), "Ana & Bo");
  Click(Form6->Button1);

  EXPECT_FALSE(Form6->Visible());
  EXPECT_TRUE(Form3->Visible());
  EXPECT_TRUE(MainItemsVisible());
  EXPECT_FALSE(DifficultyItemsVisible());
  const scores::TableText stored = Stored();
  EXPECT_EQ(stored.Names[0], "Ana & Bo");
  EXPECT_EQ(stored.Names[1], "Nobody");
  EXPECT_EQ(stored.Scores[0], "0");
  EXPECT_TRUE(messages.empty());
}

TEST_F(NameEntryTest, EnterAndEscapeInTheFieldDoNothingTabThenEnterConfirms) {
  ReachNameEntry(500);
  Type("Kim");

  // While the field has the focus, Enter neither confirms nor closes, and Escape neither cancels
  // nor clears the typed text.
  Press(platform::kVkReturn);
  Press(platform::kVkEscape);
  EXPECT_TRUE(Form6->Visible());
  EXPECT_EQ(Form6->Edit1.Text(), "Kim");
  // The table file is still missing because nothing has been confirmed yet.
  EXPECT_FALSE(std::filesystem::exists(TableFile()));

  // Tab moves the focus to OK, and Enter on OK confirms just as a click does.
  Press(platform::kVkTab);
  EXPECT_EQ(Form6->ActiveControl(), &Form6->Button1);
  Press(platform::kVkReturn);

  EXPECT_FALSE(Form6->Visible());
  EXPECT_TRUE(Form3->Visible());
  EXPECT_EQ(Stored().Names[5], "Kim");  // 500 goes above the stored 500 at place 6
}

TEST_F(NameEntryTest, NextQualifyingGameOffersTheLastNameWithTheFocusOnOk) {
  ReachNameEntry(1000);
  Type("Zed");
  Click(Form6->Button1);

  // The next qualifying game offers "Zed" with OK focused, so a single key confirms it.
  ReachNameEntry(1000);
  EXPECT_EQ(Form6->Edit1.Text(), "Zed");
  EXPECT_EQ(Form6->ActiveControl(), &Form6->Button1);
  Press(platform::kVkSpace);
  // This text comes after the window has closed, and the check at the end shows that the field
  // keeps "Zed".
  app.TextInput(" ");  // the text Space types lands nowhere once the window has closed

  EXPECT_FALSE(Form6->Visible());
  const scores::TableText stored = Stored();
  EXPECT_EQ(stored.Names[0], "Zed");
  // The later 1000 is placed above the earlier, equal 1000.
  EXPECT_EQ(stored.Names[1], "Zed");
  EXPECT_EQ(stored.Scores[1], "1000");
  EXPECT_EQ(stored.Names[2], "Gnarlid");  // the old first place, two down
  EXPECT_EQ(Form6->Edit1.Text(), "Zed");
}

TEST_F(NameEntryTest, ASecondPlayerWhoTabsIntoTheFieldReplacesTheLastName) {
  ReachNameEntry(1000);
  Type("Ann");
  Click(Form6->Button1);

  ReachNameEntry(1000);
  // Tabbing from OK into the field makes typing replace the offered "Ann"; appending would have
  // given "AnnBob".
  Press(platform::kVkTab);
  Type("Bob");
  Press(platform::kVkTab);
  Press(platform::kVkReturn);

  EXPECT_EQ(Stored().Names[0], "Bob");
  EXPECT_EQ(Stored().Names[1], "Ann");
}

TEST_F(NameEntryTest, FailedSaveKeepsTheWindowOpenAndOkTriesAgain) {
  // A folder where the file should be: it reads as no file and cannot be replaced.
  std::filesystem::create_directory(TableFile());
  ReachNameEntry(700);
  // In the default table, 700 ranks fourth, which is index 3 in the checks below.
  Type("Lee");

  Click(Form6->Button1);

  EXPECT_EQ(messages, std::vector<std::string>{"Unable to write to " +
                                               (screens::ScoreDir / "hsc.res").string() + "."});
  EXPECT_TRUE(Form6->Visible());
  EXPECT_FALSE(Form3->Visible());

  // Once the folder is gone, the second OK succeeds with the same name, and no second message
  // appears.
  std::filesystem::remove(TableFile());
  Click(Form6->Button1);

  EXPECT_FALSE(Form6->Visible());
  EXPECT_TRUE(Form3->Visible());
  EXPECT_EQ(Stored().Names[3], "Lee");
  EXPECT_EQ(Stored().Scores[3], "700");
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(NameEntryTest, NameTheCodePageHoldsIsStoredInItShownAndOfferedAgainAsTyped) {
  WriteTable(TableOf(0));
  ReachNameEntry(0);
  Type("Ji");
  // The text input bypasses the upper-casing key step in Type, which only handles single bytes.
  app.TextInput("ří");
  Click(Form6->Button1);
  // The stored bytes are the code page's form of the name, yet the field and the table show it as
  // typed.
  EXPECT_EQ(Stored().Names[0], "Ji\xF8\xED");

  ReachNameEntry(0);
  EXPECT_EQ(Form6->Edit1.Text(), "Jiří");
  Click(Form6->Button1);
  EXPECT_EQ(Stored().Names[1], "Ji\xF8\xED");

  Click(screens::Form3->Label2);  // High scores
  EXPECT_EQ(screens::Form5->Label21.Caption(), "Jiří");
  EXPECT_TRUE(messages.empty());
}

TEST_F(NameEntryTest, APastedNameStopsWhereTheTopTensReaderStopsSoTheNameShownIsTheNameTyped) {
  // Cyrillic is beyond the code page: the name is stored as UTF-8, two bytes a character.
  std::string pasted;
  for (int i = 0; i < 5000; ++i) pasted += "\xD0\x96";
  app.SetClipboardReader([&pasted] { return pasted; });
  WriteTable(TableOf(0));
  ReachNameEntry(0);
  Press({.Key = 'V', .Ctrl = true});
  Type("!");
  // The field takes kMaxValueLength two-byte characters of the paste, and the typed "!" is dropped
  // because the field is full.
  const std::string shown = pasted.substr(0, 2 * scores::kMaxValueLength);
  EXPECT_EQ(Form6->Edit1.Text(), shown);
  Click(Form6->Button1);

  Click(screens::Form3->Label2);  // High scores
  // The same cut-off name that the field showed is what the top ten shows.
  EXPECT_EQ(screens::Form5->Label21.Caption(), shown);
  EXPECT_TRUE(messages.empty());
}

TEST_F(NameEntryTest, HoldingEnterOnOkAfterAFailedSaveTriesOnceUntilPressedAgain) {
  std::filesystem::create_directory(TableFile());
  ReachNameEntry(700);
  Type("Lee");
  Press(platform::kVkTab);
  Press(platform::kVkReturn);
  ASSERT_EQ(messages.size(), 1u);

  // Auto-repeated Enter events on OK do not retry the save; only the fresh press below adds a
  // second message.
  for (int i = 0; i < 3; ++i) Press({.Key = platform::kVkReturn, .Repeat = true});
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_TRUE(Form6->Visible());
  Press(platform::kVkReturn);
  EXPECT_EQ(messages.size(), 2u);
}

// Another copy of the game, in the same folder, ranks a game and stores its name.
void OtherCopyStores(const std::filesystem::path& folder, int score) {
  // A separate HighScores object acts as another copy of the game: it ranks and stores its score
  // in the same folder's table.
  scores::HighScores other;
  other.RankFinishedGame(folder, score);
  other.ConfirmName(folder, "Other");
}

TEST_F(NameEntryTest, EntryAnotherCopyStoredMeanwhileStaysAndTheNameGoesToTheNewPlace) {
  // The other copy's 900 takes second place, so when Kim's 850 is saved it goes to fourth rather
  // than third.
  ReachNameEntry(850);  // third in the defaults
  OtherCopyStores(Path(), 900);
  Type("Kim");
  Click(Form6->Button1);

  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(Form3->Visible());
  const scores::TableText stored = Stored();
  EXPECT_EQ(stored.Names[1], "Other");
  EXPECT_EQ(stored.Names[3], "Kim");
  EXPECT_EQ(stored.Scores[3], "850");
}

TEST_F(NameEntryTest, ScoreAnotherCopyPushedOutOfTheTableClosesTheEntryWithAMessage) {
  ReachNameEntry(100);  // tenth in the defaults
  // The other copy's 500 pushes the 100 out of the top ten, so OK stores nothing, and the file
  // keeps the other copy's bytes exactly.
  OtherCopyStores(Path(), 500);
  const std::string otherCopys = TableBytes();
  Type("Kim");
  Click(Form6->Button1);

  EXPECT_EQ(messages, std::vector<std::string>{"Your score no longer makes the top ten: another "
                                               "game stored a better one meanwhile."});
  EXPECT_FALSE(Form6->Visible());
  EXPECT_TRUE(Form3->Visible());
  EXPECT_TRUE(MainItemsVisible());
  EXPECT_EQ(TableBytes(), otherCopys);
}

}  // namespace
}  // namespace screens_test
