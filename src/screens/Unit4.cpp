#include "screens/Unit4.hpp"

#include <string>
#include <vector>

#include "platform/text/text.hpp"
#include "platform/ui/app.hpp"
#include "platform/ui/colors.hpp"
#include "screens/close_button.hpp"
#include "screens/flow.hpp"

namespace screens {

bool StoryShown = false;
TForm4* Form4 = nullptr;

namespace {

constexpr int kWidth = 368;
constexpr int kHeight = 289;
constexpr int kTextHeight = 11;  // pixels per em
// The stand-in face runs about 4 % wider than the one the story was laid out in; at the
// designed 337 pixels Label3's last line would run on under Label4 and hide "cause of
// their death". This width, to the window's edge, gives the designed line breaks back.
constexpr int kLabel3Width = 352;

void SetUpText(platform::Label& label, const char* caption, bool wordWrap) {
  label.SetFont({.Name = "MS Sans Serif", .Height = kTextHeight, .Color = platform::kWhite});
  label.SetTransparent(true);
  if (wordWrap) {
    label.SetAutoSize(false);
    label.SetWordWrap(true);
  }
  label.SetCaption(caption);
}

// Puts `continuation` right after the end of the wrapped text's last line, trailing blank
// included, so that it reads on as one sentence whatever the face's widths.
void ContinueAfter(platform::Label& continuation, const platform::Label& text) {
  TTF_Font* font = text.Parent().GetApp().Fonts().Get(text.GetFont());
  if (!font) return;
  const std::vector<std::string> lines = platform::BreakLines(
      text.Caption(), true, text.Width(),
      [font](std::string_view line) { return platform::TextWidth(font, line); });
  const int lastTop = text.Top() + TTF_FontHeight(font) * static_cast<int>(lines.size() - 1);
  continuation.SetBounds({text.Left() + platform::TextWidth(font, lines.back()), lastTop,
                          continuation.Width(), continuation.Height()});
}

}  // namespace

TForm4::TForm4(platform::App& app)
    : Form(app, kWidth, kHeight),
      Label1(*this, {16, 16, 199, 13}),
      Label2(*this, {16, 33, 329, 40}),
      Label3(*this, {16, 80, kLabel3Width, 55}),
      Label4(*this, {152, 119, 153, 15}),
      Label5(*this, {16, 136, 337, 39}),
      Label6(*this, {16, 176, 337, 41}),
      Image1(*this, {128, 232, 89, 49}),
      Label7(*this, {152, 248, 41, 16}),
      Navigation(*this) {
  StoryShown = false;
  SetColor(platform::kBlack);
  SetUpText(Label1, "Your team is sent to explore a new world...", false);
  SetUpText(Label2,
            "After meeting a strange projectile, your ship is badly damaged, but you manage "
            "to get to the planet, hoping that you will find necessary parts to fix the ship.",
            true);
  SetUpText(Label3,
            "You and Ysmera decided to stay in spaceship while your team mates are on the "
            "surface. Suddenly your team is attacked by strange creatures... everybody on "
            "surface of the planet is killed. Ysmera is determined to find out the cause of "
            "their death, ",
            true);
  SetUpText(Label4, "so she teleported to the planet.", false);
  // Opaque, so that it covers whatever of Label3's last line runs under it.
  Label4.SetAutoSize(false);
  Label4.SetTransparent(false);
  Label4.SetColor(platform::kBlack);
  ContinueAfter(Label4, Label3);
  SetUpText(Label5,
            "She returned half hour later infected and half dead. However, she found the "
            "formula to stop the infection\u2026 but the damage is already done.",
            true);
  SetUpText(Label6,
            "You are now going on the planet, supplied with an antidote, to collect the "
            "precious ship parts and Ysmera will teleport time-stoppers on the surface in "
            "case you meet the Vorezore...",
            true);
  SetUpCloseButton(Image1, Label7, [this] { Image1Click(); });
  Navigation.AddBack(Image1);
}

void TForm4::FormCreate() {
  Image1.LoadFromFile(CloseButtonPicture());
}

void TForm4::FormShow() {
  StoryShown = true;
  flow::SideWindowShown();
}

void TForm4::FormClose() {
  if (!StoryShown) return;
  flow::SideWindowClosed();
  StoryShown = false;
}

void TForm4::Image1Click() {
  Close();
}

}  // namespace screens
