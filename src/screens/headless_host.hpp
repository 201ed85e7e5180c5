#pragma once

#include "assets/game_files.hpp"
#include "core/host.hpp"
#include "core/rules.hpp"

namespace screens {

// The play window without its window, for a game played where nobody watches: nothing is
// drawn, the field has the game's size.
class HeadlessHost final : public core::Host {
 public:
  core::DrawTarget* Target() override { return nullptr; }
  int Energy() const override { return energy_; }
  void SetEnergy(int energy) override { energy_ = energy; }
  int FrameRate() const override { return 0; }
  int FieldWidth() const override { return assets::kFieldWidth; }
  int FieldHeight() const override { return assets::kFieldHeight; }

 private:
  int energy_ = core::kFullEnergy;
};

}  // namespace screens
