#pragma once

#include <filesystem>
#include <optional>

namespace screens {

// Where the game's files are, chosen once at start, before any picture is loaded, and never
// changed.
// The folder holding the `Pictures` folder.
extern std::filesystem::path BaseDir;
// The folder holding the top ten, `hsc.res`.
extern std::filesystem::path ScoreDir;

// The folder given with --base-dir, set before the windows are created; none by default.
extern std::optional<std::filesystem::path> BaseDirOption;

// What the choice of folders rests on.
struct FolderFacts {
  std::optional<std::filesystem::path> BaseDirOption;
  std::filesystem::path Executable;  // this program's file; empty when unknown
  std::filesystem::path WorkingDir;  // empty when it cannot be found (it was deleted)
  std::optional<std::filesystem::path> XdgDataHome;  // as set in the environment
  std::optional<std::filesystem::path> Home;
  // Windows' folder for each user's application data (%APPDATA%); never set on POSIX.
  std::optional<std::filesystem::path> AppData;
};

struct GameFolders {
  std::filesystem::path BaseDir;
  std::filesystem::path ScoreDir;

  bool operator==(const GameFolders&) const = default;
};

// --base-dir serves both. An installed program (pictures in the data folder beside its
// `bin`, or on Windows beside the program) takes its pictures from there and keeps the top
// ten in the player's data folder (%APPDATA%\Vorezore on Windows), wherever it was started:
// the home folder's own `Pictures` are the player's photos.
// Anywhere else, both are the working directory. Throws common::Error when the choice needs
// a working directory that cannot be found.
GameFolders ChooseFolders(const FolderFacts& facts);

// The facts of this process: its executable, working directory and environment.
FolderFacts ReadFolderFacts();

// Sets BaseDir and ScoreDir from this process's facts; throws as ChooseFolders does.
void CaptureFolders();

}  // namespace screens
