#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace scores {

// The profile reader the game was made for hands back at most this many characters (see
// FirstCharacters for what a character is).
inline constexpr std::size_t kMaxValueLength = 2047;

// What reading gives for a value written as `stored`: blanks at either end dropped, then
// cut to kMaxValueLength characters.
std::string ValueAsRead(std::string_view stored);

// The values of an INI text, looked up the way the game's profile reader does it:
// section and key names ignoring letter case, the first of duplicate keys winning.
// Bytes are taken as they are (any 8-bit code page); the text ends at a NUL byte.
class IniValues {
 public:
  explicit IniValues(std::string_view text);
  ~IniValues();
  IniValues(const IniValues&) = delete;
  IniValues& operator=(const IniValues&) = delete;

  std::optional<std::string> Find(std::string_view section, std::string_view key) const;

 private:
  struct Document;
  std::unique_ptr<Document> document_;
};

}  // namespace scores
