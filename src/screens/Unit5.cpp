#include "screens/Unit5.hpp"

#include "platform/colors.hpp"

namespace screens {

TForm5* Form5 = nullptr;

namespace {
constexpr int kWidth = 226;
constexpr int kHeight = 338;
}  // namespace

TForm5::TForm5(platform::App& app) : Form(app, kWidth, kHeight) { SetColor(platform::kBlack); }

}  // namespace screens
