/*
 * Gives the story and high-score windows the same Close button: a picture and a caption over it
 * that share one click handler, with the picture taken from the base folder.
 */
#include "screens/close_button.hpp"

#include "assets/image_set.hpp"
#include "platform/ui/colors.hpp"
#include "screens/game_folders.hpp"

namespace screens {

namespace {
constexpr int kCaptionHeight = 13;  // pixels per em
}  // namespace

void SetUpCloseButton(platform::Image& image, platform::Label& label,
                      const std::function<void()>& onClick) {
  label.SetFont(
      {.Name = "MS Sans Serif", .Height = kCaptionHeight, .Bold = true, .Color = platform::kWhite});
  // Without auto size, the label keeps the rectangle it was made with, so the caption is centred
  // across the button.
  label.SetAutoSize(false);
  label.SetAlignment(platform::Alignment::Center);
  label.SetTransparent(true);
  label.SetCaption("Close");
  image.OnClick = onClick;
  label.OnClick = onClick;
}

std::filesystem::path CloseButtonPicture() {
  return assets::PicturePath(BaseDir, assets::kSmallButtonFile);
}

}  // namespace screens
