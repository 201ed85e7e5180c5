#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "picture_maker/canvas.hpp"

namespace tools {

// The settings of a procedural picture: lines of a name followed by values (the format is
// described at the top of every .recipe file in art/). A name may repeat where the picture
// takes a list (for instance one line per creature).
class Recipe {
 public:
  // Throws SourceError when the file cannot be read.
  static Recipe Read(const std::filesystem::path& file);

  // Each getter throws SourceError when the name is missing, repeated, or its values are
  // not what is asked for.
  double Number(const std::string& name);
  int Integer(const std::string& name);
  // Exactly `count` numbers.
  std::vector<double> Numbers(const std::string& name, std::size_t count);
  Colour ColourOf(const std::string& name);
  // Everything after the name, as written.
  std::string Text(const std::string& name);
  // The values of every line with this name, in file order, each exactly `count` numbers.
  std::vector<std::vector<double>> List(const std::string& name, std::size_t count);

  // Throws SourceError for the first line whose name no getter asked for: a misspelt
  // setting should not be silently ignored.
  void CheckAllUsed() const;

 private:
  struct Entry {
    int line;
    std::string values;
    bool used = false;
  };

  Entry& Single(const std::string& name);
  std::vector<double> ParseNumbers(const Entry& entry, std::size_t count) const;

  std::filesystem::path file_;
  std::multimap<std::string, Entry> entries_;
};

}  // namespace tools
