#include "screens/gover.hpp"

#include "platform/colors.hpp"

namespace screens {

TForm2* Form2 = nullptr;

namespace {
constexpr int kWidth = 688;
constexpr int kHeight = 453;
}  // namespace

TForm2::TForm2(platform::App& app) : Form(app, kWidth, kHeight) { SetColor(platform::kBlack); }

}  // namespace screens
