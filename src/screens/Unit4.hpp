#pragma once

#include "platform/ui/form.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/key_navigation.hpp"
#include "platform/widgets/label.hpp"

namespace screens {

// Set while the story window has the menu's main items hidden; cleared when it gives them
// back. False again whenever the story window is created.
extern bool StoryShown;

// The story, opened over the middle of the menu.
class TForm4 : public platform::Form {
 public:
  explicit TForm4(platform::App& app);

  void FormCreate() override;
  void FormShow() override;
  void FormClose() override;

  void Image1Click();  // Close

  // Label4 goes over the end of Label3's last line, and the caption over its picture.
  platform::Label Label1;
  platform::Label Label2;
  platform::Label Label3;
  platform::Label Label4;
  platform::Label Label5;
  platform::Label Label6;
  platform::Image Image1;
  platform::Label Label7;
  // Escape, or Enter on Close.
  platform::KeyNavigation Navigation;
};

extern TForm4* Form4;

}  // namespace screens
