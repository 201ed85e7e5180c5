/*
 * Loads a recipe into a multimap from setting name to line number and value text, and hands the
 * values out through typed getters. Every getter marks the entries it reads, so that CheckAllUsed,
 * called once the picture has asked for everything, can report leftovers. Every fault becomes a
 * SourceError carrying the recipe file and the offending line.
 */
#include "picture_maker/recipe.hpp"

#include <cmath>

#include "picture_maker/source_error.hpp"
#include "picture_maker/source_lines.hpp"

namespace tools {

Recipe Recipe::Read(const std::filesystem::path& file) {
  Recipe recipe;
  recipe.file_ = file;
  for (const SourceLine& line : ReadSourceLines(file)) {
    // The name runs to the first blank and the values start at the next non-blank, so 'sky  10 20
    // 30' gives 'sky' and '10 20 30', and a bare name gives empty values.
    const std::size_t nameEnd = std::min(line.text.find_first_of(" \t"), line.text.size());
    const std::size_t valuesStart =
        std::min(line.text.find_first_not_of(" \t", nameEnd), line.text.size());
    recipe.entries_.emplace(line.text.substr(0, nameEnd),
                            Entry{line.number, line.text.substr(valuesStart)});
  }
  return recipe;
}

Recipe::Entry& Recipe::Single(const std::string& name) {
  const auto [first, last] = entries_.equal_range(name);
  // A missing setting has no line, hence 0; a repeat is reported at its second line in file order.
  if (first == last) throw SourceError(file_, 0, "the setting '" + name + "' is missing");
  if (std::next(first) != last) {
    throw SourceError(file_, std::next(first)->second.line, "a second '" + name + "'");
  }
  first->second.used = true;
  return first->second;
}

std::vector<double> Recipe::ParseNumbers(const Entry& entry, std::size_t count) const {
  const std::vector<std::string> words = SplitWords(entry.values);
  if (words.size() != count) {
    throw SourceError(file_, entry.line, "expected " + std::to_string(count) + " numbers");
  }
  std::vector<double> numbers;
  for (const std::string& word : words) numbers.push_back(ParseNumber(file_, entry.line, word));
  return numbers;
}

double Recipe::Number(const std::string& name) {
  return ParseNumbers(Single(name), 1)[0];
}

int Recipe::Integer(const std::string& name) {
  const Entry& entry = Single(name);
  // The whole value text goes to ParseInteger, so '3 4' fails at the blank rather than yielding 3.
  return ParseInteger(file_, entry.line, entry.values);
}

std::vector<double> Recipe::Numbers(const std::string& name, std::size_t count) {
  return ParseNumbers(Single(name), count);
}

Colour Recipe::ColourOf(const std::string& name) {
  const Entry& entry = Single(name);
  const std::vector<double> channels = ParseNumbers(entry, 3);
  for (double channel : channels) {
    // Rejects 12.5 as well as 256.
    if (channel < 0 || channel > 255 || channel != std::floor(channel)) {
      throw SourceError(file_, entry.line, "a colour channel is a whole number 0 to 255");
    }
  }
  return {channels[0], channels[1], channels[2]};
}

std::string Recipe::Text(const std::string& name) {
  const Entry& entry = Single(name);
  if (entry.values.empty()) throw SourceError(file_, entry.line, "the text is missing");
  return entry.values;
}

std::vector<std::vector<double>> Recipe::List(const std::string& name, std::size_t count) {
  std::vector<std::vector<double>> list;
  const auto [first, last] = entries_.equal_range(name);
  // No matching line gives an empty list, not an error.
  for (auto it = first; it != last; ++it) {
    it->second.used = true;
    list.push_back(ParseNumbers(it->second, count));
  }
  return list;
}

void Recipe::CheckAllUsed() const {
  // Walks the entries in name order, so the one reported is the unused name that sorts first, at
  // its own line.
  for (const auto& [name, entry] : entries_) {
    if (!entry.used) throw SourceError(file_, entry.line, "unknown setting '" + name + "'");
  }
}

}  // namespace tools
