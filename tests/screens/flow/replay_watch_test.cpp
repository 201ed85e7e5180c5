#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "common/error.hpp"
#include "core/game_snapshot.hpp"
#include "core/replay.hpp"
#include "core/replay_disk.hpp"
#include "core/rules.hpp"
#include "platform/ui/key_codes.hpp"
#include "screens/DXDrUnit2.hpp"
#include "screens/Unit5.hpp"
#include "screens/game_folders.hpp"
#include "screens/gover.hpp"
#include "screens/program.hpp"
#include "screens/start.hpp"
#include "screens/support/program_fixture.hpp"
#include "screens/support/recorded_game.hpp"

namespace screens_test {
namespace {

using screens::Form1;
using screens::Form2;
using screens::Form3;
using screens::Form5;

// Two games played with the real pictures: one to its game over, one left on Escape.
core::Replay Recorded(const std::string& name) {
  core::Replay replay = name == "Over"
                            ? RecordWithRealPictures(core::Difficulty::Hard, 5, 1'000'000)
                            : RecordWithRealPictures(core::Difficulty::Medium, 77, 600);
  replay.Name = name;
  return replay;
}

void Store(const core::Replay& replay, const std::filesystem::path& file) {
  std::ofstream(file, std::ios::binary) << core::WriteReplay(replay);
}

std::uint64_t CarriedOver() {
  return core::SnapshotHash(Form1->Game().Snapshot());
}

// The top ten open over the menu; places 1 and 3 have replays, the others none or one that
// cannot play.
class WatchingFromTheTopTen : public ProgramTest {
 protected:
  WatchingFromTheTopTen() {
    const std::filesystem::path replays = Path() / "replays";
    std::filesystem::create_directory(replays);
    Store(Recorded("Over"), replays / "0.vzr");
    Store(Recorded("Escaped"), replays / "1000.vzr");
    Store(Recorded("Escaped"), Path() / "outside.vzr");
    std::string damaged = core::WriteReplay(Recorded("Escaped"));
    damaged.resize(damaged.size() / 2);
    std::ofstream(replays / "damaged.vzr", std::ios::binary) << damaged;
    WriteTable(TableOf(500) +
               "[Replays]\n1=0.vzr\n3=1000.vzr\n4=gone.vzr\n5=damaged.vzr\n6=../outside.vzr\n");
    Click(Form3->Label2);  // High scores
  }

  bool TopTenBack() const {
    return Form5->Visible() && Form3->Visible() && !Form1->Visible() && !MainItemsVisible() &&
           Form1->Watched() == nullptr;
  }

