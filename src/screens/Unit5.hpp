#pragma once

#include "platform/form.hpp"

namespace screens {

// The high-score view.
class TForm5 : public platform::Form {
 public:
  explicit TForm5(platform::App& app);
};

extern TForm5* Form5;

}  // namespace screens
