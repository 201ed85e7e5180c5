#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace tools {

// A fault in an art source, with the file and line so that whoever edits it can find it.
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::filesystem::path& file, int line, const std::string& what)
      : std::runtime_error(file.filename().string() + ":" + std::to_string(line) + ": " + what) {}
};

}  // namespace tools
