/*
 * Keeps each high score's replay as a file in a "replays" folder under the base folder, and checks
 * every file name so that a stored name can only point to a file inside that folder. StoreReplay
 * takes the first free name in the order "<score>.vzr", "<score>-2.vzr", "<score>-3.vzr" and so
 * on, trying at most kMostNamesTried names, and writes the bytes through ReplaceFile.
 * RemoveUnnamedReplays compares the folder with a table and deletes the regular files that no
 * place names. It also deletes the ".<digits>.new" files that a save cut short leaves behind.
 */
#include "scores/replay_files.hpp"

#include <algorithm>
#include <set>
#include <system_error>

#include "scores/file_bytes.hpp"
#include "scores/file_paths.hpp"

namespace scores {
namespace {

constexpr std::string_view kFolderName = "replays";
constexpr std::string_view kExtension = ".vzr";
constexpr std::string_view kNewSuffix = ".new";
// Far more than the ten places and what cut-short saves may leave beside them.
constexpr int kMostNamesTried = 1000;
// Long enough for any score and count; a longer name is none this game gave.
constexpr std::size_t kLongestStem = 40;

// No '.', '/' or '\\' is allowed in a stem, so a replay name can never climb out of the folder or
// carry a second extension.
bool IsStemCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
         c == '_';
}

bool IsReplayName(std::string_view name) {
  if (!name.ends_with(kExtension)) return false;
  // For example, "1500-2.vzr" leaves the stem "1500-2": six characters, all of them allowed.
  const std::string_view stem = name.substr(0, name.size() - kExtension.size());
  return !stem.empty() && stem.size() <= kLongestStem &&
         std::all_of(stem.begin(), stem.end(), IsStemCharacter);
}

// "<replay name>.<digits>.new": what a replay save cut short before its rename leaves.
bool IsLeftoverNewFile(std::string_view name) {
  if (!name.ends_with(kNewSuffix)) return false;
  name.remove_suffix(kNewSuffix.size());
  // For example, "1500.vzr.123.new" is cut to "1500.vzr.123", so the digits are "123" and the
  // rest, "1500.vzr", must be a replay name. The dot + 1 test rejects a name whose digits are
  // empty.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot + 1 == name.size()) return false;
  const std::string_view digits = name.substr(dot + 1);
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
         IsReplayName(name.substr(0, dot));
}

// The name when it is plain ASCII, as every name this game gives is; otherwise none.
std::optional<std::string> AsciiName(const std::filesystem::path& path) {
  const std::filesystem::path file = path.filename();
  std::string name;
  for (const auto c : file.native()) {
    // Where the native character is a signed char, a byte above 0x7F is negative and converts to a
    // huge value, so it is rejected as well.
    if (static_cast<std::uint32_t>(c) > 0x7F) return std::nullopt;
    name.push_back(static_cast<char>(c));
  }
  return name;
}

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  // The link itself is checked, so a link that leads nowhere still takes up its name. Any failure
  // other than "not found" also counts as taken.
  return std::filesystem::symlink_status(path, error).type() !=
         std::filesystem::file_type::not_found;
}

}  // namespace

std::filesystem::path ReplayFolder(const std::filesystem::path& baseDir) {
  return baseDir / kFolderName;
}

std::optional<std::filesystem::path> ReplayPath(const std::filesystem::path& baseDir,
                                                std::string_view fileName) {
  if (!IsReplayName(fileName)) return std::nullopt;
  return ReplayFolder(baseDir) / fileName;
}

std::string StoreReplay(const std::filesystem::path& baseDir, std::int32_t score,
                        std::string_view bytes) {
  const std::filesystem::path folder = ReplayFolder(baseDir);
  if (!MakeFolders(folder)) return {};
  const std::string stem = std::to_string(score);
  for (int n = 1; n <= kMostNamesTried; ++n) {
    const std::string name =
        (n == 1 ? stem : stem + "-" + std::to_string(n)) + std::string(kExtension);
    // This takes no lock of its own, so the name stays free only because the caller holds the
    // save's lock.
    if (Exists(folder / name)) continue;
    // Only the first free name is tried. If the write fails, an empty name comes back and no later
    // name is tried.
    return ReplaceFile(folder / name, bytes) == Replaced::Yes ? name : std::string();
  }
  return {};
}

void RemoveUnnamedReplays(const std::filesystem::path& baseDir, const HighScoreTable& table) {
  std::set<std::string, std::less<>> named;
  // A place with no replay adds an empty name, which matches no file because an empty stem is no
  // replay name.
  for (const HighScoreEntry& entry : table) named.insert(entry.Replay);
  std::error_code error;
  std::filesystem::directory_iterator entry(ReplayFolder(baseDir), error);
  // An error, including a missing folder, ends the walk and leaves every file not yet reached.
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    const std::optional<std::string> name = AsciiName(entry->path());
    if (!name) continue;
    const bool unnamed = IsReplayName(*name) && !named.contains(*name);
    if (!unnamed && !IsLeftoverNewFile(*name)) continue;
    std::error_code ignored;
    // Links and folders with replay-like names are left alone, and a link is not followed to its
    // target.
    if (entry->symlink_status(ignored).type() == std::filesystem::file_type::regular) {
      std::filesystem::remove(entry->path(), ignored);
    }
  }
}

}  // namespace scores
