#pragma once

#include <SDL2/SDL_render.h>
#include <SDL2/SDL_surface.h>
#include <SDL2/SDL_video.h>

#include <memory>

namespace common {

// The one owner of each kind of SDL handle, which lets go of it the way SDL frees it.
// Pointers to handles that someone else owns stay raw.
template <auto Free>
struct SdlFree {
  template <class Handle>
  void operator()(Handle* handle) const {
    Free(handle);
  }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlFree<SDL_DestroyWindow>>;
// Its textures must go before it.
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlFree<SDL_DestroyRenderer>>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlFree<SDL_DestroyTexture>>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlFree<SDL_FreeSurface>>;

}  // namespace common
