#pragma once

namespace common::keys {

// Key numbers as the windows' key handlers and the game compare them: letters are their
// capital letter's code, digits their digit's, and the named keys below.
inline constexpr int kVkBack = 8;
inline constexpr int kVkTab = 9;
inline constexpr int kVkReturn = 13;
inline constexpr int kVkEscape = 27;
inline constexpr int kVkSpace = 32;
inline constexpr int kVkEnd = 35;
inline constexpr int kVkHome = 36;
inline constexpr int kVkLeft = 37;
inline constexpr int kVkUp = 38;
inline constexpr int kVkRight = 39;
inline constexpr int kVkDown = 40;
inline constexpr int kVkDelete = 46;
inline constexpr int kVkNumpad0 = 96;
inline constexpr int kVkF1 = 112;

}  // namespace common::keys
