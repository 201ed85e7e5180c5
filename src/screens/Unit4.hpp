#pragma once

#include "platform/form.hpp"

namespace screens {

// The story.
class TForm4 : public platform::Form {
 public:
  explicit TForm4(platform::App& app);
};

extern TForm4* Form4;

}  // namespace screens
