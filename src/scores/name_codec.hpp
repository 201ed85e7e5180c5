#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace scores {

// Names in the file are 8-bit text in the Central European code page, Windows-1250, as the
// game wrote them on Windows; this game wrote UTF-8 before it knew that. A stored value
// reads as UTF-8 when it is valid UTF-8 holding a character beyond ASCII, and as
// Windows-1250 otherwise (on ASCII the two agree).

// A stored name as UTF-8 for showing. A byte Windows-1250 leaves undefined shows as U+FFFD.
std::string DecodeStoredName(std::string_view stored);

// A typed name (UTF-8) as it is stored: in Windows-1250 when the code page holds every
// character, as UTF-8 otherwise, so that nothing typed is lost. Also as UTF-8 when its
// Windows-1250 bytes would read back as other UTF-8 text ("ÄŚ" is C4 8C, which is "Č").
std::string EncodeTypedName(std::string_view typed);

// The first `count` characters of a stored value, in the code it reads as: bytes for
// Windows-1250, whole UTF-8 sequences for UTF-8, so that no character is cut in two.
std::string_view FirstCharacters(std::string_view stored, std::size_t count);

}  // namespace scores
