#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/key_codes.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/edit.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "support_app.hpp"

namespace {

using platform::KeyEvent;
using platform_test::FormLog;
using platform_test::TestApp;
using Log = std::vector<std::string>;

// A menu-sized window with a button picture and its label on top, both sharing a handler,
// and a plain label without one over a second picture.
class Menu : public platform::Form {
 public:
  explicit Menu(platform::App& app) : Form(app, 688, 453) {
    Image1.OnClick = Label1.OnClick = [] { FormLog().push_back("new game"); };
    Image2.OnClick = [] { FormLog().push_back("image2"); };
    Image9.OnClick = [] { FormLog().push_back("background"); };
  }
  void FormKeyDown(int key) override { FormLog().push_back("menu key " + std::to_string(key)); }

  platform::Image Image9{*this, {0, 0, 688, 453}};
  platform::Image Image1{*this, {8, 136, 169, 81}};
  platform::Label Label1{*this, {24, 168, 129, 16}};
  platform::Image Image2{*this, {200, 360, 169, 81}};
  platform::Label Label8{*this, {216, 392, 129, 16}};  // no handler of its own
};

// A story-sized window with a close picture.
class Story : public platform::Form {
 public:
  explicit Story(platform::App& app) : Form(app, 368, 289) {
    Image1.OnClick = [] { FormLog().push_back("story close"); };
  }
  platform::Image Image1{*this, {128, 232, 89, 49}};
};

// A name entry: an edit box first in the tab order, then a button.
class NameEntry : public platform::Form {
 public:
  explicit NameEntry(platform::App& app) : Form(app, 334, 179) {
    Button1.OnClick = [this] { FormLog().push_back("ok " + Edit1.Text()); };
  }
  void FormKeyDown(int key) override {
    if (key == platform::kVkEscape) Close();
  }
  platform::Label Label1{*this, {32, 32, 273, 19}};
  platform::Edit Edit1{*this, {104, 80, 121, 21}};
  platform::Button Button1{*this, {128, 136, 75, 25}};
};

class Routing : public ::testing::Test {
 protected:
  Routing() {
    FormLog().clear();
    test.app.CreateForm(menu);
    test.app.CreateForm(story);
    test.app.CreateForm(name);
    test.app.SetClipboardReader([this] { return clipboard; });
    menu->Show();
  }

  void Key(int key, bool shift = false, bool ctrl = false) {
    test.app.KeyDown(KeyEvent{.Key = key, .Ctrl = ctrl, .Shift = shift});
  }

