#include "platform/widgets/edit.hpp"

#include <algorithm>
#include <vector>

#include "platform/text/text.hpp"
#include "platform/ui/app.hpp"
#include "platform/ui/colors.hpp"

namespace platform {

namespace {

// A two-pixel sunken border and a pixel of room inside it.
constexpr int kBorder = 2;
constexpr int kPadding = 1;

// Characters in valid UTF-8 text: the bytes that start one.
std::size_t CharCount(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(
      text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The bytes of the first `count` characters of valid UTF-8 text, so that none is cut in two.
std::size_t FirstCharsLength(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (; count > 0 && end < text.size(); --count) end += NextCharLength(text, end);
  return end;
}

}  // namespace

Edit::Edit(Form& parent, SDL_Rect bounds) : Control(parent, bounds) {}

void Edit::SetText(std::string_view text) {
  text_.clear();
  MoveCaret(0);
  Replace(text);
}

void Edit::SetFont(const Font& font) {
  font_ = font;
  Invalidate();
}

std::string_view Edit::SelectedText() const {
  return std::string_view(text_).substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void Edit::SelectAll() {
  anchor_ = 0;
  MoveCaret(text_.size(), true);
}

void Edit::MouseDown(SDL_Point at) {
  MoveCaret(CaretAt(at.x));
}

void Edit::KeyDown(const KeyEvent& key) {
  switch (key.Key) {
    case kVkBack:
    case kVkDelete:
      Remove(key.Key);
      break;
    case kVkLeft:
    case kVkRight:
    case kVkHome:
    case kVkEnd:
      MoveCaretBy(key.Key, key.Shift);
      break;
    case 'A':
      if (key.Ctrl) SelectAll();
      break;
    case 'C':
      if (key.Ctrl && anchor_ != caret_) GetApp().SetClipboardText(std::string(SelectedText()));
      break;
    case 'V':
      if (key.Ctrl) Paste();
      break;
    default:
      break;
  }
}

void Edit::TextInput(std::string_view text) {
  Replace(text);
}

void Edit::MoveCaret(std::size_t caret, bool extend) {
  caret_ = std::min(caret, text_.size());
  if (!extend) anchor_ = caret_;
  Invalidate();
}

void Edit::MoveCaretBy(int key, bool extend) {
  if (!extend && anchor_ != caret_ && (key == kVkLeft || key == kVkRight)) {
    // An arrow without Shift first gives up the selection at the end it points to.
    return MoveCaret(key == kVkLeft ? SelectionStart() : SelectionEnd());
  }
  std::size_t caret = 0;
  if (key == kVkLeft) caret = caret_ - PreviousCharLength(text_, caret_);
  if (key == kVkRight) caret = caret_ + NextCharLength(text_, caret_);
  if (key == kVkEnd) caret = text_.size();
  MoveCaret(caret, extend);
}

void Edit::Replace(std::string_view text) {
  std::string valid = SanitizeUtf8(text);
  if (maxLength_ != 0) {
    const std::size_t kept = CharCount(text_) - CharCount(SelectedText());
    valid.resize(FirstCharsLength(valid, maxLength_ > kept ? maxLength_ - kept : 0));
  }
  const std::size_t start = SelectionStart();
  text_.replace(start, SelectionEnd() - start, valid);
  MoveCaret(start + valid.size());
}

void Edit::Remove(int key) {
  if (anchor_ == caret_) {
    // Without a selection the character before (Backspace) or after (Delete) the caret.
    const std::size_t length =
        key == kVkBack ? PreviousCharLength(text_, caret_) : NextCharLength(text_, caret_);
    MoveCaret(key == kVkBack ? caret_ - length : caret_ + length, true);
  }
  Replace("");
}

void Edit::Paste() {
  // A one-line field takes only the first line of what is pasted. No text at all is also
  // what a clipboard that cannot be read gives: the field stays as it is.
  const std::string pasted = GetApp().ClipboardText();
  if (pasted.empty()) return;
  Replace(std::string_view(pasted).substr(0, pasted.find_first_of("\r\n")));
}

SDL_Rect Edit::TextArea() const {
  return {kBorder + kPadding, kBorder, Width() - 2 * (kBorder + kPadding), Height() - 2 * kBorder};
}

std::size_t Edit::CaretAt(int x) const {
  TTF_Font* font = GetApp().Fonts().Get(font_);
  const int textX = x - TextArea().x + scroll_;
  std::vector<std::size_t> boundaries{0};
  while (boundaries.back() < text_.size()) {
    boundaries.push_back(boundaries.back() + NextCharLength(text_, boundaries.back()));
  }
  auto width = [&](std::size_t end) {
    return TextWidth(font, std::string_view(text_).substr(0, end));
  };
  // The first boundary at or right of the point, or the one before it if that is nearer.
  auto after = std::partition_point(boundaries.begin(), boundaries.end(),
                                    [&](std::size_t end) { return width(end) < textX; });
  if (after == boundaries.end()) return text_.size();
  if (after != boundaries.begin() && textX - width(*(after - 1)) < width(*after) - textX) --after;
  return *after;
}

void Edit::Paint(SDL_Surface* target, SDL_Point origin) {
  const SDL_Rect area{origin.x + Left(), origin.y + Top(), Width(), Height()};
  FillRect(target, area, kButtonHighlight);
  FillRect(target, {area.x, area.y, area.w - 1, area.h - 1}, kButtonShadow);
  FillRect(target, {area.x + 1, area.y + 1, area.w - 2, area.h - 2}, kButtonFace);
  FillRect(target, {area.x + 1, area.y + 1, area.w - 3, area.h - 3}, kDarkShadow);
  FillRect(target, {area.x + kBorder, area.y + kBorder, area.w - 2 * kBorder, area.h - 2 * kBorder},
           kWindowColor);

  TTF_Font* font = GetApp().Fonts().Get(font_);
  if (!font) return;
  SDL_Rect inner = TextArea();
  inner.x += area.x;
  inner.y += area.y;
  const std::string_view text = text_;
  const int caretX = TextWidth(font, text.substr(0, caret_));
  if (caretX - scroll_ > inner.w - 1) scroll_ = caretX - inner.w + 1;
  if (caretX < scroll_) scroll_ = caretX;
  const int textX = inner.x - scroll_;
  const int textY = inner.y + (inner.h - TTF_FontHeight(font)) / 2;
  const int lineHeight = TTF_FontHeight(font);

  ClipScope clip(target, inner);
  if (clip.Empty()) return;
  DrawText(target, font, text_, textX, textY, font_.Color);
  if (!Focused()) return;
  if (anchor_ != caret_) {
    // The selection as the desktop shows it: its text in the highlight colours.
    const int from = textX + TextWidth(font, text.substr(0, SelectionStart()));
    const std::string_view selected = SelectedText();
    FillRect(target, {from, textY, TextWidth(font, selected), lineHeight}, kHighlight);
    DrawText(target, font, selected, from, textY, kHighlightText);
  }
  FillRect(target, {textX + caretX, textY, 1, lineHeight}, font_.Color);
}

}  // namespace platform
