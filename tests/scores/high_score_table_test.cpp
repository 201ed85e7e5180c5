/*
 * Tests reading the table from hsc.res in a folder and writing it back. ReadTableText keeps each
 * value as text, while ReadTable turns the values into ranked HighScoreEntry places and throws
 * common::Error on a score that is not a number. WriteTable rewrites only the values that differ
 * and keeps every other byte of the file.
 */
#include "scores/high_score_table.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/error.hpp"
#include "support/temp_folder.hpp"

namespace scores {
namespace {

using test_support::TempFolder;

constexpr const char* kFile = "hsc.res";

// A table a Windows player left: CRLF, names in code page 1250, a section of its own, a
// comment and a blank line.
const std::string kWindowsFile =
    "[Najbod]\r\n1=5000\r\n2=4000\r\n3=800\r\n4=700\r\n5=600\r\n6=500\r\n7=400\r\n8=300\r\n"
    "9=200\r\n10=100\r\n\r\n; who made it\r\n[Najime]\r\n1=\x8Akoda \x9A\xE8\r\n2=\xC8"
    "esk\xFD\r\n3=Ysmera\r\n4=Gnarlid\r\n5=Alien\r\n6=Ysmera\r\n7=Gnarlid\r\n8=Alien\r\n"
    "9=Ysmera\r\n10=Gnarlid\r\n[Options]\r\nSound = off \r\n";

// With no file, both readers give the defaults, and reading creates no file.
TEST(ReadTableTest, EmptyFolderReadsTheDefaults) {
  TempFolder folder;
  EXPECT_EQ(ReadTableText(folder.Path()), DefaultTableText());
  const HighScoreTable table = ReadTable(folder.Path());
  EXPECT_EQ(table[0], (HighScoreEntry{1000, "Gnarlid"}));
  EXPECT_EQ(table[9], (HighScoreEntry{100, "Gnarlid"}));
  EXPECT_FALSE(folder.Exists(kFile));
}

// Only the first score comes from the file; every other score, and the whole names section, take
// their default text.
TEST(ReadTableTest, MissingKeysReadAsTheirDefaults) {
  TempFolder folder;
  folder.Write(kFile, "[Najbod]\n1=5000\n");
  TableText expected = DefaultTableText();
  expected.Scores[0] = "5000";
  EXPECT_EQ(ReadTableText(folder.Path()), expected);
  EXPECT_EQ(ReadTable(folder.Path())[0].Score, 5000);
}

// Names come back as the bytes stored in the file, with no conversion.
TEST(ReadTableTest, WindowsFileReadsWithItsBytes) {
  TempFolder folder;
  folder.Write(kFile, kWindowsFile);
  const HighScoreTable table = ReadTable(folder.Path());
  EXPECT_EQ(table[0], (HighScoreEntry{5000, "\x8Akoda \x9A\xE8"}));
  EXPECT_EQ(table[1], (HighScoreEntry{4000, "\xC8\x65sk\xFD"}));
}

// The text reader keeps the value with its outer blanks dropped, but ReadTable throws on it, so
// one bad score stops the whole table from being ranked.
TEST(ReadTableTest, ScoreThatIsNoNumberIsShownButNotRanked) {
  TempFolder folder;
  folder.Write(kFile, "[Najbod]\n3= 12 apples \n");
  EXPECT_EQ(ReadTableText(folder.Path()).Scores[2], "12 apples");
  try {
    ReadTable(folder.Path());
    FAIL() << "no error";
  } catch (const common::Error& error) {
    EXPECT_STREQ(error.what(), "'12 apples' is not a valid integer value");
  }
}

TEST(WriteTableTest, RewriteKeepsEveryByteItDidNotChange) {
  TempFolder folder;
  folder.Write(kFile, kWindowsFile);
  HighScoreTable table = ReadTable(folder.Path());
  // A new second place: the places below move down, the old tenth drops out.
  for (int j = kPlaces - 1; j > 1; --j) table[j] = table[j - 1];
  table[1] = {4500, "Nov\xE1k"};
  WriteTable(folder.Path(), table);

  // Only the changed score and name values are rewritten; the CRLF breaks, the blank line, the
  // comment and the Options section with its spacing come out as they were.
  EXPECT_EQ(folder.Read(kFile),
            "[Najbod]\r\n1=5000\r\n2=4500\r\n3=4000\r\n4=800\r\n5=700\r\n6=600\r\n7=500\r\n"
            "8=400\r\n9=300\r\n10=200\r\n\r\n; who made it\r\n[Najime]\r\n1=\x8Akoda \x9A\xE8\r\n"
            "2=Nov\xE1k\r\n3=\xC8\x65sk\xFD\r\n4=Ysmera\r\n5=Gnarlid\r\n6=Alien\r\n7=Ysmera\r\n"
            "8=Gnarlid\r\n9=Alien\r\n10=Ysmera\r\n[Options]\r\nSound = off \r\n");
  EXPECT_EQ(ReadTable(folder.Path()), table);
}

// A folder in the file's place makes WriteTable throw with the file's path in the message, and
// what is inside that folder is left as it was.
TEST(WriteTableTest, UnreadableFileIsNotReplaced) {
  TempFolder folder;
  std::filesystem::create_directory(folder.Path() / kFile);
  folder.Write("hsc.res/keep", "x");
  try {
    WriteTable(folder.Path(), DefaultTable());
    FAIL() << "no error";
  } catch (const common::Error& error) {
    EXPECT_EQ(error.what(), "Unable to write to " + (folder.Path() / kFile).string());
  }
  EXPECT_EQ(folder.Read("hsc.res/keep"), "x");
}

}  // namespace
}  // namespace scores
