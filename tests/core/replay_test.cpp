/*
 * Tests recording and playback of games. A scripted game is recorded, written to the replay file
 * format, read back, and then played or checked in a new game built with another difficulty and
 * seed; every frame hash must match the recorded one. Other tests damage the file's header, body
 * or event log and expect the reader to throw common::Error with a particular message. A last test
 * checks that a failed Restore leaves the game's snapshot as it was. The tests share no state.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/error.hpp"
#include "core/replay.hpp"
#include "core/replay_bytes.hpp"
#include "core/replay_player.hpp"
#include "support_replay.hpp"

namespace core_test {
namespace {

// Integer division: 60'000 / 14 = 4285 frames, with the fraction dropped.
constexpr int kFramesPerMinute = 60'000 / 14;

// Passes only if read throws common::Error and its what() contains message. A read that returns
// adds a failure naming the case. An exception of any other type is not caught here.
template <typename Read>
void ExpectRefused(const char* what, const char* message, Read read) {
  try {
    read();
    ADD_FAILURE() << what << ": read";
  } catch (const common::Error& error) {
    EXPECT_NE(std::string(error.what()).find(message), std::string::npos)
        << what << ": " << error.what();
  }
}

// Another program run: another seed, no game played yet.
core::ReplayCheck CheckInFreshGame(const core::Replay& replay) {
  TestGame t(core::Difficulty::Hard, 12345);
  // With the surface not initialized, only the rules run during the check.
  t.host.Initialized = false;
  return core::CheckReplay(t.game, replay);
}

TEST(Replay, AGamePlayedBackInAnotherRunComesToTheSameStateFrameByFrame) {
  const PlayScript script{.Difficulty = core::Difficulty::Medium, .WarmUpFrames = 300};
  std::vector<std::uint64_t> recorded;
  const core::Replay replay = RecordScripted(script, &recorded);
  ASSERT_GT(replay.Frames, 300u);

  // Easy and seed 999 differ from the recording. The replay, not this setup, must decide every
  // frame hash and the final score.
  TestGame t(core::Difficulty::Easy, 999);
  t.host.Initialized = false;
  core::ReplayPlayer player(t.game, replay);
  std::vector<std::uint64_t> played;
  while (player.Step()) played.push_back(t.game.FrameHash());
  EXPECT_EQ(played, recorded);
  EXPECT_TRUE(player.Matches());
  EXPECT_EQ(t.State().Score, replay.Score);
}

TEST(Replay, SurvivesItsFileAndChecksAsRecorded) {
  const core::Replay replay = RecordScripted({.Difficulty = core::Difficulty::Hard});
  // Writing, reading and writing again, then comparing the two writes byte for byte, checks that
  // reading keeps everything the file holds.
  const core::Replay read = core::ReadReplay(core::WriteReplay(replay));
  EXPECT_EQ(core::WriteReplay(read), core::WriteReplay(replay));
  const core::ReplayCheck check = CheckInFreshGame(read);
  EXPECT_TRUE(check.Matches);
  // PartedAt stays empty when no frame hash differed.
  EXPECT_FALSE(check.PartedAt);
  EXPECT_EQ(check.Score, replay.Score);
  EXPECT_EQ(check.Frames, replay.Frames);
}

TEST(Replay, AGameLeftWithEscapeEndsThereAndChecks) {
  // The script stops at 50 frames, and the log then ends with the Escape event byte.
  const core::Replay replay = RecordScripted({.MostFrames = 50});
  EXPECT_EQ(replay.Frames, 50u);
  EXPECT_EQ(replay.Log.back(), static_cast<char>(core::ReplayEvent::Escape));
  EXPECT_TRUE(CheckInFreshGame(replay).Matches);
}

// Turning the first run of frames the other way changes the game from its first frame on,
// even where the game later comes back to the same state (the player held at an edge, the
// creatures sent back to their corners).
TEST(Replay, AChangedInputPartsAtItsFrame) {
  core::Replay replay = RecordScripted({});
  // Space presses and ticks may come before the first run of frames.
  const std::size_t firstRun = replay.Log.find_first_not_of("\x10\x11");
  ASSERT_LT(static_cast<std::uint8_t>(replay.Log[firstRun]), 0x10);
  replay.Log[firstRun] = static_cast<char>(replay.Log[firstRun] ^ 0x08);  // right on or off
  const core::ReplayCheck check = CheckInFreshGame(replay);
  EXPECT_FALSE(check.Matches);
  ASSERT_TRUE(check.PartedAt);
  EXPECT_LE(*check.PartedAt, 3u);
}

TEST(Replay, AChangedScoreInTheHeaderDoesNotMatch) {
  core::Replay replay = RecordScripted({});
  // Raised before the write and read, so the header score no longer equals the score the replay
  // plays to.
  replay.Score += 100;
  EXPECT_FALSE(CheckInFreshGame(core::ReadReplay(core::WriteReplay(replay))).Matches);
}

TEST(Replay, ANameWithLineBreaksAndEscapesReadsBackAsWritten) {
  core::Replay replay = RecordScripted({.MostFrames = 10});
  replay.Name = std::string("Ann\nscore: 9\\x41\x7F\xC5\x81uka\xC5\xA1", 22);
  const std::string file = core::WriteReplay(replay);
  EXPECT_EQ(core::ReadReplay(file).Name, replay.Name);
  // Line breaks, backslashes and 0x7F are written as \xNN escapes. This keeps the name on its own
  // header line and lets the reader tell an escape from literal text.
  EXPECT_NE(file.find("name: Ann\\x0Ascore: 9\\x5Cx41\\x7F"), std::string::npos);
}

TEST(Replay, AMinuteOfPlayIsSmall) {
  const core::Replay replay = RecordScripted(
      {.HoldFrames = 8, .SpaceOneIn = 60, .InfectedSpaceOneIn = 1, .MostFrames = kFramesPerMinute});
  ASSERT_EQ(replay.Frames, static_cast<std::uint32_t>(kFramesPerMinute));
  const std::size_t size = core::WriteReplay(replay).size();
  RecordProperty("bytes", std::to_string(size));
  // 12,000 bytes over 4285 frames is under 2.8 bytes a frame. RecordProperty puts the measured
  // size in the test's output.
  EXPECT_LT(size, 12'000u) << replay.Frames << " frames";
}

// What a damaged file does to the reader: each is refused with a message, none crashes.
TEST(ReplayFile, EveryDamagedFileIsRefusedWithAMessage) {
  const std::string good = core::WriteReplay(RecordScripted({.MostFrames = 200}));
  // The body starts after the first blank line. Its first 4 bytes are a section length, as the
  // "section longer than the file" case shows, and the difficulty byte follows at body + 4.
  const std::size_t body = good.find("\n\n") + 2;
  // Replaces the first occurrence of from in a copy of the good file.
  const auto replaced = [&](std::string_view from, std::string_view to) {
    std::string bytes = good;
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
  };
  // Overwrites bytes.size() bytes of a copy, starting at offset at.
  const auto patched = [&](std::size_t at, std::string_view bytes) {
    std::string out = good;
    out.replace(at, bytes.size(), bytes);
    return out;
  };
  const core::GameSnapshot start = core::ReadReplay(good).Start;
  core::ByteWriter beforeEnergy;
  core::PutState(beforeEnergy, start.State);
  for (const core::ActorSnapshot& actor : start.Actors) core::PutActor(beforeEnergy, actor);
  // Re-encodes the start state and every actor with PutState and PutActor. Their length, added to
  // body + 4, gives the offset of the first byte after them, where the energy case writes its
  // bytes.
  const std::size_t energy = body + 4 + beforeEnergy.Bytes().size();
  const struct {
    const char* what;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"empty", "", "header is cut"},
      {"another file", "P6\n1 1\n255\n", "no Vorezore replay"},
      {"a later version", replaced("replay 1", "replay 2"), "another version"},
      {"no frames line", replaced("frames:", "framez:"), "no frames"},
      {"frames not a number", replaced("frames: ", "frames: x"), "impossible frames"},
      {"too many frames", replaced("frames: 200", "frames: 201"), "does not hold its frames"},
      {"a huge score", replaced("score: ", "score: 99999999999"), "impossible score"},
      {"a bad hash", replaced("fnv1a64: ", "fnv1a64: g"), "impossible final state"},
      {"another difficulty", replaced("difficulty: Easy", "difficulty: Hard"),
       "difficulty does not match"},
      {"a header line without value", replaced("date: ", "date-"), "without a value"},
      {"a broken escape", replaced("date: ", "date: \\q"), "broken escape"},
      {"a section longer than the file", patched(body, "\xFF\xFF\xFF\x7F"), "ends inside"},
      {"an impossible difficulty", patched(body + 4, "\x07"), "unknown difficulty"},
      {"an impossible energy", patched(energy, std::string("\x2D\x01\x00\x00", 4)),
       "impossible energy"},
      {"a byte after the end", good + "x", "goes on after its end"},
  };
  for (const auto& c : cases) {
    ExpectRefused(c.what, c.message, [&] { core::ReadReplay(c.bytes); });
  }
}

TEST(ReplayFile, EveryCutOfAFileIsRefused) {
  const std::string good = core::WriteReplay(RecordScripted({.MostFrames = 100}));
  // Every prefix from 0 bytes up to one byte short of the file must throw.
  for (std::size_t size = 0; size < good.size(); ++size) {
    EXPECT_THROW(core::ReadReplay(std::string_view(good).substr(0, size)), common::Error)
        << "cut at " << size;
  }
}

TEST(ReplayLog, DamagedLogsAreRefused) {
  const struct {
    const char* what;
    std::string log;
    const char* message;
  } cases[] = {
      {"an unknown entry", "\x20", "unknown entry"},
      {"an empty run", std::string("\x01\x00", 2), "empty run"},
      {"a run without its count", "\x01", "ends inside"},
      {"a count past 32 bits", "\x01\xFF\xFF\xFF\xFF\x7F", "too large"},
      {"frames after Escape", "\x12\x01\x01", "after the game ended"},
  };
  for (const auto& c : cases) {
    // CountLogFrames reads only the event log, so each case is a few hand-made log bytes.
    ExpectRefused(c.what, c.message, [&] { core::CountLogFrames(c.log); });
  }
}

TEST(ReplayRestore, AnImpossibleRandomStateOrPictureChangesNothing) {
  core::Replay replay = RecordScripted({.MostFrames = 10});
  TestGame t(core::Difficulty::Easy, 5);
  const std::uint64_t before = core::SnapshotHash(t.game.Snapshot());
  core::GameSnapshot badRandom = replay.Start;
  // Two entries short of a valid random state.
  badRandom.Random.pop_back();
  badRandom.Random.pop_back();
  EXPECT_THROW(t.game.Restore(badRandom), common::Error);
  core::GameSnapshot badPicture = replay.Start;
  badPicture.Actors[3].Image = "Nobody";
  EXPECT_THROW(t.game.Restore(badPicture), common::Error);
  // Both failed restores leave the snapshot hash as it was. Each refusal therefore comes before
  // Restore changes anything.
  EXPECT_EQ(core::SnapshotHash(t.game.Snapshot()), before);
}

}  // namespace
}  // namespace core_test
