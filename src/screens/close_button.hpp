#pragma once

#include <filesystem>
#include <functional>

#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"

namespace screens {

// The Close button of the story and high-score windows: an opaque button picture with a
// transparent "Close" on it, both closing the window.
void SetUpCloseButton(platform::Image& image, platform::Label& label,
                      const std::function<void()>& onClick);

// Where the Close button's picture is loaded from.
std::filesystem::path CloseButtonPicture();

}  // namespace screens
