#pragma once

#include <string>
#include <string_view>

#include "platform/control.hpp"
#include "platform/fonts.hpp"

namespace platform {

// A one-line text field: typed text goes in at the caret, Backspace and Delete remove a
// character, Left, Right, Home and End move the caret, Ctrl+V pastes the clipboard's first
// line. There is no length limit; the text stays until it is changed.
class Edit : public Control {
 public:
  Edit(Form& parent, SDL_Rect bounds);

  const std::string& Text() const { return text_; }
  // Sets the text (made valid UTF-8) and puts the caret at its end.
  void SetText(std::string_view text);

  const Font& GetFont() const { return font_; }
  void SetFont(const Font& font);

  // Byte offset of the caret in the text, always at a character boundary.
  std::size_t CaretPosition() const { return caret_; }

  bool CanFocus() const override { return true; }
  bool TakesClicks() const override { return true; }
  void KeyDown(const KeyEvent& key) override;
  void TextInput(std::string_view text) override;
  void Paint(SDL_Surface* target, SDL_Point origin) override;

 private:
  void Insert(std::string_view text);
  void MoveCaret(std::size_t caret);

  std::string text_;
  std::size_t caret_ = 0;
  int scroll_ = 0;  // pixels of text scrolled out at the left, to keep the caret in view
  Font font_;
};

}  // namespace platform
