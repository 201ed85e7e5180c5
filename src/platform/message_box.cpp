/*
 * Formats error messages and shows them: MessageText may add a final period, PrintMessage writes
 * to standard error, and ShowMessageBox shows SDL's simple box, printing the message when the box
 * fails.
 */
#include "platform/message_box.hpp"

#include <SDL2/SDL_messagebox.h>

#include <cstdio>

#include "platform/text.hpp"

namespace platform {

std::string MessageText(std::string_view message) {
  std::string text(message);
  // Casting to unsigned keeps UTF-8 bytes above 127 greater than '.', so a text ending in a
  // non-ASCII letter also gets a period. An empty text stays empty.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

void PrintMessage(const std::string& caption, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

void ShowMessageBox(SDL_Window* window, const std::string& caption, const std::string& text) {
  const std::string shown = SanitizeUtf8(text);
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SanitizeUtf8(caption).c_str(), shown.c_str(),
                               window) != 0) {
    // The text printed here is the caption and text as they were passed in.
    PrintMessage(caption, text);
  }
}

}  // namespace platform
