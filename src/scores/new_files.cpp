#include "scores/new_files.hpp"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace scores {
namespace {

constexpr std::string_view kSuffix = ".new";

// The process id in "<target name>.<pid>.new", written as this process writes it: decimal
// digits without a leading zero.
std::optional<pid_t> PidOf(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix) || !name.ends_with(kSuffix)) return std::nullopt;
  name.remove_prefix(prefix.size());
  name.remove_suffix(kSuffix.size());
  constexpr std::size_t kMaxDigits = std::numeric_limits<pid_t>::digits10;
  if (name.empty() || name.size() > kMaxDigits || name.front() == '0') return std::nullopt;
  if (!std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return static_cast<pid_t>(std::stol(std::string(name)));
}

bool Runs(pid_t pid) {
  // EPERM: it runs, as another user.
  return ::kill(pid, 0) == 0 || errno != ESRCH;
}

}  // namespace

std::filesystem::path NewFilePath(const std::filesystem::path& target) {
  std::filesystem::path path = target;
  path += "." + std::to_string(::getpid()) + std::string(kSuffix);
  return path;
}

void RemoveLeftoverNewFiles(const std::filesystem::path& target) {
  const std::string prefix = target.filename().string() + ".";
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  std::error_code error;
  std::filesystem::directory_iterator entry(folder, error);
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    const std::optional<pid_t> pid = PidOf(entry->path().filename().native(), prefix);
    if (!pid || Runs(*pid)) continue;
    std::error_code ignored;
    if (entry->symlink_status(ignored).type() == std::filesystem::file_type::regular) {
      std::filesystem::remove(entry->path(), ignored);
    }
  }
}

}  // namespace scores
