/*
 * Keeps a one-line field's text as valid UTF-8 with a byte caret. Every edit ends in MoveCaret,
 * which clamps the caret to the text and asks for a repaint. Paint draws a sunken border, scrolls
 * the text sideways just enough to keep the caret in the field, and draws the caret only while the
 * field has the focus.
 */
#include "platform/edit.hpp"

#include "platform/app.hpp"
#include "platform/colors.hpp"
#include "platform/text.hpp"

namespace platform {

namespace {

// A two-pixel sunken border and a pixel of room inside it.
constexpr int kBorder = 2;
constexpr int kPadding = 1;

}  // namespace

Edit::Edit(Form& parent, SDL_Rect bounds) : Control(parent, bounds) {}

void Edit::SetText(std::string_view text) {
  text_ = SanitizeUtf8(text);
  MoveCaret(text_.size());
}

void Edit::SetFont(const Font& font) {
  font_ = font;
  Invalidate();
}

void Edit::KeyDown(const KeyEvent& key) {
  switch (key.Key) {
    case kVkBack:
      if (caret_ > 0) {
        const std::size_t length = PreviousCharLength(text_, caret_);
        text_.erase(caret_ - length, length);
        MoveCaret(caret_ - length);
      }
      break;
    case kVkDelete:
      text_.erase(caret_, NextCharLength(text_, caret_));
      // Only the text after the caret went, so the offset stays valid; this call just repaints.
      MoveCaret(caret_);
      break;
    case kVkLeft:
      MoveCaret(caret_ - PreviousCharLength(text_, caret_));
      break;
    case kVkRight:
      MoveCaret(caret_ + NextCharLength(text_, caret_));
      break;
    case kVkHome:
      MoveCaret(0);
      break;
    case kVkEnd:
      MoveCaret(text_.size());
      break;
    case 'V':
      if (key.Ctrl) {
        // A one-line field takes only the first line of what is pasted.
        const std::string pasted = GetApp().ClipboardText();
        // Without a line break find_first_of gives npos and substr keeps the whole text.
        Insert(std::string_view(pasted).substr(0, pasted.find_first_of("\r\n")));
      }
      break;
    default:
      break;
  }
}

void Edit::TextInput(std::string_view text) {
  Insert(text);
}

void Edit::Insert(std::string_view text) {
  const std::string valid = SanitizeUtf8(text);
  text_.insert(caret_, valid);
  MoveCaret(caret_ + valid.size());
}

void Edit::MoveCaret(std::size_t caret) {
  // An offset past the end lands at the end: 9 on a 5-byte text gives 5.
  caret_ = std::min(caret, text_.size());
  Invalidate();
}

void Edit::Paint(SDL_Surface* target, SDL_Point origin) {
  const SDL_Rect area{origin.x + Left(), origin.y + Top(), Width(), Height()};
  FillRect(target, area, kButtonHighlight);
  // Each fill covers the last but its right column and bottom row, leaving highlight outside
  // bottom-right, shadow outside top-left, face inside bottom-right and dark shadow inside
  // top-left.
  FillRect(target, {area.x, area.y, area.w - 1, area.h - 1}, kButtonShadow);
  FillRect(target, {area.x + 1, area.y + 1, area.w - 2, area.h - 2}, kButtonFace);
  FillRect(target, {area.x + 1, area.y + 1, area.w - 3, area.h - 3}, kDarkShadow);
  const SDL_Rect field{area.x + kBorder, area.y + kBorder, area.w - 2 * kBorder,
                       area.h - 2 * kBorder};
  FillRect(target, field, kWindowColor);

  TTF_Font* font = GetApp().Fonts().Get(font_);
  if (!font) return;
  const SDL_Rect inner{field.x + kPadding, field.y, field.w - 2 * kPadding, field.h};
  const int caretX = TextWidth(font, std::string_view(text_).substr(0, caret_));
  // With inner.w 100 and the caret at 130, scroll_ becomes 31, putting the caret on the field's
  // last column, 99.
  if (caretX - scroll_ > inner.w - 1) scroll_ = caretX - inner.w + 1;
  // A caret left of the view brings it to the field's left edge.
  if (caretX < scroll_) scroll_ = caretX;
  const int textY = field.y + (field.h - TTF_FontHeight(font)) / 2;

  ClipScope clip(target, inner);
  if (clip.Empty()) return;
  DrawText(target, font, text_, inner.x - scroll_, textY, font_.Color);
  if (Focused()) {
    FillRect(target, {inner.x + caretX - scroll_, textY, 1, TTF_FontHeight(font)}, font_.Color);
  }
}

}  // namespace platform
