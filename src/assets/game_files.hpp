#pragma once

#include <array>
#include <string_view>

namespace assets {

// The play field: the play window's client area, which the menu and the game over share.
inline constexpr int kFieldWidth = 688;
inline constexpr int kFieldHeight = 453;

// The folder of the base folder that holds the picture files below.
inline constexpr std::string_view kPicturesFolder = "Pictures";

// The game's picture files, by what they show.
inline constexpr std::string_view kBackgroundFile = "bkgr.jpg";
inline constexpr std::string_view kPlayerFile = "player.bmp";
inline constexpr std::string_view kCreaturesFile = "gnarl.bmp";
inline constexpr std::string_view kInfectedFile = "infected.bmp";
inline constexpr std::string_view kFoodFile = "food.bmp";
inline constexpr std::string_view kFreezeFile = "frz.bmp";
inline constexpr std::string_view kMenuBackdropFile = "gnarlba.jpg";
inline constexpr std::string_view kLargeButtonFile = "botun.bmp";
inline constexpr std::string_view kSmallButtonFile = "botun1.bmp";

// Every one of them, as the picture tool paints them.
inline constexpr std::array kPictureFiles = {
    kBackgroundFile, kPlayerFile,       kCreaturesFile,   kInfectedFile,    kFoodFile,
    kFreezeFile,     kMenuBackdropFile, kLargeButtonFile, kSmallButtonFile,
};

}  // namespace assets
