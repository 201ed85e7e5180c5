/*
 * Exercises the window manager with fake windows: CreateForm hands each window its pointer and
 * makes the first one the main window, Show and Hide run handlers and reorder the stack, Close
 * ends the loop only for the main window, and the OS window is sized to the largest visible
 * window. Handlers append to the shared FormLog, so each test clears it after setup and compares
 * the entries in order.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "common/error.hpp"
#include "platform/ui/form.hpp"
#include "support_app.hpp"

namespace {

using platform_test::FormLog;
using platform_test::SmallForm;
using platform_test::TestApp;
using platform_test::WideForm;
using Log = std::vector<std::string>;

// Three windows like the game's menu, story and play window.
class Windows : public ::testing::Test {
 protected:
  // The log is cleared before and after creation so that only what each test does afterwards is
  // compared; the pointers are filled in by CreateForm, so the names can only be set after it.
  Windows() {
    FormLog().clear();
    test.app.CreateForm(menu);
    test.app.CreateForm(story);
    test.app.CreateForm(play);
    menu->name = "menu";
    story->name = "story";
    play->name = "play";
    FormLog().clear();
  }

  TestApp test;
  WideForm* menu = nullptr;
  SmallForm* story = nullptr;
  WideForm* play = nullptr;
};

class NamedOnCreate : public platform::Form {
 public:
  explicit NamedOnCreate(platform::App& app) : Form(app, 10, 10) {}
  // Logs whether CreateForm had already stored the new window into the pointer it was given by the
  // time the create handler runs.
  void FormCreate() override { FormLog().push_back(self == this ? "reference set" : "unset"); }
  static inline NamedOnCreate* self = nullptr;
};

class FailingShow : public platform::Form {
 public:
  explicit FailingShow(platform::App& app) : Form(app, 10, 10) {}
  void FormShow() override {
    FormLog().push_back("before");
    // Thrown from the show handler; the test below expects the app to catch it, report it, and
    // still make the window visible.
    throw common::Error("Stored score is not a number");
  }
};

TEST(CreateForm, SetsTheReferenceBeforeTheCreateHandlerAndTheFirstIsTheMainWindow) {
  TestApp test;
  FormLog().clear();
  test.app.CreateForm(NamedOnCreate::self);
  WideForm* second = nullptr;
  test.app.CreateForm(second);
  // Only the first window's handler logs "reference set"; the second entry comes from the
  // WideForm's own create handler.
  EXPECT_EQ(FormLog(), (Log{"reference set", "form.Create"}));
  EXPECT_EQ(&test.app.MainForm(), NamedOnCreate::self);
  EXPECT_FALSE(NamedOnCreate::self->Visible());
  EXPECT_FALSE(second->Visible());
}

TEST_F(Windows, ShowRunsTheShowHandlerOnlyWhenTheWindowWasHidden) {
  menu->Show();
  menu->Show();
  menu->Hide();
  menu->Show();
  // The second Show finds the window already visible, so only the first Show and the one after
  // Hide log.
  EXPECT_EQ(FormLog(), (Log{"menu.Show", "menu.Show"}));
  EXPECT_TRUE(menu->Visible());
}

TEST_F(Windows, ShowBringsTheWindowToTheFrontEvenWhenVisible) {
  menu->Show();
  story->Show();
  EXPECT_EQ(test.app.TopmostVisible(), story);
  menu->Show();
  EXPECT_EQ(test.app.TopmostVisible(), menu);
  EXPECT_EQ(test.app.ZOrder().back(), menu);
}

TEST_F(Windows, ClosingAnyOtherWindowRunsItsCloseHandlerAndOnlyHidesIt) {
  menu->Show();
  story->Show();
  story->Close();
  EXPECT_EQ(FormLog(), (Log{"menu.Show", "story.Show", "story.Close"}));
  EXPECT_FALSE(story->Visible());
  EXPECT_FALSE(test.app.Terminated());
  EXPECT_EQ(test.app.TopmostVisible(), menu);
}

TEST_F(Windows, ClosingAHiddenWindowStillRunsItsCloseHandler) {
  story->Close();
  EXPECT_EQ(FormLog(), (Log{"story.Close"}));
  EXPECT_FALSE(test.app.Terminated());
}

TEST_F(Windows, ClosingTheMainWindowEndsTheLoop) {
  menu->Show();
  menu->Close();
  EXPECT_EQ(FormLog(), (Log{"menu.Show", "menu.Close"}));
  EXPECT_TRUE(test.app.Terminated());
}

// The main window ends the loop even while hidden and another window is the one showing.
TEST_F(Windows, ClosingTheMainWindowWhileHiddenEndsTheLoopToo) {
  play->Show();
  menu->Close();
  EXPECT_TRUE(test.app.Terminated());
}

TEST_F(Windows, TheOsWindowIsAsLargeAsTheLargestVisibleWindowWithEachCentred) {
  story->Show();
  EXPECT_EQ(test.app.WindowSize().x, 368);
  EXPECT_EQ(test.app.WindowSize().y, 289);
  EXPECT_EQ(test.app.FormOrigin(*story).x, 0);
  menu->Show();
  EXPECT_EQ(test.app.WindowSize().x, 688);
  EXPECT_EQ(test.app.WindowSize().y, 453);
  // With menu at 688 by 453 and story at 368 by 289, story sits at ((688 - 368) / 2, (453 - 289) /
  // 2) = (160, 82).
  EXPECT_EQ(test.app.FormOrigin(*story).x, 160);
  EXPECT_EQ(test.app.FormOrigin(*story).y, 82);
  EXPECT_EQ(test.app.FormOrigin(*menu).x, 0);
}

TEST_F(Windows, WithNothingShownTheOsWindowKeepsItsLastSize) {
  menu->Show();
  test.app.Compose();
  menu->Hide();
  // Compose took the size while menu was shown; with nothing visible the window keeps 688 by 453
  // instead of collapsing.
  EXPECT_EQ(test.app.WindowSize().x, 688);
  EXPECT_EQ(test.app.WindowSize().y, 453);
}

TEST_F(Windows, OnlyAVisibleChangeAsksForAPresent) {
  story->Show();
  test.app.Compose();
  EXPECT_FALSE(test.app.NeedsPresent());
  play->SetColor(platform::kBlack);  // hidden: nothing to redraw
  EXPECT_FALSE(test.app.NeedsPresent());
  story->SetColor(platform::kBlack);
  EXPECT_TRUE(test.app.NeedsPresent());
}

TEST(ShowHandler, AnErrorIsShownAndTheWindowStillOpens) {
  TestApp test;
  FormLog().clear();
  FailingShow* form = nullptr;
  test.app.CreateForm(form);
  form->Show();
  EXPECT_TRUE(form->Visible());
  EXPECT_EQ(FormLog(), (Log{"before"}));
  // The reported text ends with a full stop that the thrown message lacks, and only the handler's
  // own log entry appears.
  EXPECT_EQ(test.messages, (Log{"Stored score is not a number."}));
}

}  // namespace
