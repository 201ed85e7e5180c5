/*
 * A text control that holds a caption, font, colour and layout flags and repaints itself when any
 * of them changes. Setters that can change the text's extent call AdjustSize before Invalidate,
 * while those that change only its look just Invalidate. designBounds_ keeps the size last given
 * through the constructor or SetBounds, and AdjustSize sizes from it. Lines breaks the caption at
 * the current width, and both AdjustSize and Paint build on it.
 */
#include "platform/widgets/label.hpp"

#include <algorithm>

#include "platform/text/text.hpp"
#include "platform/ui/app.hpp"

namespace platform {

Label::Label(Form& parent, SDL_Rect bounds) : Control(parent, bounds), designBounds_(bounds) {}

void Label::SetCaption(std::string_view caption) {
  std::string sanitized = SanitizeUtf8(caption);
  // An unchanged caption returns early, skipping the resize and the repaint.
  if (sanitized == caption_) return;
  caption_ = std::move(sanitized);
  AdjustSize();
  Invalidate();
}

void Label::SetFont(const Font& font) {
  font_ = font;
  AdjustSize();
  Invalidate();
}

void Label::SetAlignment(Alignment alignment) {
  alignment_ = alignment;
  Invalidate();
}

void Label::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustSize();
  Invalidate();
}

void Label::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Invalidate();
}

void Label::SetColor(assets::Rgb color) {
  color_ = color;
  Invalidate();
}

void Label::SetWordWrap(bool wordWrap) {
  wordWrap_ = wordWrap;
  AdjustSize();
  Invalidate();
}

void Label::SetBounds(SDL_Rect bounds) {
  // Stored before the base call because AdjustSize reads it; AdjustSize may then replace the size
  // just set.
  designBounds_ = bounds;
  Control::SetBounds(bounds);
  AdjustSize();
}

TTF_Font* Label::OpenFont() const {
  return GetApp().Fonts().Get(font_);
}

std::vector<std::string> Label::Lines() const {
  TTF_Font* font = OpenFont();
  return BreakLines(caption_, wordWrap_, Width(),
                    [font](std::string_view text) { return TextWidth(font, text); });
}

void Label::AdjustSize() {
  if (!autoSize_) {
    // Without autosize the control goes back to the designed size and keeps its current position.
    Control::SetBounds({Left(), Top(), designBounds_.w, designBounds_.h});
    return;
  }
  TTF_Font* font = OpenFont();
  // When the font cannot be opened, the font's nominal Height stands in for the line height.
  const int lineHeight = font ? TTF_FontHeight(font) : font_.Height;
  if (wordWrap_) {
    // A wrapping label keeps its width and grows or shrinks downwards.
    SDL_Rect bounds{Left(), Top(), designBounds_.w, 0};
    // Lines breaks at Width(), so the designed width is set before counting. For example, 3 lines
    // at 13 pixels give a height of 39.
    Control::SetBounds(bounds);
    bounds.h = lineHeight * static_cast<int>(Lines().size());
    Control::SetBounds(bounds);
    return;
  }
  int width = 0;
  const std::vector<std::string> lines = Lines();
  // The width is that of the widest line Lines returns.
  for (const std::string& line : lines) width = std::max(width, TextWidth(font, line));
  Control::SetBounds({Left(), Top(), width, lineHeight * static_cast<int>(lines.size())});
}

void Label::Paint(SDL_Surface* target, SDL_Point origin) {
  const SDL_Rect area{origin.x + Left(), origin.y + Top(), Width(), Height()};
  if (!transparent_) FillRect(target, area, color_);
  TTF_Font* font = OpenFont();
  if (!font) return;
  int y = area.y;
  for (const std::string& line : Lines()) {
    int x = area.x;
    if (alignment_ == Alignment::Center) x += (area.w - TextWidth(font, line)) / 2;
    DrawText(target, font, line, x, y, font_.Color);
    y += TTF_FontHeight(font);
  }
}

}  // namespace platform
