#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace scores {

// Where things are in an INI text, found by the same rules IniValues reads it with, so an
// edit can touch exactly the bytes a key's value occupies. Positions index the text.
struct IniLayout {
  struct Entry {
    std::string_view Section;
    std::string_view Key;
    std::size_t ValueBegin;  // the value without blanks at either end
    std::size_t ValueEnd;
    std::size_t LineEnd;  // where the line break after the value starts
  };
  // A section header; a "[" line without "]" counts as one whose name has a line break.
  struct Header {
    std::string_view Section;
    std::size_t LineEnd;
    std::size_t FirstEntry;  // index into Entries of the first entry under this header
    std::size_t EntryCount;
  };

  std::vector<Entry> Entries;  // in file order
  std::vector<Header> Headers;
  std::string_view LineBreak;  // the text's own, "\n" when it has none
  std::size_t ContentBegin;    // after a UTF-8 signature
  std::size_t ContentEnd;      // the text's end, or the first NUL byte, where reading stops
  // A "[" with nothing but blanks after it: the reader would take the next line's text
  // as its section name, so nothing may be appended after it.
  std::optional<std::size_t> OpenBracket;
};

IniLayout ScanIniLayout(std::string_view text);

// Letter case ignored in the ASCII letters only, as the reader compares names.
bool SameIniName(std::string_view left, std::string_view right);

}  // namespace scores
