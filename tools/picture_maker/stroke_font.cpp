/*
 * Reads a stroke font and draws text with it. Read turns each letter's 'line' and 'arc' statements
 * into straight segments in glyph units. Layout scales those segments by unit and places them
 * along a pen that moves by each advance plus gap; Measure gives the same width without placing
 * anything. CoverStrokes turns placed segments into per-pixel coverage with a one-pixel soft edge,
 * and PaintCoverage blends a colour through it onto a canvas.
 */
#include "picture_maker/stroke_font.hpp"

#include <algorithm>
#include <cmath>

#include "picture_maker/source_error.hpp"
#include "picture_maker/source_lines.hpp"
#include "picture_maker/trig.hpp"

namespace tools {
namespace {

// Steps per full turn of an arc: smooth at the sizes the pictures use.
constexpr double kArcStepDegrees = 7.5;

// Skips the keyword, so the result counts from the first number.
std::vector<double> Numbers(const std::filesystem::path& file, int line,
                            const std::vector<std::string>& words) {
  std::vector<double> numbers;
  for (std::size_t i = 1; i < words.size(); ++i) {
    numbers.push_back(ParseNumber(file, line, words[i]));
  }
  return numbers;
}

void AddPolyline(std::vector<Segment>& strokes, const std::vector<Point>& points) {
  // n points give n - 1 segments, and a single point gives none.
  for (std::size_t i = 1; i < points.size(); ++i) strokes.push_back({points[i - 1], points[i]});
}

// An elliptical arc from one angle to the other (degrees, 0 = +x, 90 = down), either way.
std::vector<Point> ArcPoints(double centreX, double centreY, double radiusX, double radiusY,
                             double from, double to) {
  // Always at least one step, so from == to still gives a zero-length segment that draws as a dot.
  // Example: 0 to 90 takes 12 steps and 13 points.
  const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / kArcStepDegrees)));
  std::vector<Point> points;
  for (int i = 0; i <= steps; ++i) {
    const double angle = from + (to - from) * i / steps;
    points.push_back(
        {centreX + radiusX * CosDegrees(angle), centreY + radiusY * SinDegrees(angle)});
  }
  return points;
}

double DistanceToSegment(Point p, const Segment& s) {
  const double dx = s.to.x - s.from.x;
  const double dy = s.to.y - s.from.y;
  const double lengthSquared = dx * dx + dy * dy;
  double t = 0;
  if (lengthSquared > 0) {
    // t is where p projects onto the segment, clamped so that points past an end measure to that
    // end. A zero-length segment keeps t = 0.
    t = std::clamp(((p.x - s.from.x) * dx + (p.y - s.from.y) * dy) / lengthSquared, 0.0, 1.0);
  }
  const double ex = p.x - (s.from.x + t * dx);
  const double ey = p.y - (s.from.y + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

StrokeFont StrokeFont::Read(const std::filesystem::path& file) {
  StrokeFont font;
  font.file_ = file;
  Glyph* glyph = nullptr;
  for (const SourceLine& line : ReadSourceLines(file)) {
    const std::vector<std::string> words = SplitWords(line.text);
    const std::string& keyword = words.front();
    if (keyword == "letter") {
      // 'space' names the blank, which SplitWords can never return as a word.
      const bool space = words.size() == 3 && words[1] == "space";
      if (words.size() != 3 || (words[1].size() != 1 && !space)) {
        throw SourceError(file, line.number, "write 'letter <character> <advance>'");
      }
      // Repeating a letter reuses its entry, replacing the advance and adding the new strokes.
      glyph = &font.glyphs_[space ? ' ' : words[1][0]];
      glyph->advance = ParseNumber(file, line.number, words[2]);
      continue;
    }
    if (!glyph) throw SourceError(file, line.number, "a stroke before the first letter");
    const std::vector<double> n = Numbers(file, line.number, words);
    if (keyword == "line") {
      if (n.size() < 4 || n.size() % 2 != 0) {
        throw SourceError(file, line.number, "a line is two or more x y points");
      }
      std::vector<Point> points;
      for (std::size_t i = 0; i < n.size(); i += 2) points.push_back({n[i], n[i + 1]});
      AddPolyline(glyph->strokes, points);
    } else if (keyword == "arc") {
      if (n.size() != 6) {
        throw SourceError(file, line.number, "write 'arc cx cy rx ry from to'");
      }
      AddPolyline(glyph->strokes, ArcPoints(n[0], n[1], n[2], n[3], n[4], n[5]));
    } else {
      throw SourceError(file, line.number, "unknown statement '" + keyword + "'");
    }
  }
  return font;
}

const StrokeFont::Glyph& StrokeFont::Find(char letter) const {
  const auto found = glyphs_.find(letter);
  if (found == glyphs_.end()) {
    throw SourceError(file_, 0, std::string("no letter '") + letter + "' in the font");
  }
  return found->second;
}

std::vector<Segment> StrokeFont::Layout(std::string_view text, double left, double baseline,
                                        double unit, double gap) const {
  std::vector<Segment> placed;
  double penX = left;
  for (char letter : text) {
    const Glyph& glyph = Find(letter);
    for (const Segment& s : glyph.strokes) {
      placed.push_back({{penX + s.from.x * unit, baseline + s.from.y * unit},
                        {penX + s.to.x * unit, baseline + s.to.y * unit}});
    }
    penX += (glyph.advance + gap) * unit;
  }
  return placed;
}

double StrokeFont::Measure(std::string_view text, double unit, double gap) const {
  double width = 0;
  for (char letter : text) width += (Find(letter).advance + gap) * unit;
  // The last gap is taken off: advances 4 and 5 with gap 1 and unit 2 give 10 + 12 - 2 = 20.
  return text.empty() ? 0 : width - gap * unit;
}

void CoverStrokes(Coverage& coverage, const std::vector<Segment>& strokes, double penWidth) {
  // Each segment's box grows by half the pen plus one pixel and is clamped to the grid, so every
  // pixel the soft edge reaches gets tested.
  const double reach = penWidth / 2 + 1;
  for (const Segment& s : strokes) {
    const int left = std::max(0, static_cast<int>(std::floor(std::min(s.from.x, s.to.x) - reach)));
    const int right = std::min(coverage.Width() - 1,
                               static_cast<int>(std::ceil(std::max(s.from.x, s.to.x) + reach)));
    const int top = std::max(0, static_cast<int>(std::floor(std::min(s.from.y, s.to.y) - reach)));
    const int bottom = std::min(coverage.Height() - 1,
                                static_cast<int>(std::ceil(std::max(s.from.y, s.to.y) + reach)));
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        const double distance = DistanceToSegment({x + 0.5, y + 0.5}, s);
        // The value is 1 half a pixel inside the pen edge and 0 half a pixel outside it: with pen
        // 3, a pixel centre 1 away gets 1, and one 2 away gets 0.
        coverage.Raise(x, y, penWidth / 2 + 0.5 - distance);
      }
    }
  }
}

void PaintCoverage(Canvas& canvas, const Coverage& coverage, Colour colour, double opacity) {
  for (int y = 0; y < coverage.Height(); ++y) {
    for (int x = 0; x < coverage.Width(); ++x) {
      // Coverage scales the opacity of each grid pixel.
      canvas.Blend(x, y, colour, opacity * coverage.At(x, y));
    }
  }
}

}  // namespace tools
