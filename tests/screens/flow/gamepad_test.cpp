// A game controller in the real message loop: SDL's virtual joystick, which SDL maps like a
// common pad, on SDL's video driver without a screen.
#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <string>

#include "core/game.hpp"
#include "core/ghost.hpp"
#include "core/pacman.hpp"
#include "platform/input/gamepads.hpp"
#include "platform/loop/event_loop.hpp"
#include "scores/high_score_table.hpp"
#include "screens/DXDrUnit2.hpp"
#include "screens/Unit5.hpp"
#include "screens/Unit6.hpp"
#include "screens/gover.hpp"
#include "screens/start.hpp"
#include "screens/support/program_fixture.hpp"

namespace screens_test {
namespace {

using screens::Form1;
using screens::Form2;
using screens::Form3;
using screens::Form5;
using screens::Form6;

// Long enough for the play timer to run a frame; the tests that expect a move or a contact after
// Wait(kFrameMs) rely on it.
constexpr int kFrameMs = 14;
// The two ends of SDL's signed 16-bit axis range. On a Y axis the negative end is up and the
// positive end is down.
constexpr Sint16 kFullLeft = -32768;
constexpr Sint16 kFullRight = 32767;

// Plugged in and out as a player would; its buttons and axes are numbered as SDL's
// controller buttons and axes, which is how SDL maps a virtual game controller.
class VirtualPad {
 public:
  ~VirtualPad() { Unplug(); }

  void PlugIn() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Virtual pad";
    // Returns the new device index, or -1 on failure. An ASSERT inside a helper returns only from
    // the helper, but the test is still marked as failed.
    index_ = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index_, 0) << SDL_GetError();
    joystick_ = SDL_JoystickOpen(index_);
    ASSERT_NE(joystick_, nullptr) << SDL_GetError();
  }

  // Read before Unplug, since the id is needed afterwards to check that the program let the
  // controller go.
  SDL_JoystickID Instance() const { return SDL_JoystickInstanceID(joystick_); }

  // Closes before detaching. Clearing joystick_ makes a later call, such as the one in the
  // destructor, do nothing.
  void Unplug() {
    if (!joystick_) return;
    SDL_JoystickClose(joystick_);
    SDL_JoystickDetachVirtual(index_);
    joystick_ = nullptr;
  }

  // Works only after PlugIn; the change is seen when the program next polls or handles SDL's
  // events.
  void Hold(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
  }
  void Tilt(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_JoystickSetVirtualAxis(joystick_, axis, value);
  }

 private:
  int index_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

// A pad whose d-pad is a hat, as many pads' is, known to SDL through a mapping of its own.
class HatPad {
 public:
  // Given to SDL through the descriptor; the test code never reads these back.
  static constexpr Uint16 kVendor = 0x1234;
  static constexpr Uint16 kProduct = 0x5678;

  ~HatPad() {
    if (joystick_) SDL_JoystickClose(joystick_);
    if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
  }

  void PlugIn() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.naxes = 2;
    desc.nbuttons = 3;
    desc.nhats = 1;
    desc.name = "Hat pad";
    // A maker and a product, as a real pad has: without them SDL did not take the mapping.
    desc.vendor_id = kVendor;
    desc.product_id = kProduct;
    // Its identity is known only once it is plugged in: plugged in again with its mapping.
    index_ = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index_, 0) << SDL_GetError();
    // SDL writes a GUID as 32 hex digits plus a terminator, hence 33 bytes.
    char guid[33];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index_), guid, sizeof guid);
    // The first attach only served to learn the GUID. The same descriptor is attached again after
    // the mapping is added, so that it matches that mapping. In the mapping, h0.1, h0.2, h0.4 and
    // h0.8 are SDL's hat masks for up, right, down and left.
    SDL_JoystickDetachVirtual(index_);
    const std::string mapping = std::string(guid) +
                                ",Hat pad,a:b0,b:b1,start:b2,leftx:a0,lefty:a1,"
                                "dpup:h0.1,dpright:h0.2,dpdown:h0.4,dpleft:h0.8,";
    ASSERT_GE(SDL_GameControllerAddMapping(mapping.c_str()), 0) << SDL_GetError();
    // Replaces the index of the device detached above.
    index_ = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index_, 0) << SDL_GetError();
    joystick_ = SDL_JoystickOpen(index_);
    ASSERT_NE(joystick_, nullptr) << SDL_GetError();
  }

  // Takes an SDL_HAT_* mask for hat 0; SDL_HAT_CENTERED lets it go.
  void Push(Uint8 hat) { SDL_JoystickSetVirtualHat(joystick_, 0, hat); }
  void Hold(int button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
  }

 private:
  int index_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

