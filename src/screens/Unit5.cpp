/*
 * Shows the stored top ten as a grid of labels, one row per place with place, score and name
 * columns, plus a Close button. The constructor fills the grid with the default table. It also
 * lays a pictureless image over each row to take clicks and the key focus. Each FormShow reads the
 * stored table again, fills in scores and names, keeps each place's replay file name, and shows a
 * row's image only when that replay loads. A click loads the replay again and hands it to flow.
 * ScoresShown pairs each showing with one give-back of the menu's items in FormClose.
 */
#include "screens/Unit5.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "common/error.hpp"
#include "core/replay_disk.hpp"
#include "platform/ui/colors.hpp"
#include "scores/high_score_table.hpp"
#include "scores/name_codec.hpp"
#include "scores/replay_files.hpp"
#include "screens/close_button.hpp"
#include "screens/flow.hpp"
#include "screens/game_folders.hpp"

namespace screens {

bool ScoresShown = false;
TForm5* Form5 = nullptr;

namespace {

constexpr int kWidth = 226;
constexpr int kHeight = 338;
constexpr int kTableHeight = 13;  // pixels per em

constexpr int kHeadY = 16;
constexpr int kPlaceHeadX = 40;
constexpr int kPlaceX = 48;
constexpr int kScoreX = 88;
constexpr int kNameX = 136;
// Tops of the text rows, place 1 first, about 24 pixels apart, so a 20-pixel row area leaves a gap
// of about 4 pixels between rows.
constexpr std::array<int, scores::kPlaces> kRowTops = {41,  64,  88,  112, 136,
                                                       160, 184, 208, 232, 256};

// A row of the table, centred across the window like the table, clear of its neighbours
// with the focus mark around it.
constexpr int kRowLeft = 36;
constexpr int kRowHeight = 20;
// RowArea(2) starts at 88 - 2 = 86 and gives {36, 86, 154, 20}, ending at 105. The next row starts
// at 110. The width 226 - 2 * 36 leaves equal margins, so the area stays centred.
constexpr SDL_Rect RowArea(int place) {
  return {kRowLeft, kRowTops[place] - 2, kWidth - 2 * kRowLeft, kRowHeight};
}

// A table cell's top-left; the label sizes itself to its text.
constexpr SDL_Rect Cell(int x, int y) {
  return {x, y, 0, 0};
}

// Every head and cell gets the same bold white table font on black, the colour the constructor
// also gives the window.
void SetUpCell(platform::Label& label, const std::string& caption) {
  label.SetFont(
      {.Name = "Comic Sans MS", .Height = kTableHeight, .Bold = true, .Color = platform::kWhite});
  label.SetColor(platform::kBlack);
  label.SetCaption(caption);
}

}  // namespace

// Members are built in their declaration order in the header, which this list follows: the heads,
// then each row across. Places, Scores and Names regroup the same labels by column.
TForm5::TForm5(platform::App& app)
    : Form(app, kWidth, kHeight),
      Label31(*this, Cell(kPlaceHeadX, kHeadY)),
      Label32(*this, Cell(kScoreX, kHeadY)),
      Label33(*this, Cell(kNameX, kHeadY)),
      Label1(*this, Cell(kPlaceX, kRowTops[0])),
      Label11(*this, Cell(kScoreX, kRowTops[0])),
      Label21(*this, Cell(kNameX, kRowTops[0])),
      Label2(*this, Cell(kPlaceX, kRowTops[1])),
      Label12(*this, Cell(kScoreX, kRowTops[1])),
      Label22(*this, Cell(kNameX, kRowTops[1])),
      Label3(*this, Cell(kPlaceX, kRowTops[2])),
      Label13(*this, Cell(kScoreX, kRowTops[2])),
      Label23(*this, Cell(kNameX, kRowTops[2])),
      Label4(*this, Cell(kPlaceX, kRowTops[3])),
      Label14(*this, Cell(kScoreX, kRowTops[3])),
      Label24(*this, Cell(kNameX, kRowTops[3])),
      Label5(*this, Cell(kPlaceX, kRowTops[4])),
      Label15(*this, Cell(kScoreX, kRowTops[4])),
      Label25(*this, Cell(kNameX, kRowTops[4])),
      Label6(*this, Cell(kPlaceX, kRowTops[5])),
      Label16(*this, Cell(kScoreX, kRowTops[5])),
      Label26(*this, Cell(kNameX, kRowTops[5])),
      Label7(*this, Cell(kPlaceX, kRowTops[6])),
      Label17(*this, Cell(kScoreX, kRowTops[6])),
      Label27(*this, Cell(kNameX, kRowTops[6])),
      Label8(*this, Cell(kPlaceX, kRowTops[7])),
      Label18(*this, Cell(kScoreX, kRowTops[7])),
      Label28(*this, Cell(kNameX, kRowTops[7])),
      Label9(*this, Cell(kPlaceX, kRowTops[8])),
      Label19(*this, Cell(kScoreX, kRowTops[8])),
      Label29(*this, Cell(kNameX, kRowTops[8])),
      Label10(*this, Cell(kPlaceX, kRowTops[9])),
      Label20(*this, Cell(kScoreX, kRowTops[9])),
      Label30(*this, Cell(kNameX, kRowTops[9])),
      Image1(*this, {64, 288, 97, 49}),
      Label34(*this, {88, 304, 41, 16}),
      Navigation(*this) {
  // Reset on each creation, so a FormClose that comes before any FormShow gives nothing back to
  // the menu.
  ScoresShown = false;
  SetColor(platform::kBlack);
  SetUpCell(Label31, "Place");
  SetUpCell(Label32, "Score");
  SetUpCell(Label33, "Name");
  // Shown until the first FormShow puts the stored scores and names in their place. The place
  // labels keep i + 1 followed by a dot for good.
  const scores::TableText defaults = scores::DefaultTableText();
  for (int i = 0; i < scores::kPlaces; ++i) {
    SetUpCell(*Places()[i], std::to_string(i + 1) + ".");
    SetUpCell(*Scores()[i], defaults.Scores[i]);
    SetUpCell(*Names()[i], defaults.Names[i]);
  }
  SetUpCloseButton(Image1, Label34, [this] { Image1Click(); });
  // Close first, so that Enter still closes the view as it always did.
  Navigation.AddBack(Image1);
  // Added to the navigation after Close, so the arrows move from Close onto the rows. Each row
  // starts hidden until FormShow finds its replay.
  for (int i = 0; i < scores::kPlaces; ++i) {
    ReplayRows[i] = std::make_unique<platform::Image>(*this, RowArea(i));
    // i is captured by value, so each row reports its own place.
    ReplayRows[i]->OnClick = [this, i] { RowClick(i); };
    ReplayRows[i]->Hide();
    Navigation.Add(*ReplayRows[i]);
  }
}

void TForm5::FormCreate() {
  // The Close picture is loaded in FormCreate, not at each showing.
  Image1.LoadFromFile(CloseButtonPicture());
}

void TForm5::FormShow() {
  // Marked before the menu hides its items, so FormClose knows there is something to give back.
  ScoresShown = true;
  flow::SideWindowShown();
  // Shown as stored: a score that is no number is shown all the same.
  const scores::TableText table = scores::ReadTableText(ScoreDir);
  for (int i = 0; i < scores::kPlaces; ++i) {
    Scores()[i]->SetCaption(table.Scores[i]);
    // Names are kept in encoded form; the labels get the decoded form.
    Names()[i]->SetCaption(scores::DecodeStoredName(table.Names[i]));
  }
  // Only the file names are kept. RowReplay reads the file again on each call, both here and at a
  // click.
  replays_ = table.Replays;
  // Each row's replay is loaded in full just to decide whether the row shows; a damaged or missing
  // file leaves the row hidden.
  for (int i = 0; i < scores::kPlaces; ++i) ReplayRows[i]->SetVisible(RowReplay(i).has_value());
}

void TForm5::FormClose() {
  // Only a close that follows a show gives the menu its items back. A second close, or a close of
  // a window never shown, leaves the menu alone.
  if (!ScoresShown) return;
  flow::SideWindowClosed();
  ScoresShown = false;
}

void TForm5::Image1Click() {
  Close();
}

std::optional<core::Replay> TForm5::RowReplay(int place) const {
  // No path when the table names no replay for this place. Otherwise the named file is loaded, and
  // a common::Error from LoadReplay becomes none.
  const std::optional<std::filesystem::path> file = scores::ReplayPath(ScoreDir, replays_[place]);
  if (!file) return std::nullopt;
  try {
    return core::LoadReplay(*file);
  } catch (const common::Error&) {
    // A file gone or damaged leaves the row without a replay, as the rows that name none:
    // there is nothing the player could do about it.
    return std::nullopt;
  }
}

void TForm5::RowClick(int place) {
  // Read again at the click, so a file that is gone since FormShow makes the click do nothing.
  std::optional<core::Replay> replay = RowReplay(place);
  if (!replay) return;
  try {
    // flow throws common::Error when the play window cannot play this replay; the view then stays
    // as it is.
    flow::ReplayRowClicked(std::move(*replay));
  } catch (const common::Error&) {
    // A replay this game cannot play (another field, a picture it lacks) has nothing to
    // play either.
  }
}

// Pointers to this form's own labels, valid only while the form lives.
TForm5::Column TForm5::Places() {
  return {&Label1, &Label2, &Label3, &Label4, &Label5,
          &Label6, &Label7, &Label8, &Label9, &Label10};
}

TForm5::Column TForm5::Scores() {
  return {&Label11, &Label12, &Label13, &Label14, &Label15,
          &Label16, &Label17, &Label18, &Label19, &Label20};
}

TForm5::Column TForm5::Names() {
  return {&Label21, &Label22, &Label23, &Label24, &Label25,
          &Label26, &Label27, &Label28, &Label29, &Label30};
}

}  // namespace screens
