#include "scores/file_replacement.hpp"

#include <system_error>
#include <utility>

namespace scores {

FileReplacement::FileReplacement(std::filesystem::path path) : path_(std::move(path)) {
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);  // left over from a save of this process cut short
  file_ = common::RegularFile::CreateNew(path_);
}

FileReplacement::~FileReplacement() {
  file_ = {};
  std::error_code ignored;
  if (!renamed_) std::filesystem::remove(path_, ignored);
}

}  // namespace scores