class GamepadTest : public ProgramTest {
 protected:
  // The dummy video driver lets SDL start without a screen. SDL is started once per suite and quit
  // after the last test.
  static void SetUpTestSuite() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    platform::StartGamepads();
    platform::QuietenGamepadMotion();
  }
  static void TearDownTestSuite() { SDL_Quit(); }

  // Drops events left in SDL's queue by an earlier test, such as the removal of the pad it
  // detached, so this test's loop never handles them.
  GamepadTest() { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

  // Lets time pass with the program's timers running, then hands the loop what SDL has
  // reported meanwhile.
  void Wait(std::uint64_t milliseconds) {
    // Wait(0) moves no time on and only hands over the events already queued.
    Program::Run(milliseconds);
    SDL_Event event;
    while (SDL_PollEvent(&event)) loop.Handle(event);
  }

  // As the loop hears of it at once.
  void PlugIn() {
    pad.PlugIn();
    Wait(0);
  }

  // The button is held for a poll interval so that a poll sees it down, then released for another
  // so that the release is seen. Without the second wait, two taps in a row could be read as one
  // hold.
  void Tap(SDL_GameControllerButton button) {
    pad.Hold(button, true);
    Wait(platform::kGamepadPollMs);
    pad.Hold(button, false);
    Wait(platform::kGamepadPollMs);
  }

  void PlayEasy() {
    Click(Form3->Label1);  // New Game
    Click(Form3->Label4);  // Easy
    ASSERT_TRUE(Form1->Visible());
  }

  // Putting the player on the ghost and running one frame lets the game register the contact.
  void Infect() {
    core::TPacman& player = *Form1->Game().Player();
    player.X = Form1->Game().Ghost()->X;
    player.Y = Form1->Game().Ghost()->Y;
    Wait(kFrameMs);
    ASSERT_TRUE(State().Infected);
  }

  core::GameState& State() { return Form1->Game().State(); }

  // Declared before pad, so pad is destroyed first, and its removal is queued in SDL rather than
  // handed to a loop that is being torn down.
  platform::EventLoop loop{app};
  VirtualPad pad;
};

TEST_F(GamepadTest, ItsSouthButtonCuresOnTheFifthPressWhileInfected) {
  PlugIn();
  PlayEasy();
  Infect();
  // Resetting the count makes the fifth A press the one that cures, whatever was pressed before.
  State().SpacePresses = 0;

  // B, X and Y must not count as presses, or the cure below would come early.
  for (SDL_GameControllerButton other :
       {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y}) {
    Tap(other);
  }
  for (int press = 1; press <= 4; ++press) {
    Tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(State().Infected) << "after press " << press;
  }
  Tap(SDL_CONTROLLER_BUTTON_A);
  EXPECT_FALSE(State().Infected);
  EXPECT_TRUE(Form1->Visible());
}

