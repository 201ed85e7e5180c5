#pragma once

#include "assets/picture.hpp"

namespace platform {

// The classic desktop look, and the plain colours the windows name.
inline constexpr assets::Rgb kButtonFace{212, 208, 200};
inline constexpr assets::Rgb kButtonHighlight{255, 255, 255};
inline constexpr assets::Rgb kButtonShadow{128, 128, 128};
inline constexpr assets::Rgb kDarkShadow{64, 64, 64};
inline constexpr assets::Rgb kHighlight{10, 36, 106};
inline constexpr assets::Rgb kHighlightText{255, 255, 255};
inline constexpr assets::Rgb kWindowColor{255, 255, 255};
inline constexpr assets::Rgb kBlack{0, 0, 0};
inline constexpr assets::Rgb kWhite{255, 255, 255};
inline constexpr assets::Rgb kYellow{255, 255, 0};
inline constexpr assets::Rgb kRed{255, 0, 0};
// The focus mark around a button picture: the plates' own accent (art/botun.recipe).
inline constexpr assets::Rgb kFocusMark{255, 152, 40};

}  // namespace platform
