#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "assets/image_set.hpp"
#include "core/game.hpp"
#include "core/host.hpp"
#include "core/random_source.hpp"
#include "core/replay.hpp"
#include "core/replay_recorder.hpp"
#include "platform/input/frame_timer.hpp"
#include "platform/input/input_reader.hpp"
#include "platform/input/message_timer.hpp"
#include "platform/ui/form.hpp"
#include "platform/widgets/draw_surface.hpp"
#include "platform/widgets/progress_bar.hpp"
#include "screens/replay_watch.hpp"

namespace screens {

// The play window: the field, the energy bar, and the parts that feed the game core. The
// window itself is the host the core plays in.
class TForm1 : public platform::Form, private core::Host, private core::DrawTarget {
 public:
  explicit TForm1(platform::App& app);

  void FormCreate() override;
  void FormShow() override;
  void FormClose() override;
  void FormKeyDown(int key) override;

  void DXDraw1Initialize();
  void DXDraw1Finalize();
  void DXTimer1Timer(int lagCount);
  void Timer1Timer();

  // The game of this program run: its state lives as long as the program.
  core::Game& Game() { return game_; }
  // Every game played here is recorded; this holds the last one played to its end.
  const core::ReplayRecorder& Recorder() const { return recorder_; }

  // Whether a game can be played: false when a picture failed to load at creation.
  bool CanStartGame() const { return game_.HasActors(); }
  // Throws the player's message when no game can be played, naming the picture that
  // failed; the menu calls it before it gives way to this window.
  void CheckCanStartGame() const;

  // The next time the window shows it plays `replay` at the game's pace in place of a game,
  // marked as a replay with its player's name, until its last frame or Escape closes the
  // window; then the game is as it was before. Throws common::Error, changing nothing,
  // when the game cannot take the replay.
  void Watch(core::Replay replay);
  // The replay being watched, null while none is.
  const ReplayWatch* Watched() const { return watch_.get(); }

  platform::DrawSurface DXDraw1;
  platform::ProgressBar ProgressBar1;
  assets::ImageSet DXImageList1;
  platform::FrameTimer DXTimer1;
  platform::InputReader DXInput1;
  platform::MessageTimer Timer1;

 private:
  // Refreshes the input reader, then reads its four direction states.
  core::Directions ReadDirections();
  // Enabled: ticking every frame period; disabled: stopped with its period set to 0.
  void SetFrameTimer(bool enabled);

  // core::Host
  core::DrawTarget* Target() override;
  int Energy() const override;
  void SetEnergy(int energy) override;
  int FrameRate() const override;
  int FieldWidth() const override;
  int FieldHeight() const override;

  // core::DrawTarget
  SDL_Surface* Surface() override;
  void TextOut(int x, int y, std::string_view text, int points) override;
  void Present() override;

  void LoadGamePictures();
  void DrawReplayMark();

  core::SeededRandom random_;  // seeded once, when the window is created
  core::ReplayRecorder recorder_;
  core::Game game_;
  std::string unloadedPicture_;  // the full path of the picture that failed, if one did
  std::unique_ptr<ReplayWatch> watch_;
};

extern TForm1* Form1;

// The seed of the play window's chance, for a test that replays a game; without one it is
// seeded from the clock.
extern std::optional<std::uint32_t> PlaySeed;

}  // namespace screens
