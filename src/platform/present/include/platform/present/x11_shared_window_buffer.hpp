#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <optional>

#include "platform/present/window_buffer.hpp"

struct xcb_connection_t;

namespace platform {

// The window's pixels in memory shared with the X server (MIT-SHM). Sending an area is one
// request that the server copies from; the frame goes out without waiting for an answer,
// so presenting costs the game no round trip. The server copies every area sent after the
// pixels were drawn, so what it shows is never older than the last frame sent. A question
// sent after the areas is answered once they are copied; the pixels are handed out again
// only then, so a busy server never shows part of the next frame. The answer normally comes
// while the game sleeps to the next frame, and the frame's wait has read it in already.
class SharedWindowBuffer : public WindowBuffer {
 public:
  // Null where the window is not on X11, or the server cannot share memory with the game
  // (a display across the network), or its pixels are not 32-bit RGB.
  static std::unique_ptr<SharedWindowBuffer> For(SDL_Window* window);
  ~SharedWindowBuffer() override;
  SharedWindowBuffer(const SharedWindowBuffer&) = delete;
  SharedWindowBuffer& operator=(const SharedWindowBuffer&) = delete;

  SDL_Surface* Surface() override;
  void Send(const SDL_Rect* areas, int count) override;

 private:
  struct Connection;
  struct Image;
  SharedWindowBuffer(SDL_Window* window, std::unique_ptr<Connection> connection);
  void PutArea(xcb_connection_t* connection, const SDL_Rect& area) const;
  void AskWhenCopied(xcb_connection_t* connection);
  void AwaitCopied();

  SDL_Window* window_;
  std::unique_ptr<Connection> connection_;
  std::unique_ptr<Image> image_;
  // The sequence number of the question sent after the last frame's areas, until answered.
  std::optional<unsigned> copiedQuestion_;
};

}  // namespace platform
