/*
 * Turns an art source into numbered meaningful lines and parses their words. Recipes, sprite
 * sheets and fonts all read through these helpers, so all three share one rule for comments,
 * blanks and numbers.
 */
#include "picture_maker/source_lines.hpp"

#include <charconv>
#include <fstream>

#include "picture_maker/source_error.hpp"

namespace tools {

std::vector<SourceLine> ReadSourceLines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SourceError(file, 0, "cannot read the file");
  std::vector<SourceLine> lines;
  std::string text;
  // Binary mode keeps a '\r', which the loop strips. number counts every physical line, skipped
  // ones included, so errors point at the real line.
  for (int number = 1; std::getline(in, text); ++number) {
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) {
      text.pop_back();
    }
    // Kept lines are never empty and never end in a blank, so callers may take their first word.
    // Only a '#' in the first column makes a comment.
    if (text.empty() || text.front() == '#') continue;
    lines.push_back({number, text});
  }
  return lines;
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(" \t", at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
    words.emplace_back(text.substr(start, end - start));
    at = end;
  }
  return words;
}

double ParseNumber(const std::filesystem::path& file, int line, const std::string& word) {
  double value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  // from_chars takes no leading blank or '+', and the end check makes trailing text such as '3x'
  // an error. Out-of-range values also fail.
  if (error != std::errc() || stop != end) {
    throw SourceError(file, line, "'" + word + "' is not a number");
  }
  return value;
}

int ParseInteger(const std::filesystem::path& file, int line, const std::string& word) {
  int value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  if (error != std::errc() || stop != end) {
    throw SourceError(file, line, "'" + word + "' is not a whole number");
  }
  return value;
}

}  // namespace tools
