#include "picture_maker/embedded_source.hpp"

namespace tools {
namespace {

constexpr int kBytesPerLine = 16;

}  // namespace

std::string EmbeddedGameOverSource(std::span<const std::uint8_t> jpeg) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string source =
      "// Written by picture_maker from art/game_over.recipe; edit that, not this.\n"
      "#include \"game_over.hpp\"\n\n"
      "namespace embedded {\n"
      "namespace {\n\n"
      "constexpr std::uint8_t kGameOverJpeg[] = {\n";
  for (std::size_t i = 0; i < jpeg.size(); ++i) {
    source += i % kBytesPerLine == 0 ? "    " : " ";
    source += "0x";
    source += kHex[jpeg[i] >> 4];
    source += kHex[jpeg[i] & 0xF];
    source += ',';
    if (i % kBytesPerLine == kBytesPerLine - 1 || i + 1 == jpeg.size()) source += '\n';
  }
  source +=
      "};\n\n"
      "}  // namespace\n\n"
      "std::span<const std::uint8_t> GameOverJpeg() { return kGameOverJpeg; }\n\n"
      "}  // namespace embedded\n";
  return source;
}

}  // namespace tools
