#pragma once

#include <string_view>

#include "platform/text/fonts.hpp"
#include "platform/ui/form.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/label.hpp"

namespace platform {

// The face a message box writes in, the desktop's dialog font.
Font MessageFont();

// What a message box shows, on the desktop's dialog face: the text, broken into lines so
// that the box is no wider than it may be, above an OK button that has the focus. The box
// is as large as its text needs. OK (a click, Enter or Space) and Escape close it.
class MessageForm : public Form {
 public:
  MessageForm(App& app, std::string_view text, int widest);

  bool Done() const { return done_; }
  void FormKeyDown(int key) override;
  void FormClose() override { done_ = true; }

  Label Label1;
  Button Button1;

 private:
  bool done_ = false;
};

}  // namespace platform
