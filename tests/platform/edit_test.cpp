/*
 * Drives the single-line Edit through a form shaped like the name entry, with the field and an OK
 * button, sending key presses, text input and clicks through the App as the loop would. The
 * fixture swaps the clipboard for a plain string so copies can be read and pastes set directly.
 * Tests check the text, the selection and the caret, whose position the numbers below count in
 * bytes; one reads the composed window for the highlight colour.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/text/text.hpp"
#include "platform/ui/colors.hpp"
#include "platform/ui/key_codes.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/edit.hpp"
#include "support_app.hpp"

namespace {

using platform::KeyEvent;
using platform_test::TestApp;

constexpr KeyEvent kLeft{.Key = platform::kVkLeft};
constexpr KeyEvent kRight{.Key = platform::kVkRight};
constexpr KeyEvent kHome{.Key = platform::kVkHome};
constexpr KeyEvent kEnd{.Key = platform::kVkEnd};
constexpr KeyEvent kShiftLeft{.Key = platform::kVkLeft, .Shift = true};
constexpr KeyEvent kShiftRight{.Key = platform::kVkRight, .Shift = true};
constexpr KeyEvent kShiftHome{.Key = platform::kVkHome, .Shift = true};
constexpr KeyEvent kShiftEnd{.Key = platform::kVkEnd, .Shift = true};
constexpr KeyEvent kBack{.Key = platform::kVkBack};
constexpr KeyEvent kDelete{.Key = platform::kVkDelete};
// Ctrl shortcuts use the capital letter as the key code with Ctrl set.
constexpr KeyEvent kCtrlA{.Key = 'A', .Ctrl = true};
constexpr KeyEvent kCtrlC{.Key = 'C', .Ctrl = true};
constexpr KeyEvent kCtrlV{.Key = 'V', .Ctrl = true};
constexpr KeyEvent kTab{.Key = platform::kVkTab};

// The name entry's field and OK button, in the window's font.
class NameEntry : public platform::Form {
 public:
  explicit NameEntry(platform::App& app) : Form(app, 334, 179) {
    Edit1.SetFont({.Name = "MS Sans Serif", .Height = 11});
  }
  platform::Edit Edit1{*this, {104, 80, 121, 21}};
  platform::Button Button1{*this, {128, 136, 75, 25}};
};

class EditTest : public ::testing::Test {
 protected:
  EditTest() {
    test.app.CreateForm(form);
    // The app reads and writes the clipboard only through these callbacks, so tests set
    // `clipboard` before a paste and read it after a copy.
    test.app.SetClipboardReader([this] { return clipboard; });
    test.app.SetClipboardWriter([this](const std::string& text) { clipboard = text; });
  }

  void Press(const KeyEvent& key) { test.app.KeyDown(key); }
  void Press(const std::vector<KeyEvent>& keys) {
    for (const KeyEvent& key : keys) Press(key);
  }
  void Type(const std::string& text) { test.app.TextInput(text); }
  platform::Edit& Field() { return form->Edit1; }

  // A click on the field, `x` pixels from its left edge.
  void ClickField(int x) {
    // Clicks are in OS-window coordinates, so the form's origin inside the composed window is
    // added to the field's position; a y of 10 lands inside the 21-pixel-tall field.
    const SDL_Point origin = test.app.FormOrigin(*form);
    test.app.Click(origin.x + Field().Left() + x, origin.y + Field().Top() + 10);
  }

  // Pixels of the highlight colour inside the field, as the window is composed.
  int HighlightPixels() {
    // Compose renders the visible windows; the loops then walk only the field's rectangle within
    // that frame.
    SDL_Surface* frame = test.app.Compose();
    const SDL_Point origin = test.app.FormOrigin(*form);
    int count = 0;
    for (int y = 0; y < Field().Height(); ++y) {
      const auto* row = static_cast<const std::uint8_t*>(frame->pixels) +
                        (origin.y + Field().Top() + y) * frame->pitch;
      for (int x = 0; x < Field().Width(); ++x) {
        const std::uint32_t pixel =
            reinterpret_cast<const std::uint32_t*>(row)[origin.x + Field().Left() + x];
        // Alpha is masked off both sides, so only the highlight's RGB has to match.
        count += (pixel & 0xFFFFFFu) == (platform::kHighlight.Argb() & 0xFFFFFFu);
      }
    }
    return count;
  }

  TestApp test;
  NameEntry* form = nullptr;
  std::string clipboard;
};

// The first typing goes to the field since it has the focus when the window opens; the first Tab
// moves to the button and the second back to the field, which selects "Ann" whole.
TEST_F(EditTest, TabbingIntoTheFieldSelectsTheLastNameSoTypingReplacesIt) {
  form->Show();
  Type("Ann");
  Press(kTab);
  EXPECT_TRUE(form->Button1.Focused());
  Press(kTab);
  EXPECT_EQ(Field().SelectedText(), "Ann");
  Type("Bob");
  EXPECT_EQ(Field().Text(), "Bob");
}

TEST_F(EditTest, TheWindowsOpeningSelectsTheWholeTextOfTheFocusedField) {
  Field().SetText("Ann");
  form->Show();
  EXPECT_EQ(Field().SelectedText(), "Ann");
  form->Hide();
  // A key sent while the window is hidden must not move the caret or drop the selection that the
  // next Show makes anyway.
  Press(kEnd);  // the window is hidden: nothing happens
  form->Show();
  Type("Eve");
  EXPECT_EQ(Field().Text(), "Eve");
}

struct SelectionCase {
  const char* rule;
  std::vector<KeyEvent> keys;  // pressed with the caret after "abcd" in "abcdef"
  std::string selected;
  std::string afterTypingX;
};

// Names each parameter by its rule in failure messages.
void PrintTo(const SelectionCase& test, std::ostream* out) {
  *out << test.rule;
}

class SelectionKeys : public EditTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionKeys, ShiftExtendsTheSelectionAndTypingReplacesIt) {
  Field().SetText("abcdef");
  form->Show();
  // Home then four Rights leaves the caret after "abcd" with nothing selected, the start every
  // case assumes.
  Press({kHome, kRight, kRight, kRight, kRight});
  Press(GetParam().keys);
  EXPECT_EQ(Field().SelectedText(), GetParam().selected);
  Type("X");
  EXPECT_EQ(Field().Text(), GetParam().afterTypingX);
}

// Traced: shift_across_the_anchor selects "e", returns to the anchor, then selects "d" to its
// left; in the last case Backspace removes "d" leaving the caret at 3, Delete removes "e", and X
// lands at 3 giving "abcXf".
INSTANTIATE_TEST_SUITE_P(
    Keys, SelectionKeys,
    ::testing::Values(
        SelectionCase{"shift_left_twice", {kShiftLeft, kShiftLeft}, "cd", "abXef"},
        SelectionCase{"shift_home", {kShiftHome}, "abcd", "Xef"},
        SelectionCase{"shift_end", {kShiftEnd}, "ef", "abcdX"},
        SelectionCase{
            "shift_right_then_back", {kShiftRight, kShiftRight, kShiftLeft}, "e", "abcdXf"},
        SelectionCase{
            "shift_across_the_anchor", {kShiftRight, kShiftLeft, kShiftLeft}, "d", "abcXef"},
        SelectionCase{"left_gives_up_the_selection_at_its_start",
                      {kShiftLeft, kShiftLeft, kLeft},
                      "",
                      "abXcdef"},
        SelectionCase{"right_gives_up_the_selection_at_its_end",
                      {kShiftLeft, kShiftLeft, kRight},
                      "",
                      "abcdXef"},
        SelectionCase{"home_gives_it_up_too", {kShiftLeft, kHome}, "", "Xabcdef"},
        SelectionCase{"ctrl_a", {kCtrlA}, "abcdef", "X"},
        SelectionCase{
            "backspace_removes_the_selection", {kShiftLeft, kShiftLeft, kBack}, "", "abXef"},
        SelectionCase{
            "delete_removes_the_selection", {kShiftRight, kShiftRight, kDelete}, "", "abcdX"},
        SelectionCase{
            "without_a_selection_backspace_and_delete_remove_one", {kBack, kDelete}, "", "abcXf"}),
    [](const auto& info) { return std::string(info.param.rule); });

TEST_F(EditTest, SelectionMovesByWholeCharacters) {
  // The text holds one two-byte character between "Zo" and "!", so two Shift+Left presses select
  // two characters, three bytes, and Backspace removes both whole.
  Field().SetText("Zo\xC3\xAB!");
  form->Show();
  Press({kEnd, kShiftLeft, kShiftLeft});
  EXPECT_EQ(Field().SelectedText(), "\xC3\xAB!");
  Press(kBack);
  EXPECT_EQ(Field().Text(), "Zo");
}

TEST_F(EditTest, CtrlCCopiesTheSelectionAndCtrlVReplacesItWithTheClipboardsFirstLine) {
  Field().SetText("Vera Lynn");
  form->Show();
  // Four Shift+Left from the end select "Lynn".
  Press({kEnd, kShiftLeft, kShiftLeft, kShiftLeft, kShiftLeft, kCtrlC});
  EXPECT_EQ(clipboard, "Lynn");
  Press(kEnd);
  Press(kCtrlC);  // nothing selected: the clipboard keeps what it has
  EXPECT_EQ(clipboard, "Lynn");

  clipboard = std::string(3000, 'n') + "\nsecond line";
  // The four Shift+Right select "Vera", which only the clipboard's first line replaces; the caret
  // ends after the 3000 pasted bytes.
  Press({kHome, kShiftRight, kShiftRight, kShiftRight, kShiftRight, kCtrlV});
  EXPECT_EQ(Field().Text(), std::string(3000, 'n') + " Lynn");  // taken whole
  EXPECT_EQ(Field().CaretPosition(), 3000u);
}

TEST_F(EditTest, TypingAndPastingStopAtTheMaximumLengthInWholeCharacters) {
  // The limit counts characters: after "abc", "de!" fills it at five and the "!" is dropped.
  Field().SetMaxLength(5);
  form->Show();
  Type("abc");
  Type("de!");
  EXPECT_EQ(Field().Text(), "abcde");
  Press({kShiftLeft, kShiftLeft});  // what the selection holds makes room for its replacement
  clipboard = "\xC3\xAB\xC3\xAB\xC3\xAB";  // three characters in six bytes
  // With "de" selected, room is five less the three kept, two characters, so two of the three
  // pasted characters go in: seven bytes, the caret after them.
  Press(kCtrlV);
  EXPECT_EQ(Field().Text(), "abc\xC3\xAB\xC3\xAB");
  EXPECT_EQ(Field().CaretPosition(), 7u);
  Press(kHome);
  // The field is full again, so typing at the start adds nothing.
  Type("z");
  EXPECT_EQ(Field().Text(), "abc\xC3\xAB\xC3\xAB");
  // SetText is cut at the limit too.
  Field().SetText("0123456789");
  EXPECT_EQ(Field().Text(), "01234");
}

TEST_F(EditTest, AClipboardThatGivesNoTextLeavesTheFieldAsItWas) {
  // What SDL hands back for a clipboard it cannot read (one of 4 MB or more).
  clipboard = "";
  Field().SetText("Ann");
  form->Show();
  Press(kCtrlV);
  EXPECT_EQ(Field().Text(), "Ann");
  // The whole text selected when the window opened stays selected, since the empty paste replaces
  // nothing.
  EXPECT_EQ(Field().SelectedText(), "Ann");
}

TEST_F(EditTest, AClickPutsTheCaretAtTheCharacterClickedAndGivesUpTheSelection) {
  Field().SetText("WWiiWW");
  form->Show();
  TTF_Font* font = test.app.Fonts().Get(Field().GetFont());
  ASSERT_NE(font, nullptr);
  // The text starts three pixels in: the border and a pixel of room.
  constexpr int kTextLeft = 3;
  // edge(n) is the x of the boundary after the first n characters, measured with the field's own
  // font so clicks land exactly on boundaries.
  auto edge = [&](std::size_t end) {
    return kTextLeft + platform::TextWidth(font, Field().Text().substr(0, end));
  };
  for (std::size_t end = 0; end <= 6; ++end) {
    ClickField(edge(end));
    EXPECT_EQ(Field().CaretPosition(), end) << "a click on the edge after character " << end;
    EXPECT_EQ(Field().SelectedText(), "");
  }
  // Within a character, the nearer of its edges.
  const int w = edge(5) - edge(4);
  ClickField(edge(4) + w / 4);
  EXPECT_EQ(Field().CaretPosition(), 4u);
  ClickField(edge(4) + w * 3 / 4);
  EXPECT_EQ(Field().CaretPosition(), 5u);
  // Four pixels inside the field's right edge lies past the text, so the caret goes to the end.
  ClickField(Field().Width() - 4);  // past the end of the text
  EXPECT_EQ(Field().CaretPosition(), 6u);
  // The caret after "WW" puts the typed x between the W's and the i's.
  ClickField(edge(2));
  Type("x");
  EXPECT_EQ(Field().Text(), "WWxiiWW");
}

TEST_F(EditTest, TheSelectionIsDrawnInTheHighlightColoursOnlyWhileTheFieldHasTheFocus) {
  Field().SetText("Ann");
  form->Show();
  // Showing selects the whole text, so highlight is drawn; Right drops the selection, Ctrl+A
  // selects all again, and once Tab moves the focus to the button none is drawn.
  EXPECT_GT(HighlightPixels(), 0);
  Press(kRight);
  EXPECT_EQ(HighlightPixels(), 0);
  Press(kCtrlA);
  EXPECT_GT(HighlightPixels(), 0);
  Press(kTab);
  EXPECT_EQ(HighlightPixels(), 0);
}

}  // namespace
