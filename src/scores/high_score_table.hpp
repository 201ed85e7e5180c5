#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "scores/file_bytes.hpp"

namespace scores {

inline constexpr int kPlaces = 10;

struct HighScoreEntry {
  std::int32_t Score = 0;
  std::string Name;
  std::string Replay{};  // the file name of its game's replay (see ReplayPath); empty: none

  bool operator==(const HighScoreEntry&) const = default;
};

// Place 1 first.
using HighScoreTable = std::array<HighScoreEntry, kPlaces>;

// The table as stored, scores unconverted, for showing.
struct TableText {
  std::array<std::string, kPlaces> Scores;
  std::array<std::string, kPlaces> Names;
  std::array<std::string, kPlaces> Replays;  // empty where a place names none

  bool operator==(const TableText&) const = default;
};

// What every missing key reads as; the file itself is never created with these.
TableText DefaultTableText();
HighScoreTable DefaultTable();

// The file in the base folder: "hsc.res".
std::filesystem::path TablePath(const std::filesystem::path& baseDir);

// Every place as stored, or its default. A missing or unreadable file reads as defaults.
TableText ReadTableText(const std::filesystem::path& baseDir);

// The stored table, scores converted; a score that is no number throws common::Error
// "'<text>' is not a valid integer value".
HighScoreTable ReadTable(const std::filesystem::path& baseDir);

// What to store, given the table as the file holds it now and whether there is a file;
// nothing to store nothing.
using TableUpdate =
    std::function<std::optional<HighScoreTable>(const TableText& stored, FileState state)>;

// One save of the table, made from the file as it stands while every other copy of the game
// waits (see FileUpdate): stores all twenty keys of what `update` gives, and the replay
// keys of the places that name one or named one before, keeping every other byte of the
// file. Makes the base folder, and those above it, when missing. `afterWrite` runs once
// the table is stored (or already was), still under the lock. Throws
// common::Error("Unable to write to <full path>") when the file cannot be read or written,
// or is no regular file, and the same followed by why when it is longer than kMaxReadBytes;
// the file is then as it was, as it is when `update` throws.
void UpdateTable(const std::filesystem::path& baseDir, const TableUpdate& update,
                 const BeforeReplace& beforeReplace = {},
                 const std::function<void(const HighScoreTable&)>& afterWrite = {});

// UpdateTable storing this table.
void WriteTable(const std::filesystem::path& baseDir, const HighScoreTable& table,
                const BeforeReplace& beforeReplace = {});

// The reading and storing above, on the file's bytes.
TableText TableTextFromBytes(std::string_view bytes);
HighScoreTable TableFromText(const TableText& text);
std::string StoreTable(std::string_view bytes, const HighScoreTable& table);

}  // namespace scores
