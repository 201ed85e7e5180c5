/*
 * Handles UTF-8 text and line layout on top of SDL_ttf. SanitizeUtf8 walks the text one character
 * at a time through ValidCharLength, copying valid sequences and writing one U+FFFD for each
 * invalid or cut-off run. The character-length helpers step over continuation bytes and expect
 * text that is already valid. BreakLines splits at newlines and, with wrapping, packs
 * space-separated words greedily using a measure the caller gives; FitLines then splits any line
 * still too wide between characters. TextWidth, RenderText and DrawText call SDL_ttf and give
 * nothing without a font.
 */
#include "platform/text/text.hpp"

#include <SDL2/SDL.h>

namespace platform {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Length of the valid character at the start of text, or 0; `matched` says how many of its
// bytes were valid before it failed, so that a cut-off character is replaced only once.
std::size_t ValidCharLength(std::string_view text, std::size_t& matched) {
  const auto lead = static_cast<unsigned char>(text[0]);
  matched = 1;
  // NUL counts as invalid so that it is replaced, since the text reaches SDL_ttf as a C string.
  if (lead == 0) return 0;
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
  } else {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    // A sequence cut off by the end of the text is invalid; for a three-byte lead followed by one
    // good byte at the end, matched is 2 and both bytes become one replacement.
    if (i >= text.size()) return 0;
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool valid = i == 1 ? byte >= low && byte <= high : IsContinuation(byte);
    if (!valid) return 0;
    matched = i + 1;
  }
  return length;
}

}  // namespace

std::string SanitizeUtf8(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  while (!text.empty()) {
    std::size_t matched = 0;
    if (const std::size_t length = ValidCharLength(text, matched); length > 0) {
      result.append(text.substr(0, length));
      text.remove_prefix(length);
    } else {
      result.append(kReplacement);
      // matched is at least 1, so the loop always advances; a bad second byte leaves matched at 1,
      // and that byte is then examined again as a possible lead.
      text.remove_prefix(matched);
    }
  }
  return result;
}

std::size_t PreviousCharLength(std::string_view text, std::size_t end) {
  std::size_t start = end;
  while (start > 0 && IsContinuation(static_cast<unsigned char>(text[start - 1]))) --start;
  if (start > 0) --start;
  return end - start;
}

std::size_t NextCharLength(std::string_view text, std::size_t start) {
  if (start >= text.size()) return 0;
  std::size_t end = start + 1;
  while (end < text.size() && IsContinuation(static_cast<unsigned char>(text[end]))) ++end;
  return end - start;
}

std::vector<std::string> BreakLines(std::string_view text, bool wordWrap, int width,
                                    const MeasureText& measure) {
  std::vector<std::string> lines;
  while (true) {
    const std::size_t end = text.find('\n');
    std::string_view paragraph = text.substr(0, end);
    // Drops a trailing CR so that CRLF text breaks like LF text.
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    if (!wordWrap) {
      lines.emplace_back(paragraph);
    } else {
      std::string line;
      bool lineStarted = false;
      while (true) {
        const std::size_t space = paragraph.find(' ');
        const std::string_view word = paragraph.substr(0, space);
        std::string candidate = lineStarted ? line + ' ' + std::string(word) : std::string(word);
        // The first word of a line is taken whatever its width; a later word joins only if the
        // line plus a space plus the word fits. For width 50, if "aa bb" measures 30 and "aa bb
        // cc" measures 55, "cc" starts the next line.
        if (!lineStarted || measure(candidate) <= width) {
          line = std::move(candidate);
        } else {
          lines.push_back(std::move(line));
          line = std::string(word);
        }
        lineStarted = true;
        if (space == std::string_view::npos) break;
        paragraph.remove_prefix(space + 1);
      }
      // An empty paragraph still gives one empty line, so blank lines in the text are kept.
      lines.push_back(std::move(line));
    }
    // A trailing newline gives a final empty line.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<std::string> FitLines(std::string_view text, int width, const MeasureText& measure) {
  std::vector<std::string> fitted;
  for (const std::string& line : BreakLines(text, true, width, measure)) {
    std::string_view rest = line;
    while (measure(rest) > width) {
      // The longest start of the rest that fits, and at least one character.
      std::size_t end = NextCharLength(rest, 0);
      while (end < rest.size()) {
        const std::size_t next = end + NextCharLength(rest, end);
        // The prefix grows one character at a time until the next character would make it too
        // wide.
        if (measure(rest.substr(0, next)) > width) break;
        end = next;
      }
      fitted.emplace_back(rest.substr(0, end));
      rest.remove_prefix(end);
      // Stops once the rest is used up; with a negative width, an empty rest would otherwise keep
      // measuring as too wide.
      if (rest.empty()) break;
    }
    // An empty line from BreakLines is kept as a blank line, while a rest emptied by splitting
    // adds nothing.
    if (!rest.empty() || line.empty()) fitted.emplace_back(rest);
  }
  return fitted;
}

int TextWidth(TTF_Font* font, std::string_view text) {
  if (!font || text.empty()) return 0;
  int width = 0;
  // The copy gives SDL_ttf a NUL-terminated string, which a string_view need not be.
  TTF_SizeUTF8(font, std::string(text).c_str(), &width, nullptr);
  return width;
}

assets::SurfacePtr RenderText(TTF_Font* font, std::string_view text, assets::Rgb color) {
  if (!font || text.empty()) return nullptr;
  return assets::SurfacePtr(TTF_RenderUTF8_Blended(font, std::string(text).c_str(),
                                                   SDL_Color{color.r, color.g, color.b, 255}));
}

void DrawText(SDL_Surface* target, TTF_Font* font, std::string_view text, int x, int y,
              assets::Rgb color) {
  const assets::SurfacePtr rendered = RenderText(font, text, color);
  if (!rendered) return;
  SDL_Rect destination{x, y, 0, 0};
  // The blit keeps to the target's clip rectangle, which gives the clipping DrawText promises.
  SDL_BlitSurface(rendered.get(), nullptr, target, &destination);
}

}  // namespace platform
