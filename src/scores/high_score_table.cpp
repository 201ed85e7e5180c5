/*
 * Maps the ten places of a high-score table to keys "1" to "10" in three INI sections. Reading
 * fills each missing key with its default, and storing edits the file's existing text. UpdateTable
 * is the one write path: it makes the folders, opens a FileUpdate that holds the folder lock,
 * refuses unreadable or oversized files, and hands the stored text and state to the caller. It
 * writes only when the bytes changed and runs afterWrite before the FileUpdate, and with it the
 * lock, goes away at return. WriteTable is UpdateTable with a callback that ignores what is
 * stored.
 */
#include "scores/high_score_table.hpp"

#include <vector>

#include "common/error.hpp"
#include "scores/file_paths.hpp"
#include "scores/file_update.hpp"
#include "scores/ini_edit.hpp"
#include "scores/ini_values.hpp"
#include "scores/score_text.hpp"

namespace scores {
namespace {

constexpr std::string_view kFileName = "hsc.res";
constexpr std::string_view kScoreSection = "Najbod";
constexpr std::string_view kNameSection = "Najime";
constexpr std::string_view kReplaySection = "Replays";

constexpr std::array<std::string_view, kPlaces> kDefaultScores = {
    "1000", "900", "800", "700", "600", "500", "400", "300", "200", "100"};
constexpr std::array<std::string_view, kPlaces> kDefaultNames = {
    "Gnarlid", "Alien",   "Ysmera", "Gnarlid", "Alien",
    "Ysmera",  "Gnarlid", "Alien",  "Ysmera",  "Gnarlid"};

// Places are keyed "1" ... "10".
std::string PlaceKey(int index) {
  return std::to_string(index + 1);
}

}  // namespace

TableText DefaultTableText() {
  TableText text;
  for (int i = 0; i < kPlaces; ++i) {
    // Replays stay empty: no default place names a replay.
    text.Scores[i] = kDefaultScores[i];
    text.Names[i] = kDefaultNames[i];
  }
  return text;
}

HighScoreTable DefaultTable() {
  return TableFromText(DefaultTableText());
}

std::filesystem::path TablePath(const std::filesystem::path& baseDir) {
  return baseDir / kFileName;
}

TableText TableTextFromBytes(std::string_view bytes) {
  const IniValues ini(bytes);
  TableText text;
  for (int i = 0; i < kPlaces; ++i) {
    const std::string key = PlaceKey(i);
    // Defaults apply key by key, so a file holding some places gets the rest filled from defaults.
    text.Scores[i] = ini.Find(kScoreSection, key).value_or(std::string(kDefaultScores[i]));
    text.Names[i] = ini.Find(kNameSection, key).value_or(std::string(kDefaultNames[i]));
    text.Replays[i] = ini.Find(kReplaySection, key).value_or(std::string());
  }
  return text;
}

HighScoreTable TableFromText(const TableText& text) {
  HighScoreTable table;
  for (int i = 0; i < kPlaces; ++i) {
    // ScoreFromText turns each stored score into a number; one text that is no number fails the
    // whole table.
    table[i] = {ScoreFromText(text.Scores[i]), text.Names[i], text.Replays[i]};
  }
  return table;
}

TableText ReadTableText(const std::filesystem::path& baseDir) {
  // Bytes is empty for a Missing or Unreadable file, so every place reads its default; a TooLarge
  // file is parsed from its first kMaxReadBytes.
  return TableTextFromBytes(ReadFileBytes(TablePath(baseDir)).Bytes);
}

HighScoreTable ReadTable(const std::filesystem::path& baseDir) {
  return TableFromText(ReadTableText(baseDir));
}

std::string StoreTable(std::string_view bytes, const HighScoreTable& table) {
  // The keys and score texts are built here and live until StoreIniValues returns.
  std::array<std::string, kPlaces> keys;
  std::array<std::string, kPlaces> scores;
  std::vector<IniSetting> settings;
  for (int i = 0; i < kPlaces; ++i) {
    keys[i] = PlaceKey(i);
    scores[i] = std::to_string(table[i].Score);
    // The settings are ordered as all scores, then all names, then the replays.
    settings.push_back({kScoreSection, keys[i], scores[i]});
  }
  for (int i = 0; i < kPlaces; ++i) settings.push_back({kNameSection, keys[i], table[i].Name});
  // A file of a table that never had a replay stays without the section.
  const IniValues stored(bytes);
  for (int i = 0; i < kPlaces; ++i) {
    // A replay is written when the place names one or the file already has that key. For example,
    // place 3 whose replay was cleared is written as an empty value rather than left pointing at
    // the old one.
    if (table[i].Replay.empty() && !stored.Find(kReplaySection, keys[i])) continue;
    settings.push_back({kReplaySection, keys[i], table[i].Replay});
  }
  return StoreIniValues(bytes, settings);
}

void UpdateTable(const std::filesystem::path& baseDir, const TableUpdate& update,
                 const BeforeReplace& beforeReplace,
                 const std::function<void(const HighScoreTable&)>& afterWrite) {
  const std::filesystem::path path = TablePath(baseDir);
  const common::Error unable("Unable to write to " + path.string());
  // The folders are made before any lock is taken; failing that throws the same error as a failed
  // write.
  if (!MakeFolders(baseDir)) throw unable;
  FileUpdate file(path);
  const FileBytes& old = file.Current();
  // Rewriting a file that could not be read would lose whatever else it holds.
  if (old.State == FileState::Unreadable) throw unable;
  if (old.State == FileState::TooLarge) {
    // kMaxReadBytes >> 20 is 1, so the message reads "at over 1 MB".
    throw common::Error(unable.what() + std::string(": at over ") +
                        std::to_string(kMaxReadBytes >> 20) +
                        " MB it is no top ten, and it is kept as it is");
  }
  const std::optional<HighScoreTable> table = update(TableTextFromBytes(old.Bytes), old.State);
  // When update gives nothing, the function returns with no write and no afterWrite.
  if (!table) return;
  const std::string bytes = StoreTable(old.Bytes, *table);
  // A Missing file is always written; an existing one is skipped when storing gives back its exact
  // bytes, yet afterWrite still runs.
  const bool unchanged = old.State == FileState::Read && bytes == old.Bytes;
  if (!unchanged && !file.Write(bytes, beforeReplace)) throw unable;
  if (afterWrite) afterWrite(*table);
}

void WriteTable(const std::filesystem::path& baseDir, const HighScoreTable& table,
                const BeforeReplace& beforeReplace) {
  // The callback ignores the stored text and state and returns `table`, which it captures by
  // reference; this works because UpdateTable calls it before returning.
  UpdateTable(
      baseDir, [&](const TableText&, FileState) { return table; }, beforeReplace);
}

}  // namespace scores
