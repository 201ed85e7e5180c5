#include "scores/name_codec.hpp"

#include <algorithm>
#include <array>
#include <optional>

namespace scores {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kAsciiEnd = 0x80;

// Windows-1250 bytes 80 ... FF; the five it leaves undefined (81, 83, 88, 90, 98) are
// U+FFFD here, which no typed character encodes to.
constexpr std::array<char32_t, 128> kUpperHalf = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// One UTF-8 sequence at the front of the text, taken off it; nothing when the text does not
// start with a valid one (overlong forms and surrogates are not valid).
std::optional<char32_t> TakeUtf8(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  int length = 1;
  char32_t code = lead;
  char32_t least = 0;
  if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    least = 0x10000;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    least = 0x800;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
    least = 0x80;
  } else if (lead >= kAsciiEnd) {
    return std::nullopt;
  }
  if (text.size() < static_cast<std::size_t>(length)) return std::nullopt;
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (next & 0x3F);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  text.remove_prefix(length);
  return code;
}

// The bytes of the first `count` characters when the text is valid UTF-8 that far and holds
// a character beyond ASCII there; nothing when it reads as Windows-1250.
std::optional<std::size_t> Utf8Length(std::string_view text, std::size_t count) {
  const std::size_t size = text.size();
  bool beyondAscii = false;
  for (std::size_t taken = 0; taken < count && !text.empty(); ++taken) {
    const std::optional<char32_t> code = TakeUtf8(text);
    if (!code) return std::nullopt;
    beyondAscii = beyondAscii || *code >= kAsciiEnd;
  }
  if (!beyondAscii) return std::nullopt;
  return size - text.size();
}

bool ReadsAsUtf8(std::string_view text) {
  return Utf8Length(text, text.size()) == text.size();
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
    return;
  }
  if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  }
  out += static_cast<char>(0x80 | (code & 0x3F));
}

std::optional<char> Windows1250Byte(char32_t code) {
  if (code < kAsciiEnd) return static_cast<char>(code);
  const auto found = std::ranges::find(kUpperHalf, code);
  if (code == kReplacement || found == kUpperHalf.end()) return std::nullopt;
  return static_cast<char>(kAsciiEnd + (found - kUpperHalf.begin()));
}

}  // namespace

std::string DecodeStoredName(std::string_view stored) {
  if (ReadsAsUtf8(stored)) return std::string(stored);
  std::string decoded;
  for (const char c : stored) {
    const auto byte = static_cast<unsigned char>(c);
    AppendUtf8(decoded, byte < kAsciiEnd ? byte : kUpperHalf[byte - kAsciiEnd]);
  }
  return decoded;
}

std::string EncodeTypedName(std::string_view typed) {
  std::string encoded;
  for (std::string_view rest = typed; !rest.empty();) {
    const std::optional<char32_t> code = TakeUtf8(rest);
    const std::optional<char> byte = code ? Windows1250Byte(*code) : std::nullopt;
    if (!byte) return std::string(typed);
    encoded += *byte;
  }
  return ReadsAsUtf8(encoded) ? std::string(typed) : encoded;
}

std::string_view FirstCharacters(std::string_view stored, std::size_t count) {
  return stored.substr(0, Utf8Length(stored, count).value_or(count));
}

}  // namespace scores
