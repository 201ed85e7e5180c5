#pragma once

#include <span>
#include <string>
#include <string_view>

namespace scores {

// A value to store under a section and key.
struct IniSetting {
  std::string_view Section;
  std::string_view Key;
  std::string_view Value;
};

// The INI text with every setting stored in it and nothing else changed: a key that
// already reads as its value is left as it is, another one gets its value replaced in
// place, a missing key goes at the end of its section's first block, and a missing
// section is added at the end, all in the text's own line breaks. A key named twice is
// stored with its first value.
std::string StoreIniValues(std::string_view text, std::span<const IniSetting> settings);

// A value as it is stored: control characters, line breaks among them, become spaces, so
// that a value can neither end its line early nor forge other keys.
std::string StorableIniValue(std::string_view value);

}  // namespace scores
