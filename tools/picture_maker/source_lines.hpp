#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// One meaningful line of an art source: blank lines and lines starting with '#' are gone.
struct SourceLine {
  int number;
  std::string text;
};

// The file's meaningful lines, without line ends or trailing blanks; throws SourceError
// (line 0) when the file cannot be read.
std::vector<SourceLine> ReadSourceLines(const std::filesystem::path& file);

// The text split at runs of blanks.
std::vector<std::string> SplitWords(std::string_view text);

// A whole number or a decimal; throws SourceError naming the word otherwise.
double ParseNumber(const std::filesystem::path& file, int line, const std::string& word);
int ParseInteger(const std::filesystem::path& file, int line, const std::string& word);

}  // namespace tools
