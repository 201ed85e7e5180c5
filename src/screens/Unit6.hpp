#pragma once

#include <cstdint>

#include "platform/ui/form.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/edit.hpp"
#include "platform/widgets/label.hpp"

namespace screens {

// The name entry for a new top-ten score. The field keeps the name typed last, and the
// window keeps its focused control, from one opening to the next.
class TForm6 : public platform::Form {
 public:
  explicit TForm6(platform::App& app);

  void FormClose() override;
  // A player with only a pad cannot type: its A presses OK wherever the focus is, storing
  // the name the field offers.
  void GamepadButton(std::uint8_t button) override;

  void Button1Click();  // OK

  // In tab order: the field first, so it has the focus the first time the window opens.
  // Kept on purpose: the field keeps the name typed last and the window its focused
  // control, so a later opening offers the old name with OK focused: Enter stores it again.
  platform::Label Label1;
  platform::Edit Edit1;
  platform::Button Button1;
};

extern TForm6* Form6;

}  // namespace screens
