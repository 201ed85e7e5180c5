#pragma once

#include <string>
#include <string_view>

#include "platform/text/fonts.hpp"
#include "platform/ui/control.hpp"

namespace platform {

// A one-line text field with the desktop's habits. Typed text goes in at the caret;
// Backspace and Delete remove a character; Left, Right, Home and End move the caret, and
// with Shift extend the selection; Ctrl+A selects everything; Ctrl+C copies the selection,
// Ctrl+V pastes the clipboard's first line. Typing, Backspace, Delete and pasting replace
// the selection. Entering the field by Tab or with its window's opening selects all of
// it, and a click puts the caret at the character clicked. Typing and pasting stop at the
// field's maximum length, if it has one; the text stays until it is changed.
class Edit : public Control {
 public:
  Edit(Form& parent, SDL_Rect bounds);

  const std::string& Text() const { return text_; }
  // Sets the text (made valid UTF-8, cut to the maximum length) and puts the caret at its end.
  void SetText(std::string_view text);
  // The most characters (not bytes) the text may hold; 0, the default, for no limit.
  void SetMaxLength(std::size_t characters) { maxLength_ = characters; }

  const Font& GetFont() const { return font_; }
  void SetFont(const Font& font);

  // Byte offset of the caret in the text, always at a character boundary.
  std::size_t CaretPosition() const { return caret_; }
  // The selected text runs from the selection's anchor to the caret, either way round.
  std::string_view SelectedText() const;
  void SelectAll();

  bool CanFocus() const override { return true; }
  bool TakesClicks() const override { return true; }
  void MouseDown(SDL_Point at) override;
  void KeyDown(const KeyEvent& key) override;
  void TextInput(std::string_view text) override;
  void Entered() override { SelectAll(); }
  void Paint(SDL_Surface* target, SDL_Point origin) override;

 private:
  std::size_t SelectionStart() const { return std::min(anchor_, caret_); }
  std::size_t SelectionEnd() const { return std::max(anchor_, caret_); }
  // Moves the caret; without `extend` the selection goes.
  void MoveCaret(std::size_t caret, bool extend = false);
  void MoveCaretBy(int key, bool extend);
  // Replaces the selection (or inserts at the caret) with as much of the text as the
  // maximum length leaves room for, and puts the caret after what went in.
  void Replace(std::string_view text);
  void Remove(int key);
  void Paste();
  // Where the text is drawn, in the field's client pixels, and the caret nearest a point.
  SDL_Rect TextArea() const;
  std::size_t CaretAt(int x) const;

  std::string text_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;  // the other end of the selection; the caret itself when none
  std::size_t maxLength_ = 0;
  int scroll_ = 0;  // pixels of text scrolled out at the left, to keep the caret in view
  Font font_;
};

}  // namespace platform