  // The frame timer's ticks, one at a time.
  void Frames(std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) Form1->DXTimer1Timer(0);
  }
};

struct RowCase {
  int place;  // from 0
  int cell;   // 0 place, 1 score, 2 name
  const char* recorded;
};

class ClickingARow : public WatchingFromTheTopTen, public testing::WithParamInterface<RowCase> {};

TEST_P(ClickingARow, PlaysItsReplayToItsLastFrameThenShowsTheTopTenAgain) {
  const RowCase row = GetParam();
  const core::Replay replay = Recorded(row.recorded);
  const std::uint64_t before = CarriedOver();
  const std::string table = TableBytes();
  platform::Label* cells[] = {Form5->Places()[row.place], Form5->Scores()[row.place],
                              Form5->Names()[row.place]};
  Click(*cells[row.cell]);
  ASSERT_TRUE(Form1->Visible());
  EXPECT_FALSE(Form5->Visible());
  EXPECT_FALSE(Form3->Visible());
  ASSERT_NE(Form1->Watched(), nullptr);
  EXPECT_EQ(Form1->Watched()->Name(), row.recorded);

  Frames(replay.Frames);
  EXPECT_EQ(Form1->Watched()->FramesPlayed(), replay.Frames);
  EXPECT_EQ(Form1->Game().State().Score, replay.Score);
  EXPECT_EQ(core::SnapshotHash(Form1->Game().Snapshot()), replay.FinalHash);
  EXPECT_TRUE(Form1->Visible());
  Frames(1);
  EXPECT_TRUE(TopTenBack());
  // Nothing was recorded, ranked or stored, and the next game starts as it would have.
  EXPECT_FALSE(Form2->Visible());
  EXPECT_FALSE(Form1->Recorder().Finished());
  EXPECT_EQ(Form1->Game().Recorder(), &Form1->Recorder());
  EXPECT_EQ(TableBytes(), table);
  EXPECT_EQ(CarriedOver(), before);
  EXPECT_TRUE(messages.empty());
}

INSTANTIATE_TEST_SUITE_P(PlaceScoreOrName, ClickingARow,
                         testing::Values(RowCase{0, 0, "Over"}, RowCase{0, 2, "Over"},
                                         RowCase{2, 1, "Escaped"}));

TEST_F(WatchingFromTheTopTen, RunsAtTheFrameTimersPace) {
  const core::Replay replay = Recorded("Escaped");
  Click(*Form5->Names()[2]);
  Program::Run(core::kFramePeriodMs * replay.Frames / 2);
  ASSERT_NE(Form1->Watched(), nullptr);
  EXPECT_NEAR(Form1->Watched()->FramesPlayed(), replay.Frames / 2, 2);
  Program::Run(core::kFramePeriodMs * (replay.Frames / 2 + 4));
  EXPECT_TRUE(TopTenBack());
}

TEST_F(WatchingFromTheTopTen, EscapeEndsItAndTheWatchersOtherKeysChangeNothing) {
  const core::Replay replay = Recorded("Escaped");
  const std::uint64_t before = CarriedOver();
  Click(*Form5->Names()[2]);
  Frames(100);
  Press(platform::kVkSpace);
  Press(platform::kVkRight);
  Frames(replay.Frames - 100);
  EXPECT_EQ(core::SnapshotHash(Form1->Game().Snapshot()), replay.FinalHash);
  Press(platform::kVkEscape);
  EXPECT_TRUE(TopTenBack());
  EXPECT_EQ(CarriedOver(), before);
  EXPECT_FALSE(Form1->Recorder().Finished());
}

TEST_F(WatchingFromTheTopTen, TheDesktopsCloseRequestEndsItAsEscapeDoes) {
  const std::uint64_t before = CarriedOver();
  Click(*Form5->Names()[0]);
  Frames(100);
  app.CloseTopmost();
  EXPECT_TRUE(TopTenBack());
  EXPECT_FALSE(app.Terminated());
  EXPECT_EQ(CarriedOver(), before);
}

TEST_F(WatchingFromTheTopTen, ARowWithNothingToPlayDoesNothing) {
  // No replay, a file gone, a damaged file, a name leading out of the folder.
  for (const int place : {1, 3, 4, 5}) {
    Click(*Form5->Names()[place]);
    EXPECT_TRUE(Form5->Visible()) << place;
    EXPECT_FALSE(Form1->Visible()) << place;
    EXPECT_EQ(Form1->Watched(), nullptr) << place;
  }
  EXPECT_TRUE(messages.empty());
}

// A player with keys or a controller only: the arrows go on from Close through the rows
// that have something to play, and Enter plays the focused one.
TEST_F(WatchingFromTheTopTen, TheArrowsReachTheRowsWithAReplayAndEnterPlaysOne) {
  const auto focused = [] { return Form5->Navigation.Current(); };
  Press(platform::kVkDown);  // only shows the mark, on Close
  EXPECT_EQ(focused(), &Form5->Image1);
  Press(platform::kVkDown);
  EXPECT_EQ(focused(), Form5->ReplayRows[0].get());
  Press(platform::kVkDown);  // past place 2, which names none
  EXPECT_EQ(focused(), Form5->ReplayRows[2].get());
  Press(platform::kVkDown);  // past a file gone, a damaged one and a name out of the folder
  EXPECT_EQ(focused(), &Form5->Image1);
  Press(platform::kVkUp);
  ASSERT_EQ(focused(), Form5->ReplayRows[2].get());

  Press(platform::kVkReturn);
  ASSERT_NE(Form1->Watched(), nullptr);
  EXPECT_EQ(Form1->Watched()->Name(), "Escaped");
  Press(platform::kVkEscape);
  EXPECT_TRUE(TopTenBack());
  // Back, the focus is still on the row; the first key shows it again.
  Press(platform::kVkReturn);
  EXPECT_EQ(focused(), Form5->ReplayRows[2].get());
  Press(platform::kVkReturn);
  EXPECT_NE(Form1->Watched(), nullptr);
}

// vorezore --replay: the play window alone, as the main window.
class WatchingFromTheCommandLine : public testing::Test, protected PlayFolder, protected Program {
 protected:
  WatchingFromTheCommandLine() {
    CopyPictures();
    screens::CaptureFolders();
  }

  void Start(core::Replay replay) {
    screens::CreateReplayForms(app, std::move(replay));
    app.MainForm().Show();
    app.SetActive(true);
  }
};

TEST_F(WatchingFromTheCommandLine, TheProgramEndsAtTheLastFrame) {
  const core::Replay replay = Recorded("Over");
  Start(replay);
  ASSERT_EQ(&app.MainForm(), Form1);
  EXPECT_TRUE(Form1->Visible());
  Program::Run(core::kFramePeriodMs * replay.Frames);
  EXPECT_FALSE(app.Terminated());
  // The placement ticks of the window's own timer were left to the replay's log.
  EXPECT_EQ(core::SnapshotHash(Form1->Game().Snapshot()), replay.FinalHash);
  Program::Run(core::kFramePeriodMs * 4);
  EXPECT_TRUE(app.Terminated());
  EXPECT_TRUE(messages.empty());
}

TEST_F(WatchingFromTheCommandLine, EscapeEndsTheProgram) {
  Start(Recorded("Escaped"));
  Program::Run(core::kFramePeriodMs * 10);
  Press(platform::kVkEscape);
  EXPECT_TRUE(app.Terminated());
}

TEST_F(WatchingFromTheCommandLine, AReplayTheGameCannotTakeIsRefusedWithTheReason) {
  core::Replay replay = Recorded("Over");
  replay.Start.FieldWidth += 1;
  EXPECT_THROW(Start(std::move(replay)), common::Error);
  EXPECT_EQ(Form1->Watched(), nullptr);
}

}  // namespace
}  // namespace screens_test
