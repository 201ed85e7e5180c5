#include "screens/Unit4.hpp"

#include "platform/colors.hpp"

namespace screens {

TForm4* Form4 = nullptr;

namespace {
constexpr int kWidth = 368;
constexpr int kHeight = 289;
}  // namespace

TForm4::TForm4(platform::App& app) : Form(app, kWidth, kHeight) { SetColor(platform::kBlack); }

}  // namespace screens
