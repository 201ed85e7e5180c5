/*
 * Runs the real EventLoop on SDL's screenless video driver: one test lets Run go until the main
 * window closes itself from a timer, the others hand built SDL events to Handle and check how they
 * become key presses, close requests and the app's active state. Forms record their handlers in
 * the shared FormLog, which the fixture clears first.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <vector>

#include "platform/input/message_timer.hpp"
#include "platform/loop/event_loop.hpp"
#include "platform/ui/form.hpp"
#include "platform/ui/key_codes.hpp"
#include "support_app.hpp"

namespace {

using platform_test::FormLog;

// The real message loop on SDL's video driver without a screen.
class EventLoopTest : public platform_test::DummyVideoTest {
 protected:
  EventLoopTest() { FormLog().clear(); }
};

// A main window whose message timer closes it on the third tick.
class Closing : public platform::Form {
 public:
  explicit Closing(platform::App& app) : Form(app, 100, 100) {
    Timer1.SetInterval(5);
    // Counts ticks; closing the main window on the third is what ends Run, so the test expects
    // exactly three.
    Timer1.OnTimer = [this] {
      if (++ticks == 3) Close();
    };
  }
  void FormShow() override { FormLog().push_back("show"); }
  void FormClose() override { FormLog().push_back("close"); }
  platform::MessageTimer Timer1{*this};
  int ticks = 0;
};

TEST_F(EventLoopTest, ShowsTheMainWindowWakesForTimersAndEndsWhenTheMainWindowCloses) {
  platform::App app;
  Closing* main = nullptr;
  app.CreateForm(main);
  int presents = 0;
  // A presenter that only counts calls, so the test needs no real output.
  app.SetPresenter([&](SDL_Surface*, bool, const std::vector<SDL_Rect>*) { ++presents; });
  platform::EventLoop(app).Run();
  EXPECT_EQ(main->ticks, 3);
  EXPECT_EQ(FormLog(), (std::vector<std::string>{"show", "close"}));
  EXPECT_EQ(presents, 1);  // nothing changed after the first frame
}

TEST_F(EventLoopTest, TranslatesKeysTextAndFocus) {
  platform::App app;
  platform_test::WideForm* main = platform_test::MakeWindow(app);
  main->name = "main";
  main->Show();
  FormLog().clear();

  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = SDLK_ESCAPE;
  // The repeat flag shows that an auto-repeated key-down is not filtered out.
  event.key.repeat = 1;  // auto-repeats count like any key-down
  platform::EventLoop loop(app);
  loop.Handle(event);
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  loop.Handle(event);
  EXPECT_TRUE(app.Active());
  event.type = SDL_QUIT;
  loop.Handle(event);
  EXPECT_TRUE(app.Terminated());
  // Escape reaches the window as key code 27; SDL_QUIT then closes the main window, which runs its
  // close handler and ends the loop.
  EXPECT_EQ(FormLog(), (std::vector<std::string>{"main.Key27", "main.Close"}));
}

// Iconified, the window pauses the game as losing the focus does; the game runs again
// once the window is both restored and focused, in whichever order those come.
TEST_F(EventLoopTest, AnIconifiedWindowIsInactiveUntilRestoredAndFocused) {
  constexpr Uint8 kGained = SDL_WINDOWEVENT_FOCUS_GAINED, kLost = SDL_WINDOWEVENT_FOCUS_LOST,
                  kIconified = SDL_WINDOWEVENT_MINIMIZED, kRestored = SDL_WINDOWEVENT_RESTORED;
  struct Case {
    std::vector<Uint8> events;
    bool active;
  };
  // Active needs both the focus and a restored window: with {kIconified, kGained} the focus alone
  // is not enough, and in the third case the focus was lost before the restore.
  const Case cases[] = {
      {{kGained, kIconified}, false},
      {{kGained, kIconified, kRestored}, true},
      {{kGained, kIconified, kLost, kRestored}, false},
      {{kGained, kIconified, kLost, kRestored, kGained}, true},
      {{kIconified, kGained}, false},
      {{kIconified, kGained, kRestored}, true},
  };
  for (const Case& sequence : cases) {
    platform::App app;
    platform::EventLoop loop(app);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    for (const Uint8 happened : sequence.events) {
      event.window.event = happened;
      loop.Handle(event);
    }
    EXPECT_EQ(app.Active(), sequence.active) << "after " << sequence.events.size() << " events";
  }
}

TEST_F(EventLoopTest, TheWindowsCloseRequestClosesTheTopmostWindowAndOnTheMainOneEndsTheLoop) {
  platform::App app;
  platform_test::WideForm* main = platform_test::MakeWindow(app);
  platform_test::SmallForm* story = platform_test::MakeWindow<platform_test::SmallForm>(app);
  main->name = "main";
  story->name = "story";
  main->Show();
  story->Show();
  FormLog().clear();

  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_CLOSE;
  platform::EventLoop loop(app);
  // The first close request closes only the topmost window, story, and leaves main visible; the
  // second finds main on top and ends the loop.
  loop.Handle(event);
  EXPECT_FALSE(story->Visible());
  EXPECT_TRUE(main->Visible());
  EXPECT_FALSE(app.Terminated());
  loop.Handle(event);
  EXPECT_TRUE(app.Terminated());
  EXPECT_EQ(FormLog(), (std::vector<std::string>{"story.Close", "main.Close"}));
}

}  // namespace
