#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "scores/high_score_table.hpp"

namespace scores {

// The folder beside hsc.res that keeps the replays of the top ten's games.
std::filesystem::path ReplayFolder(const std::filesystem::path& baseDir);

// Where the replay a place names is kept; none for a name that is no replay file name
// ("<letters, digits, '-', '_'>.vzr"), so that a name read from the file never leads out of
// the folder.
std::optional<std::filesystem::path> ReplayPath(const std::filesystem::path& baseDir,
                                                std::string_view fileName);

// Stores a game's replay in the folder, made when missing: a new file, flushed to disk and
// renamed to a name no file there has, "<score>.vzr" or "<score>-<n>.vzr". Gives that name,
// or an empty one when the replay could not be stored (its place then has none). Called
// while the table's save holds its lock, so that two copies never take one name.
std::string StoreReplay(const std::filesystem::path& baseDir, std::int32_t score,
                        std::string_view bytes);

// Removes the folder's replays that no place of the table names, and the new files of
// replay saves cut short. Called under the save's lock once the table is stored, so that
// a replay is removed only when no stored table names it any longer. Whatever cannot be
// removed stays.
void RemoveUnnamedReplays(const std::filesystem::path& baseDir, const HighScoreTable& table);

}  // namespace scores
