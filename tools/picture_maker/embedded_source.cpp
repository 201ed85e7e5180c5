/*
 * Writes the C++ source that embeds the Game Over JPEG bytes and the window icon's ARGB words as
 * constant arrays. It also defines GameOverJpeg and WindowIconArgb to return spans over those
 * arrays. The icon's side is checked against kWindowIconSide before any text is built, so the
 * written array matches the side the header promises.
 */
#include "picture_maker/embedded_source.hpp"

#include <stdexcept>

#include "embedded/window_icon.hpp"

namespace tools {
namespace {

constexpr std::size_t kBytesPerLine = 16;
constexpr std::size_t kWordsPerLine = 8;

// The values as the lines of a C++ array's initializer, in hexadecimal of `digits` digits.
template <class Value>
std::string HexLines(std::span<const Value> values, int digits, std::size_t perLine) {
  // Writes each value with exactly `digits` hex digits and a comma after it. Each line starts with
  // four spaces, and a line ends after every perLine-th value and after the last one. For example,
  // the bytes ff d8 with 16 per line give "    0xff, 0xd8,\n".
  static constexpr char kHex[] = "0123456789abcdef";
  std::string lines;
  for (std::size_t i = 0; i < values.size(); ++i) {
    lines += i % perLine == 0 ? "    " : " ";
    lines += "0x";
    // Takes one nibble at a time, most significant first. For 8 digits the shifts are 28, 24, and
    // so on down to 0.
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
      lines += kHex[(values[i] >> shift) & 0xF];
    lines += ',';
    if (i % perLine == perLine - 1 || i + 1 == values.size()) lines += '\n';
  }
  return lines;
}

}  // namespace

std::string EmbeddedSource(std::span<const std::uint8_t> jpeg, const Icon& windowIcon) {
  // A side that does not match is rejected before any source is written.
  if (windowIcon.size != embedded::kWindowIconSide) {
    throw std::runtime_error("icon: the window's icon must be " +
                             std::to_string(embedded::kWindowIconSide) + " pixels square");
  }
  return "// Written by picture_maker from art/game_over.recipe and art/icon.recipe; edit those,\n"
         "// not this.\n"
         "#include \"embedded/game_over.hpp\"\n"
         "#include \"embedded/window_icon.hpp\"\n\n"
         "namespace embedded {\n"
         "namespace {\n\n"
         "constexpr std::uint8_t kGameOverJpeg[] = {\n" +
         HexLines(jpeg, 2, kBytesPerLine) +
         "};\n\n"
         "constexpr std::uint32_t kWindowIconArgb[] = {\n" +
         HexLines(std::span<const std::uint32_t>(windowIcon.argb), 8, kWordsPerLine) +
         "};\n\n"
         "}  // namespace\n\n"
         "std::span<const std::uint8_t> GameOverJpeg() { return kGameOverJpeg; }\n\n"
         "std::span<const std::uint32_t> WindowIconArgb() { return kWindowIconArgb; }\n\n"
         "}  // namespace embedded\n";
}

}  // namespace tools
