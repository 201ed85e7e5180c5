#pragma once

#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

#include "picture_maker/canvas.hpp"

namespace tools {

struct Point {
  double x = 0, y = 0;
};

struct Segment {
  Point from, to;
};

// Letters drawn as pen strokes (the format is described at the top of art/letters.strokes),
// so that text in the pictures never depends on the fonts of the machine that builds them.
class StrokeFont {
 public:
  // Throws SourceError for a fault in the file.
  static StrokeFont Read(const std::filesystem::path& file);

  // The strokes of the text in pixels: `unit` pixels per font unit, the first letter's
  // left edge at x = left, the baseline at y = baseline, `gap` units between letters.
  // Throws SourceError for a letter the font lacks.
  std::vector<Segment> Layout(std::string_view text, double left, double baseline, double unit,
                              double gap) const;
  // Width in pixels of the same layout.
  double Measure(std::string_view text, double unit, double gap) const;

 private:
  struct Glyph {
    double advance = 0;
    std::vector<Segment> strokes;  // in font units, y down, baseline at y = 0
  };

  const Glyph& Find(char letter) const;

  std::filesystem::path file_;
  std::map<char, Glyph> glyphs_;
};

// Marks what a pen of the given width covers along the segments.
void CoverStrokes(Coverage& coverage, const std::vector<Segment>& strokes, double penWidth);

// Paints the colour over the canvas where the coverage says, at the given opacity.
void PaintCoverage(Canvas& canvas, const Coverage& coverage, Colour colour, double opacity);

}  // namespace tools
