/*
 * Reads a text sprite sheet and paints it. SheetReader walks the statement lines once, collecting
 * a frame size, a transparent colour, a palette of one-character keys and frames stored as rows of
 * keys. Paint then lays the frames left to right in one surface. The size must come before any
 * frame and the transparent colour before any palette entry. Frames are numbered 0, 1, 2 ... in
 * file order, and each one either lists its rows on the following lines or copies an earlier frame
 * flipped left to right.
 */
#include "picture_maker/sprite_sheet.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "picture_maker/source_error.hpp"
#include "picture_maker/source_lines.hpp"

namespace tools {
namespace {

constexpr char kTransparentKey = '.';
constexpr int kMaxFrameSide = 256;
constexpr int kMaxFrames = 64;

using Frame = std::vector<std::string>;

class SheetReader {
 public:
  explicit SheetReader(std::filesystem::path file) : file_(std::move(file)) {}

  SpriteSheet Read() {
    const std::vector<SourceLine> lines = ReadSourceLines(file_);
    std::size_t at = 0;
    while (at < lines.size()) at = ReadStatement(lines, at);
    if (frames_.empty()) Fail(lines.empty() ? 0 : lines.back().number, "no frame");
    return Paint();
  }

 private:
  [[noreturn]] void Fail(int line, const std::string& what) const {
    throw SourceError(file_, line, what);
  }

  // Reads the statement at lines[at] and returns the index of the next one.
  std::size_t ReadStatement(const std::vector<SourceLine>& lines, std::size_t at) {
    const SourceLine& line = lines[at];
    const std::vector<std::string> words = SplitWords(line.text);
    // ReadSourceLines keeps no empty or blank-only line, so words always has a first word.
    const std::string& keyword = words.front();
    if (keyword == "size") {
      ReadSize(line.number, words);
    } else if (keyword == "transparent") {
      if (transparent_) Fail(line.number, "a second transparent colour");
      transparent_ = ReadRgb(line.number, words, 1);
    } else if (keyword == "colour") {
      ReadColour(line.number, words);
    } else if (keyword == "frame") {
      return ReadFrame(lines, at, words);
    } else {
      Fail(line.number, "unknown statement '" + keyword + "'");
    }
    return at + 1;
  }

  void ReadSize(int line, const std::vector<std::string>& words) {
    if (words.size() != 3) Fail(line, "size needs a width and a height");
    // A width of 0 means no size yet, since any accepted width is at least 1.
    if (width_ != 0) Fail(line, "a second size");
    width_ = ParseInteger(file_, line, words[1]);
    height_ = ParseInteger(file_, line, words[2]);
    if (width_ < 1 || height_ < 1 || width_ > kMaxFrameSide || height_ > kMaxFrameSide) {
      Fail(line, "a frame is 1 to " + std::to_string(kMaxFrameSide) + " pixels a side");
    }
  }

  // first is the index of the red word: 1 for 'transparent r g b' and 2 for 'colour k r g b'.
  assets::Rgb ReadRgb(int line, const std::vector<std::string>& words, std::size_t first) {
    if (words.size() != first + 3) Fail(line, "a colour is three numbers: red green blue");
    std::array<std::uint8_t, 3> channels{};
    for (std::size_t i = 0; i < 3; ++i) {
      const int value = ParseInteger(file_, line, words[first + i]);
      if (value < 0 || value > 255) Fail(line, "a colour channel is 0 to 255");
      channels[i] = static_cast<std::uint8_t>(value);
    }
    return {channels[0], channels[1], channels[2]};
  }

  void ReadColour(int line, const std::vector<std::string>& words) {
    if (!transparent_) Fail(line, "the transparent colour comes before the palette");
    if (words.size() < 2 || words[1].size() != 1) Fail(line, "a palette key is one character");
    const char key = words[1][0];
    if (key == kTransparentKey) Fail(line, "'.' always stands for the transparent colour");
    if (key == '#') Fail(line, "'#' would start a comment line");
    // Keys index the 256-slot palette as unsigned char, so bytes above 127 get their own slot
    // instead of a negative index.
    if (palette_[static_cast<unsigned char>(key)]) {
      Fail(line, std::string("a second colour for '") + key + "'");
    }
    const assets::Rgb colour = ReadRgb(line, words, 2);
    // The game would leave such a pixel unpainted: a hole in the drawing.
    if (colour == *transparent_) Fail(line, "the colour is the transparent colour");
    palette_[static_cast<unsigned char>(key)] = colour;
  }