// Start leaves play for the menu just as Escape does. On the game over, A changes nothing and
// Start closes it.
TEST_F(GamepadTest, ItsStartButtonActsAsEscapeInPlayAndOnTheGameOver) {
  PlugIn();
  PlayEasy();
  Tap(SDL_CONTROLLER_BUTTON_START);
  EXPECT_FALSE(Form1->Visible());
  EXPECT_TRUE(Form3->Visible());

  // No frame runs under the game over: only the loop asks the pad for its news there.
  PlayGameEndingWith(0);
  ASSERT_TRUE(Form2->Visible());
  Tap(SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(Form2->Visible());
  Tap(SDL_CONTROLLER_BUTTON_START);
  EXPECT_FALSE(Form2->Visible());
  EXPECT_TRUE(Form3->Visible()) << "0 makes no place against the default table";
}

// value is used only for a stick; a d-pad case presses or releases its button. dx and dy are the
// expected signs of the change in X and Y.
struct SteerCase {
  const char* rule;
  bool stick;   // an axis, or else a d-pad button
  int control;  // SDL_GameControllerAxis or SDL_GameControllerButton
  Sint16 value;
  int dx, dy;  // the signs of the player's move
};

// Yields -1, 0 or 1. For example, Sign(-2.5) is 0 - 1 = -1.
int Sign(double value) {
  return (value > 0) - (value < 0);
}

// Half of 32768 is 16384, so -16000 leaves the player where it is and 17000 moves it. Both sticks
// and the d-pad each get every direction.
TEST_F(GamepadTest, BothSticksAndTheDpadSteerBeyondHalfTheirTravel) {
  const SteerCase cases[] = {
      {"left stick left", true, SDL_CONTROLLER_AXIS_LEFTX, kFullLeft, -1, 0},
      {"left stick down", true, SDL_CONTROLLER_AXIS_LEFTY, kFullRight, 0, 1},
      {"right stick right", true, SDL_CONTROLLER_AXIS_RIGHTX, kFullRight, 1, 0},
      {"right stick up", true, SDL_CONTROLLER_AXIS_RIGHTY, kFullLeft, 0, -1},
      {"left stick within half its travel", true, SDL_CONTROLLER_AXIS_LEFTX, -16000, 0, 0},
      {"right stick just beyond half", true, SDL_CONTROLLER_AXIS_RIGHTY, 17000, 0, 1},
      {"d-pad left", false, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1, -1, 0},
      {"d-pad right", false, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1, 1, 0},
      {"d-pad up", false, SDL_CONTROLLER_BUTTON_DPAD_UP, 1, 0, -1},
      {"d-pad down", false, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1, 0, 1},
  };
  PlugIn();
  PlayEasy();
  core::TPacman& player = *Form1->Game().Player();
  for (const SteerCase& c : cases) {
    const auto set = [&](bool on) {
      if (c.stick) {
        pad.Tilt(static_cast<SDL_GameControllerAxis>(c.control), on ? c.value : 0);
      } else {
        pad.Hold(static_cast<SDL_GameControllerButton>(c.control), on);
      }
    };
    // Each case starts from the same point, and set(false) below returns the control to rest, so
    // no case carries a tilt or press into the next.
    player.X = 344;
    player.Y = 226;
    set(true);
    Wait(kFrameMs);
    EXPECT_EQ(Sign(player.X - 344), c.dx) << c.rule;
    EXPECT_EQ(Sign(player.Y - 226), c.dy) << c.rule;
    set(false);
  }
}

// The pad is plugged in only once play has begun, so it must be taken up by the running loop. Each
// A tap adds exactly one to SpacePresses.
TEST_F(GamepadTest, APadPluggedInOutAndInAgainWhileTheGameRunsKeepsWorking) {
  PlayEasy();
  const int before = State().SpacePresses;
  PlugIn();
  Tap(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(State().SpacePresses, before + 1);

  const SDL_JoystickID first = pad.Instance();
  pad.Unplug();
  Wait(0);
  // Wait(0) above hands the removal event to the loop, which must close the controller it had
  // opened.
  EXPECT_EQ(SDL_GameControllerFromInstanceID(first), nullptr) << "the pad pulled out is let go";
  PlugIn();
  Tap(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(State().SpacePresses, before + 2);

  // The second pad still steers as well as presses.
  core::TPacman& player = *Form1->Game().Player();
  const double x = player.X;
  pad.Tilt(SDL_CONTROLLER_AXIS_LEFTX, kFullRight);
  Wait(kFrameMs);
  EXPECT_GT(player.X, x);
}

// After B closes the top ten, Left moves back from High scores to New Game. After Start, focus is
// already shown on New Game, so A presses it. From Easy, Down and Right each step forward to Hard,
// and Up steps back to Medium.
TEST_F(GamepadTest, TheDpadMovesAmongTheMenusButtonsAPressesAndBGoesBack) {
  PlugIn();
  Tap(SDL_CONTROLLER_BUTTON_A);  // shows the focus, on New Game
  EXPECT_TRUE(MainItemsVisible());
  Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  Tap(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(Form5->Visible()) << "High scores";
  Tap(SDL_CONTROLLER_BUTTON_B);
  EXPECT_FALSE(Form5->Visible());
  EXPECT_TRUE(MainItemsVisible());

  Tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  Tap(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(DifficultyItemsVisible()) << "New Game";
  Tap(SDL_CONTROLLER_BUTTON_START);
  ASSERT_TRUE(MainItemsVisible()) << "Start goes back as B does";
  Tap(SDL_CONTROLLER_BUTTON_A);
  Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  Tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
  Tap(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(Form1->Visible());
  EXPECT_EQ(State().Difficulty, core::Difficulty::Medium);

  Tap(SDL_CONTROLLER_BUTTON_B);
  EXPECT_TRUE(Form1->Visible()) << "B has no use in play";
}

// The first push only shows the focus. Down, down and up then step through High scores and Story
// and back to High scores, and button 0, mapped as a, presses it.
TEST_F(GamepadTest, ADpadThatIsAHatMovesTheMenuToo) {
  HatPad hatPad;
  hatPad.PlugIn();
  Wait(0);
  const auto push = [&](Uint8 hat) {
    hatPad.Push(hat);
    Wait(platform::kGamepadPollMs);
    hatPad.Push(SDL_HAT_CENTERED);
    Wait(platform::kGamepadPollMs);
  };
  push(SDL_HAT_DOWN);  // shows the focus, on New Game
  push(SDL_HAT_DOWN);
  push(SDL_HAT_DOWN);
  push(SDL_HAT_UP);
  // A single hold with no release is enough, since the press acts as soon as a poll sees it.
  hatPad.Hold(0, true);  // A
  Wait(platform::kGamepadPollMs);
  EXPECT_TRUE(Form5->Visible()) << "High scores";
}

// 500 beats the ten stored zeros, so the name entry opens with the text box focused. A stores the
// name rather than being taken as typing, and Pad becomes the first name read back from the file.
TEST_F(GamepadTest, ItsSouthButtonStoresTheNameWhereverTheFocusIs) {
  PlugIn();
  WriteTable(TableOf(0));
  PlayGameEndingWith(500);
  Tap(SDL_CONTROLLER_BUTTON_START);
  ASSERT_TRUE(Form6->Visible());
  ASSERT_EQ(Form6->ActiveControl(), &Form6->Edit1);
  Type("Pad");

  Tap(SDL_CONTROLLER_BUTTON_A);
  EXPECT_FALSE(Form6->Visible());
  EXPECT_TRUE(Form3->Visible());
  EXPECT_EQ(scores::ReadTableText(Path()).Names[0], "Pad");
}

}  // namespace
}  // namespace screens_test
