#pragma once

#include "platform/ui/form.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"

namespace screens {

// The game-over window, drawn translucent over the frozen field: it shows the score, ranks
// it as it opens, and waits for Escape.
class TForm2 : public platform::Form {
 public:
  explicit TForm2(platform::App& app);

  void FormShow() override;
  void FormKeyDown(int key) override;
  void FormClose() override;

  platform::Label Label1;
  platform::Image Image1;
};

extern TForm2* Form2;

}  // namespace screens
