/*
 * A dialog that shows a message above a centred OK button, with the form sized around the text.
 * The constructor fits the text into lines no wider than `widest` less both margins and gives them
 * to Label1 joined by newlines. It then sizes the form from the label's resulting width and
 * height. The OK button and the Escape key both close the form.
 */
#include "platform/widgets/message_form.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text/text.hpp"
#include "platform/ui/app.hpp"
#include "platform/ui/colors.hpp"
#include "platform/ui/key_codes.hpp"

namespace platform {

namespace {

constexpr int kFontHeight = 11;  // pixels per em: 8 points
constexpr int kMargin = 16;      // around the text
constexpr int kButtonGap = 14;   // between the text and the button
constexpr int kBottomMargin = 12;
constexpr int kNarrowestText = 180;
constexpr SDL_Point kButtonSize{75, 23};

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  // A newline goes between lines but not before the first.
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace

Font MessageFont() {
  return {.Name = "MS Sans Serif", .Height = kFontHeight, .Color = kBlack};
}

MessageForm::MessageForm(App& app, std::string_view text, int widest)
    : Form(app, widest, 0),
      Label1(*this, {kMargin, kMargin, 0, 0}),
      Button1(*this, {0, 0, kButtonSize.x, kButtonSize.y}) {
  Label1.SetFont(MessageFont());
  Label1.SetTransparent(true);
  TTF_Font* font = app.Fonts().Get(MessageFont());
  // Kept at least 1 so that a `widest` no larger than both margins still gives a positive width;
  // for example, 300 gives 268.
  const int textWidth = std::max(widest - 2 * kMargin, 1);
  Label1.SetCaption(Joined(
      FitLines(text, textWidth, [font](std::string_view line) { return TextWidth(font, line); })));

  // A label 120 wide is first raised to 180, giving a form width of 180 + 32 = 212.
  const int width = std::max(Label1.Width(), kNarrowestText) + 2 * kMargin;
  // For a label 26 high, the button top is 16 + 26 + 14 = 56, and the client height is 56 + 23 +
  // 12 = 91.
  const int buttonTop = kMargin + Label1.Height() + kButtonGap;
  SetClientSize(width, buttonTop + kButtonSize.y + kBottomMargin);
  // Centred across the form: (212 - 75) / 2 = 68.
  Button1.SetBounds({(width - kButtonSize.x) / 2, buttonTop, kButtonSize.x, kButtonSize.y});
  Button1.SetFont(MessageFont());
  Button1.SetCaption("OK");
  Button1.OnClick = [this] { Close(); };
}

void MessageForm::FormKeyDown(int key) {
  if (key == kVkEscape) Close();
}

}  // namespace platform
