/*
 * Builds the text the player sees for an error and prints a caption with its text to standard
 * error.
 */
#include "common/messages.hpp"

#include <cstdio>

namespace common {

std::string MessageText(std::string_view message) {
  std::string text(message);
  // Compared as unsigned, so a last byte of a UTF-8 character, above 127, also gets a period; an
  // empty text stays empty.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

void PrintMessage(const std::string& caption, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

}  // namespace common
