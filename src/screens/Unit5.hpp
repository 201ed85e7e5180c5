#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/replay.hpp"
#include "platform/ui/form.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/key_navigation.hpp"
#include "platform/widgets/label.hpp"
#include "scores/high_score_table.hpp"

namespace screens {

// Set while the high-score window has the menu's main items hidden; cleared when it gives
// them back. False again whenever the high-score window is created.
extern bool ScoresShown;

// The top ten as stored, read afresh each time the window opens.
class TForm5 : public platform::Form {
 public:
  explicit TForm5(platform::App& app);

  void FormCreate() override;
  void FormShow() override;
  void FormClose() override;

  void Image1Click();  // Close
  // A click on a row (place 0 first), or Enter on it: plays the row's replay; a row whose
  // file is gone or cannot be played has nothing to play.
  void RowClick(int place);

  using Column = std::array<platform::Label*, scores::kPlaces>;
  // Label1 ... Label10, Label11 ... Label20, Label21 ... Label30: place 1 first.
  Column Places();
  Column Scores();
  Column Names();

  // The column heads, then the table row by row across (a long score runs under the name
  // beside it), then the Close button and the keys' focus mark.
  platform::Label Label31;
  platform::Label Label32;
  platform::Label Label33;
  platform::Label Label1;
  platform::Label Label11;
  platform::Label Label21;
  platform::Label Label2;
  platform::Label Label12;
  platform::Label Label22;
  platform::Label Label3;
  platform::Label Label13;
  platform::Label Label23;
  platform::Label Label4;
  platform::Label Label14;
  platform::Label Label24;
  platform::Label Label5;
  platform::Label Label15;
  platform::Label Label25;
  platform::Label Label6;
  platform::Label Label16;
  platform::Label Label26;
  platform::Label Label7;
  platform::Label Label17;
  platform::Label Label27;
  platform::Label Label8;
  platform::Label Label18;
  platform::Label Label28;
  platform::Label Label9;
  platform::Label Label19;
  platform::Label Label29;
  platform::Label Label10;
  platform::Label Label20;
  platform::Label Label30;
  platform::Image Image1;
  platform::Label Label34;
  // Escape, or Enter on Close; the arrows go on from Close through the rows that name a
  // replay.
  platform::KeyNavigation Navigation;
  // Over each row, taking its clicks and the keys' focus mark: shown only where the table
  // names a replay. No picture, so nothing of it is drawn but the mark.
  std::array<std::unique_ptr<platform::Image>, scores::kPlaces> ReplayRows;

 private:
  // The replay a place names, read afresh; none when it names none, or one that is gone or
  // damaged.
  std::optional<core::Replay> RowReplay(int place) const;

  // The file name each place's replay has in the table as last read.
  std::array<std::string, scores::kPlaces> replays_;
};

extern TForm5* Form5;

}  // namespace screens
