/*
 * Names the file a save of this process writes beside its target, and removes such files left by
 * processes that no longer run. NewFilePath appends "." plus the process id and ".new".
 * RemoveLeftoverNewFiles lists the target's folder, reads a process id out of each name with
 * PidOf, and removes only regular files whose process is gone.
 */
#include "scores/new_files.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "scores/processes.hpp"

namespace scores {
namespace {

// Names as the system spells them: bytes on POSIX, UTF-16 on Windows.
using NativeName = std::basic_string_view<std::filesystem::path::value_type>;

const std::filesystem::path kSuffix = ".new";

// The process id in "<target name>.<pid>.new", written as this process writes it: decimal
// digits without a leading zero.
std::optional<ProcessId> PidOf(NativeName name, NativeName prefix) {
  const NativeName suffix = kSuffix.native();
  if (!name.starts_with(prefix) || !name.ends_with(suffix)) return std::nullopt;
  name.remove_prefix(prefix.size());
  name.remove_suffix(suffix.size());
  // Nine digits for a 32-bit id, so 999999999 fits and pid * 10 cannot overflow.
  constexpr std::size_t kMaxDigits = std::numeric_limits<ProcessId>::digits10;
  // A leading zero is refused, so only names as std::to_string writes them match.
  if (name.empty() || name.size() > kMaxDigits || name.front() == '0') return std::nullopt;
  ProcessId pid = 0;
  for (const auto c : name) {
    if (c < '0' || c > '9') return std::nullopt;
    pid = pid * 10 + static_cast<ProcessId>(c - '0');
  }
  return pid;
}

}  // namespace

std::filesystem::path NewFilePath(const std::filesystem::path& target) {
  std::filesystem::path path = target;
  path += "." + std::to_string(ThisProcess());
  path += kSuffix;
  return path;
}

void RemoveLeftoverNewFiles(const std::filesystem::path& target) {
  std::filesystem::path prefix = target.filename();
  prefix += ".";
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  std::error_code error;
  std::filesystem::directory_iterator entry(folder, error);
  // A folder that cannot be listed, or an error mid-listing, ends the loop quietly.
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    const std::optional<ProcessId> pid = PidOf(entry->path().filename().native(), prefix.native());
    if (!pid || ProcessRuns(*pid)) continue;
    std::error_code ignored;
    // symlink_status does not follow links, so a link with such a name stays.
    if (entry->symlink_status(ignored).type() == std::filesystem::file_type::regular) {
      std::filesystem::remove(entry->path(), ignored);
    }
  }
}

}  // namespace scores
