#pragma once

#include "platform/form.hpp"

namespace screens {

// The game-over window, drawn translucent over the frozen field.
class TForm2 : public platform::Form {
 public:
  explicit TForm2(platform::App& app);
};

extern TForm2* Form2;

}  // namespace screens
