#include "screens/Unit6.hpp"

#include "platform/colors.hpp"

namespace screens {

TForm6* Form6 = nullptr;

namespace {
constexpr int kWidth = 334;
constexpr int kHeight = 179;
}  // namespace

TForm6::TForm6(platform::App& app) : Form(app, kWidth, kHeight) { SetColor(platform::kBlack); }

}  // namespace screens
