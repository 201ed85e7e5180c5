#pragma once

#include <filesystem>

#include "screens/game_folders.hpp"

namespace screens {

// What the system says about this program's folders, each system's calls in a file of
// their own (posix_system_folders.cpp, win32_system_folders.cpp).

// This program's own file, followed to where it really is; empty when unknown.
std::filesystem::path ExecutablePath();

// Where the system keeps the player's data: XDG_DATA_HOME and the home folder on POSIX,
// the roaming application data folder on Windows.
void ReadPlayerDataFacts(FolderFacts& facts);

}  // namespace screens
