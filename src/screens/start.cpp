#include "screens/start.hpp"

namespace screens {

std::filesystem::path BaseDir;
TForm3* Form3 = nullptr;

namespace {
constexpr int kWidth = 688;
constexpr int kHeight = 453;
}  // namespace

TForm3::TForm3(platform::App& app) : Form(app, kWidth, kHeight) {}

void TForm3::FormCreate() { BaseDir = std::filesystem::current_path(); }

void TForm3::FormShow() {
  ShowMainItems();
  HideDifficultyItems();
}

void TForm3::ShowMainItems() {}
void TForm3::HideMainItems() {}
void TForm3::ShowDifficultyItems() {}
void TForm3::HideDifficultyItems() {}

}  // namespace screens
