#pragma once

#include <filesystem>

namespace screens {

// --check-replay: plays the replay with the game's pictures (BaseDir) and no window, as
// fast as the game runs; prints "score N, M frames" and returns 0 when it came to the
// recorded state, else says where it parted (or why it could not play) and returns 1.
int CheckReplayFile(const std::filesystem::path& path);

}  // namespace screens
