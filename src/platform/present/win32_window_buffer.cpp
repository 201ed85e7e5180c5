#include "platform/present/window_buffer.hpp"

namespace platform {

// Windows has no buffer shared with a display server: SDL's framebuffer, sent only where the
// frame changed, is the quickest way for a software frame.
std::unique_ptr<WindowBuffer> MakeWindowBuffer(SDL_Window* window) {
  return std::make_unique<SdlWindowBuffer>(window);
}

}  // namespace platform