  TestApp test;
  Menu* menu = nullptr;
  Story* story = nullptr;
  NameEntry* name = nullptr;
  std::string clipboard;
};

TEST_F(Routing, AClickGoesToTheTopmostControlUnderThePointerThatHasAHandler) {
  test.app.Click(30, 170);   // the label over the New Game picture
  test.app.Click(10, 140);   // the picture beside the label
  test.app.Click(220, 395);  // a label without a handler: the picture under it
  test.app.Click(600, 20);   // only the background
  EXPECT_EQ(FormLog(), (Log{"new game", "new game", "image2", "background"}));
}

TEST_F(Routing, HiddenControlsTakeNoClicksAndAPictureLessImageStillDoes) {
  menu->Image1.Hide();
  menu->Label1.Hide();
  test.app.Click(30, 170);
  EXPECT_TRUE(menu->Image9.Picture().Empty());
  EXPECT_EQ(FormLog(), (Log{"background"}));
}

TEST_F(Routing, AClickGoesToTheTopmostWindowUnderThePointer) {
  story->Show();  // centred over the menu at (160, 82)
  test.app.Click(160 + 130, 82 + 240);
  test.app.Click(10, 10);  // outside the story: the menu beneath
  EXPECT_EQ(FormLog(), (Log{"story close", "background"}));
}

TEST_F(Routing, AReleaseOutsideThePressedControlIsNoClick) {
  test.app.MouseDown(30, 170);
  test.app.MouseUp(400, 10);
  EXPECT_TRUE(FormLog().empty());
}

TEST_F(Routing, KeysGoToTheTopmostVisibleWindow) {
  Key(platform::kVkEscape);
  story->Show();
  Key(platform::kVkEscape);  // the story has no key handler: nothing happens
  story->Hide();
  Key(platform::kVkSpace);
  EXPECT_EQ(FormLog(), (Log{"menu key 27", "menu key 32"}));
}

TEST_F(Routing, TheFirstControlInTheTabOrderHasTheFocusAndTabMovesIt) {
  name->Show();
  EXPECT_TRUE(name->Edit1.Focused());
  Key(platform::kVkTab);
  EXPECT_TRUE(name->Button1.Focused());
  Key(platform::kVkTab);
  EXPECT_TRUE(name->Edit1.Focused());
  Key(platform::kVkTab, /*shift=*/true);
  EXPECT_TRUE(name->Button1.Focused());
}

TEST_F(Routing, TheWindowKeepsItsFocusedControlAndAClickedButtonTakesTheFocus) {
  name->Show();
  test.app.Click(name->Button1.Left() + 5 + test.app.FormOrigin(*name).x,
                 name->Button1.Top() + 5 + test.app.FormOrigin(*name).y);
  EXPECT_TRUE(name->Button1.Focused());
  name->Close();
  name->Show();
  EXPECT_TRUE(name->Button1.Focused());
  Key(platform::kVkReturn);  // an immediate Enter presses OK again
  EXPECT_EQ(FormLog(), (Log{"ok ", "ok "}));
}

TEST_F(Routing, EnterOrSpaceClickTheFocusedButtonButEnterInTheFieldDoesNothing) {
  name->Show();
  Key(platform::kVkReturn);
  EXPECT_TRUE(FormLog().empty());
  Key(platform::kVkTab);
  Key(platform::kVkReturn);
  Key(platform::kVkSpace);
  EXPECT_EQ(FormLog(), (Log{"ok ", "ok "}));
}

TEST_F(Routing, TypedTextGoesIntoTheFocusedFieldAndIsKept) {
  name->Show();
  test.app.TextInput("Zo\xC3\xAB");
  test.app.TextInput("!");
  Key(platform::kVkBack);
  Key(platform::kVkBack);  // removes the whole two-byte letter
  test.app.TextInput("e");
  Key(platform::kVkEscape);
  name->Show();
  EXPECT_EQ(name->Edit1.Text(), "Zoe");
}

TEST_F(Routing, CaretKeysMoveWithinTheTextAndDeleteRemovesAfterIt) {
  name->Show();
  name->Edit1.SetText("abc");
  Key(platform::kVkHome);
  Key(platform::kVkDelete);
  Key(platform::kVkRight);
  test.app.TextInput("X");
  Key(platform::kVkEnd);
  test.app.TextInput("!");
  EXPECT_EQ(name->Edit1.Text(), "bXc!");
}

TEST_F(Routing, CtrlVPastesTheClipboardsFirstLineWholeBelowAnyLimit) {
  name->Show();
  clipboard = std::string(300, 'n') + "\r\nsecond line";
  Key('V', false, /*ctrl=*/true);
  EXPECT_EQ(name->Edit1.Text(), std::string(300, 'n'));
  clipboard = "bad \xFF byte";
  Key('V', false, true);
  EXPECT_EQ(name->Edit1.Text(), std::string(300, 'n') + "bad \xEF\xBF\xBD byte");
}

TEST_F(Routing, TheTextOfAKeyGoesToTheWindowThatHadTheKeyNotOneItBroughtUp) {
  // The key that opens the name entry types its letter on the menu, not into the field.
  Key('N');
  name->Show();
  test.app.TextInput("n");
  EXPECT_EQ(name->Edit1.Text(), "");
  Key('A');
  test.app.TextInput("a");
  EXPECT_EQ(name->Edit1.Text(), "a");
}

TEST_F(Routing, AKeyHandlerThatClosesItsWindowUsesTheKeyUp) {
  name->Show();
  Key(platform::kVkTab);
  Key(platform::kVkEscape);
  EXPECT_FALSE(name->Visible());
  name->Show();
  Key(platform::kVkSpace);  // the button still has the focus, and Escape did not click it
  EXPECT_EQ(FormLog(), (Log{"ok "}));
}

}  // namespace
