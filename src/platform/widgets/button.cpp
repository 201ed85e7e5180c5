/*
 * Draws and drives a push button. Mouse down and mouse up switch a pressed state, and each change
 * invalidates the button so it repaints. Paint draws a raised or sunken frame, then a black
 * outline and a dotted inset rectangle when focused, then the caption centred and clipped to the
 * button's area. The caption is shifted a pixel while pressed. KeyDown clicks at once for any key
 * that PressesButton accepts.
 */
#include "platform/widgets/button.hpp"

#include "platform/text/text.hpp"
#include "platform/ui/app.hpp"
#include "platform/ui/colors.hpp"

namespace platform {

namespace {

// The dotted focus rectangle sits this far inside the button's edge.
constexpr int kFocusInset = 4;

// Sets every second pixel along each edge, starting at the rectangle's corner; for a width of 7
// the top and bottom rows get pixels at x, x+2, x+4 and x+6.
void DottedRect(SDL_Surface* target, const SDL_Rect& rect, assets::Rgb color) {
  for (int x = rect.x; x < rect.x + rect.w; x += 2) {
    FillRect(target, {x, rect.y, 1, 1}, color);
    FillRect(target, {x, rect.y + rect.h - 1, 1, 1}, color);
  }
  for (int y = rect.y; y < rect.y + rect.h; y += 2) {
    FillRect(target, {rect.x, y, 1, 1}, color);
    FillRect(target, {rect.x + rect.w - 1, y, 1, 1}, color);
  }
}

}  // namespace

Button::Button(Form& parent, SDL_Rect bounds) : Control(parent, bounds) {}

void Button::SetCaption(std::string_view caption) {
  caption_ = SanitizeUtf8(caption);
  Invalidate();
}

void Button::SetFont(const Font& font) {
  font_ = font;
  Invalidate();
}

void Button::MouseDown(SDL_Point /*at*/) {
  pressed_ = true;
  Invalidate();
}

// The pressed look ends first, and only then is the release handed to Control::MouseUp with
// whether the pointer was still inside.
void Button::MouseUp(bool inside) {
  pressed_ = false;
  Invalidate();
  Control::MouseUp(inside);
}

void Button::KeyDown(const KeyEvent& key) {
  // A key held down presses once: its repeats would press again whatever the first press
  // brought up, such as the message a failed OK shows.
  if (PressesButton(key)) Click();
}

void Button::PaintFrame(SDL_Surface* target, const SDL_Rect& area) const {
  if (Focused()) {
    // The focused button wears a black outline around its raised edge.
    FillRect(target, area, kBlack);
  }
  // When focused, the edge shrinks by one pixel on each side so the black fill stays visible as a
  // one-pixel outline; a 75x23 area gives a 73x21 edge.
  const int outline = Focused() ? 1 : 0;
  const SDL_Rect edge{area.x + outline, area.y + outline, area.w - 2 * outline,
                      area.h - 2 * outline};
  // Pressed: a one-pixel shadow border around the face, with no highlight and no dark shadow.
  if (pressed_) {
    FillRect(target, edge, kButtonShadow);
    FillRect(target, {edge.x + 1, edge.y + 1, edge.w - 2, edge.h - 2}, kButtonFace);
    return;
  }
  // Raised: each fill covers the one before except along some edges, leaving dark shadow on the
  // outer bottom and right, highlight on the top and left, and inner shadow just inside the bottom
  // and right of the face.
  FillRect(target, edge, kDarkShadow);
  FillRect(target, {edge.x, edge.y, edge.w - 1, edge.h - 1}, kButtonHighlight);
  FillRect(target, {edge.x + 1, edge.y + 1, edge.w - 2, edge.h - 2}, kButtonShadow);
  FillRect(target, {edge.x + 1, edge.y + 1, edge.w - 3, edge.h - 3}, kButtonFace);
}

void Button::Paint(SDL_Surface* target, SDL_Point origin) {
  const SDL_Rect area{origin.x + Left(), origin.y + Top(), Width(), Height()};
  PaintFrame(target, area);
  if (Focused()) {
    DottedRect(target,
               {area.x + kFocusInset, area.y + kFocusInset, area.w - 2 * kFocusInset,
                area.h - 2 * kFocusInset},
               kBlack);
  }
  // Without a font the caption is skipped, but the frame and focus mark are already painted.
  TTF_Font* font = GetApp().Fonts().Get(font_);
  if (!font) return;
  const int shift = pressed_ ? 1 : 0;
  // Centred by integer halves: 40-pixel text on a 75-wide button starts at area.x + 17, plus one
  // while pressed so it looks pushed in.
  const int x = area.x + (area.w - TextWidth(font, caption_)) / 2 + shift;
  const int y = area.y + (area.h - TTF_FontHeight(font)) / 2 + shift;
  ClipScope clip(target, area);
  DrawText(target, font, caption_, x, y, font_.Color);
}

}  // namespace platform
