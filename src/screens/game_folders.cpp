#include "screens/game_folders.hpp"

#include <system_error>

#include "assets/game_files.hpp"
#include "common/error.hpp"
#include "screens/system_folders.hpp"

namespace screens {

std::filesystem::path BaseDir;
std::filesystem::path ScoreDir;
std::optional<std::filesystem::path> BaseDirOption;

namespace {

// The install rules put the game's data here, relative to the program's folder.
const std::filesystem::path kDataFromBin = VOREZORE_DATA_FROM_BIN;
const std::filesystem::path kGameName = "vorezore";
// Windows names an application's folder as its title is written.
const std::filesystem::path kAppDataName = "Vorezore";

// Said instead of guessing a folder: relative paths would name nothing.
std::filesystem::path KnownWorkingDir(const FolderFacts& facts) {
  if (facts.WorkingDir.empty()) {
    throw common::Error(
        "The folder the game was started in cannot be found (was it deleted?): start the game "
        "in another folder, or name its folder with --base-dir");
  }
  return facts.WorkingDir;
}

// Normal, and without the separator that ends a folder named "x/" or "x/.".
std::filesystem::path NormalFolder(const std::filesystem::path& folder) {
  std::filesystem::path normal = folder.lexically_normal();
  if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
  return normal;
}

std::optional<std::filesystem::path> InstalledBaseDir(const std::filesystem::path& executable) {
  if (executable.empty()) return std::nullopt;
  const std::filesystem::path data = NormalFolder(executable.parent_path() / kDataFromBin);
  std::error_code error;
  if (!std::filesystem::is_directory(data / assets::kPicturesFolder, error)) return std::nullopt;
  return data;
}

// The player's data folder, as Windows or the XDG base directories have it: a relative
// XDG_DATA_HOME is no folder at all and counts as unset.
std::filesystem::path PlayerDataDir(const FolderFacts& facts) {
  if (facts.AppData && facts.AppData->is_absolute()) return *facts.AppData / kAppDataName;
  if (facts.XdgDataHome && facts.XdgDataHome->is_absolute()) {
    return facts.XdgDataHome->lexically_normal() / kGameName;
  }
  if (facts.Home && !facts.Home->empty()) {
    return (*facts.Home / ".local" / "share" / kGameName).lexically_normal();
  }
  return KnownWorkingDir(facts);
}

}  // namespace

GameFolders ChooseFolders(const FolderFacts& facts) {
  if (facts.BaseDirOption) {
    const std::filesystem::path& option = *facts.BaseDirOption;
    const std::filesystem::path dir =
        NormalFolder(option.is_absolute() ? option : KnownWorkingDir(facts) / option);
    return {dir, dir};
  }
  if (auto installed = InstalledBaseDir(facts.Executable)) {
    return {*installed, PlayerDataDir(facts)};
  }
  return {KnownWorkingDir(facts), KnownWorkingDir(facts)};
}

FolderFacts ReadFolderFacts() {
  FolderFacts facts;
  facts.BaseDirOption = BaseDirOption;
  facts.Executable = ExecutablePath();
  std::error_code error;
  facts.WorkingDir = std::filesystem::current_path(error);
  ReadPlayerDataFacts(facts);
  return facts;
}

void CaptureFolders() {
  const GameFolders folders = ChooseFolders(ReadFolderFacts());
  BaseDir = folders.BaseDir;
  ScoreDir = folders.ScoreDir;
}

}  // namespace screens
