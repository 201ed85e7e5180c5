/*
 * Reads the POSIX folder facts: the executable through /proc/self/exe, and the player's data
 * folders from XDG_DATA_HOME and the home folder.
 */
#include "screens/system_folders.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <system_error>

namespace screens {
namespace {

std::optional<std::filesystem::path> Environment(const char* name) {
  const char* value = std::getenv(name);
  // Unset and empty both count as absent, so an empty HOME falls back to the password entry.
  if (!value || !*value) return std::nullopt;
  return std::filesystem::path(value);
}

std::optional<std::filesystem::path> HomeDir() {
  if (auto home = Environment("HOME")) return home;
  const passwd* user = ::getpwuid(::getuid());
  if (!user || !user->pw_dir) return std::nullopt;
  return std::filesystem::path(user->pw_dir);
}

}  // namespace

std::filesystem::path ExecutablePath() {
  std::error_code error;
  // With an error_code, read_symlink returns an empty path on failure, which the facts take as
  // unknown.
  return std::filesystem::read_symlink("/proc/self/exe", error);
}

void ReadPlayerDataFacts(FolderFacts& facts) {
  facts.XdgDataHome = Environment("XDG_DATA_HOME");
  facts.Home = HomeDir();
}

}  // namespace screens
