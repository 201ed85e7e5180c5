#pragma once

#include <filesystem>

namespace scores {

// Where a save of this process writes the new file before renaming it over the target:
// "<target>.<pid>.new", beside it.
std::filesystem::path NewFilePath(const std::filesystem::path& target);

// Removes the new files of saves that were cut short before their rename: only regular
// files named exactly "<target name>.<pid>.new" beside the target whose process no longer
// runs. Nothing is followed; whatever cannot be removed stays.
void RemoveLeftoverNewFiles(const std::filesystem::path& target);

}  // namespace scores
