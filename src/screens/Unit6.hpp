#pragma once

#include "platform/form.hpp"

namespace screens {

// The name entry for a new top-ten score.
class TForm6 : public platform::Form {
 public:
  explicit TForm6(platform::App& app);
};

extern TForm6* Form6;

}  // namespace screens