  std::size_t ReadFrame(const std::vector<SourceLine>& lines, std::size_t at,
                        const std::vector<std::string>& words) {
    const int line = lines[at].number;
    if (width_ == 0) Fail(line, "the size comes before the frames");
    if (words.size() != 2 && !(words.size() == 4 && words[2] == "mirrors")) {
      Fail(line, "write 'frame N' or 'frame N mirrors M'");
    }
    const int index = ParseInteger(file_, line, words[1]);
    // Each accepted index equals the count so far, so numbers cannot skip or repeat, and at most
    // 64 frames get through.
    if (index != static_cast<int>(frames_.size())) {
      Fail(line, "frame " + std::to_string(frames_.size()) + " comes next");
    }
    if (index >= kMaxFrames) Fail(line, "too many frames");
    if (words.size() == 4) {
      const int mirrored = ParseInteger(file_, line, words[3]);
      // A mirror copies the earlier frame's rows, so it has no rows of its own and may itself be
      // mirrored later.
      if (mirrored < 0 || mirrored >= index) Fail(line, "only an earlier frame can be mirrored");
      frames_.push_back(Mirror(frames_[mirrored]));
      return at + 1;
    }
    Frame frame;
    // The next height_ kept lines are rows whatever they say, and comments may sit between them.
    // Example: height 2 with the header at index 5 reads indexes 6 and 7 and returns 8.
    for (int row = 0; row < height_; ++row) {
      if (at + 1 + row >= lines.size())
        Fail(line, "the frame needs " + std::to_string(height_) + " rows");
      frame.push_back(CheckRow(lines[at + 1 + row]));
    }
    frames_.push_back(std::move(frame));
    return at + 1 + height_;
  }

  const std::string& CheckRow(const SourceLine& row) const {
    if (static_cast<int>(row.text.size()) != width_) {
      Fail(row.number, "the row is " + std::to_string(row.text.size()) + " pixels wide, not " +
                           std::to_string(width_));
    }
    for (char key : row.text) {
      // A space can never be a palette key, because SplitWords cuts at blanks, so a row with a
      // blank inside fails here.
      if (key != kTransparentKey && !palette_[static_cast<unsigned char>(key)]) {
        Fail(row.number, std::string("'") + key + "' is not in the palette");
      }
    }
    return row.text;
  }

  static Frame Mirror(const Frame& frame) {
    Frame mirrored = frame;
    // Reversing each row flips the frame: 'ab.' becomes '.ba'.
    for (std::string& row : mirrored) row.assign(row.rbegin(), row.rend());
    return mirrored;
  }

  SpriteSheet Paint() const {
    SpriteSheet sheet;
    sheet.frameWidth = width_;
    sheet.frameHeight = height_;
    sheet.frameCount = static_cast<int>(frames_.size());
    sheet.transparent = *transparent_;
    sheet.picture = assets::Picture(assets::CreateSurface(width_ * sheet.frameCount, height_));
    SDL_Surface* surface = sheet.picture.Surface();
    for (int frame = 0; frame < sheet.frameCount; ++frame) {
      for (int y = 0; y < height_; ++y) {
        // Rows are located through pitch, which may be larger than the pixel bytes in a row.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                     y * surface->pitch);
        for (int x = 0; x < width_; ++x) {
          const char key = frames_[frame][y][x];
          const assets::Rgb colour =
              key == kTransparentKey ? *transparent_ : *palette_[static_cast<unsigned char>(key)];
          // Column x of frame f lands at f * width_ + x: with 16-pixel frames, frame 2 column 3
          // goes to surface column 35. Keyed pixels are painted in the transparent colour, which
          // the sheet also records.
          row[frame * width_ + x] = colour.Argb();
        }
      }
    }
    return sheet;
  }

  std::filesystem::path file_;
  int width_ = 0;
  int height_ = 0;
  std::optional<assets::Rgb> transparent_;
  // An empty slot means that key has no colour.
  std::array<std::optional<assets::Rgb>, 256> palette_{};
  std::vector<Frame> frames_;
};

}  // namespace

SpriteSheet ReadSpriteSheet(const std::filesystem::path& file) {
  return SheetReader(file).Read();
}

}  // namespace tools
