#include "platform/present/x11_shared_window_buffer.hpp"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcbext.h>

#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {

constexpr int kBitsPerPixel = 32;

// Xlib reports a failed request to one handler for the whole process, later than the
// call that made it: this one counts while a segment is being attached.
bool attachFailed = false;
int NoteAttachError(Display*, XErrorEvent*) {
  attachFailed = true;
  return 0;
}

bool Attach(Display* display, XShmSegmentInfo& segment) {
  attachFailed = false;
  auto* previous = XSetErrorHandler(NoteAttachError);
  const bool sent = XShmAttach(display, &segment);
  XSync(display, False);
  XSetErrorHandler(previous);
  return sent && !attachFailed;
}

}  // namespace

struct SharedWindowBuffer::Connection {
  Connection() = default;
  ~Connection() {
    if (gc) XFreeGC(display, gc);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  Display* display = nullptr;
  Window window = 0;
  Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;
};

struct SharedWindowBuffer::Image {
  ~Image() {
    if (surface) SDL_FreeSurface(surface);
    if (attached) XShmDetach(display, &segment);
    if (image) {
      image->data = nullptr;  // the shared pixels are let go of below
      XDestroyImage(image);
    }
    if (segment.shmaddr) shmdt(segment.shmaddr);
  }

  // The window's pixels at the given size, or null.
  static std::unique_ptr<Image> Make(const Connection& to, int width, int height);

  Display* display = nullptr;
  XShmSegmentInfo segment{};
  XImage* image = nullptr;
  bool attached = false;
  SDL_Surface* surface = nullptr;
};

std::unique_ptr<SharedWindowBuffer::Image> SharedWindowBuffer::Image::Make(const Connection& to,
                                                                           int width, int height) {
  auto made = std::make_unique<Image>();
  made->display = to.display;
  made->image =
      XShmCreateImage(to.display, to.visual, static_cast<unsigned>(to.depth), ZPixmap, nullptr,
                      &made->segment, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XImage* image = made->image;
  if (!image || image->bits_per_pixel != kBitsPerPixel ||
      image->byte_order != (SDL_BYTEORDER == SDL_LIL_ENDIAN ? LSBFirst : MSBFirst)) {
    return nullptr;
  }
  const Uint32 format = SDL_MasksToPixelFormatEnum(
      kBitsPerPixel, static_cast<Uint32>(image->red_mask), static_cast<Uint32>(image->green_mask),
      static_cast<Uint32>(image->blue_mask), 0);
  if (format == SDL_PIXELFORMAT_UNKNOWN) return nullptr;
  // Readable by this user alone; gone from the system once both sides have let go of it.
  made->segment.shmid =
      shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * height, IPC_CREAT | 0600);
  if (made->segment.shmid < 0) return nullptr;
  void* pixels = shmat(made->segment.shmid, nullptr, 0);
  if (pixels == reinterpret_cast<void*>(-1)) {
    shmctl(made->segment.shmid, IPC_RMID, nullptr);
    return nullptr;
  }
  made->segment.shmaddr = image->data = static_cast<char*>(pixels);
  made->segment.readOnly = True;
  made->attached = Attach(to.display, made->segment);
  shmctl(made->segment.shmid, IPC_RMID, nullptr);
  if (!made->attached) return nullptr;
  made->surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, kBitsPerPixel,
                                                     image->bytes_per_line, format);
  if (!made->surface) return nullptr;
  return made;
}

std::unique_ptr<SharedWindowBuffer> SharedWindowBuffer::For(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    return nullptr;
  }
  Display* display = info.info.x11.display;
  if (!XShmQueryExtension(display)) return nullptr;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, info.info.x11.window, &attributes)) return nullptr;
  auto connection = std::make_unique<Connection>();
  connection->display = display;
  connection->window = info.info.x11.window;
  connection->visual = attributes.visual;
  connection->depth = attributes.depth;
  connection->gc = XCreateGC(display, connection->window, 0, nullptr);
  std::unique_ptr<SharedWindowBuffer> buffer(new SharedWindowBuffer(window, std::move(connection)));
  // A server that will not share memory refuses already the first image.
  if (!buffer->Surface()) return nullptr;
  return buffer;
}

SharedWindowBuffer::SharedWindowBuffer(SDL_Window* window, std::unique_ptr<Connection> connection)
    : window_(window), connection_(std::move(connection)) {}

SharedWindowBuffer::~SharedWindowBuffer() {
  if (copiedQuestion_) {
    xcb_discard_reply(XGetXCBConnection(connection_->display), *copiedQuestion_);
  }
}

SDL_Surface* SharedWindowBuffer::Surface() {
  AwaitCopied();
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  if (!image_ || image_->surface->w != width || image_->surface->h != height) {
    image_.reset();
    image_ = Image::Make(*connection_, width, height);
  }
  return image_ ? image_->surface : nullptr;
}

void SharedWindowBuffer::Send(const SDL_Rect* areas, int count) {
  if (!image_) return;
  const SDL_Rect all{0, 0, image_->surface->w, image_->surface->h};
  if (!areas) {
    areas = &all;
    count = 1;
  }
  // Through XCB: Xlib's flush would read the connection for events as well, which the
  // event loop does once a frame anyway.
  xcb_connection_t* connection = XGetXCBConnection(connection_->display);
  for (int i = 0; i < count; ++i) PutArea(connection, areas[i]);
  AskWhenCopied(connection);
  xcb_flush(connection);
}

void SharedWindowBuffer::AskWhenCopied(xcb_connection_t* connection) {
  // The server answers in order: the answer to this cheapest of questions comes once the
  // areas before it are copied, and it answers for those of an earlier frame as well.
  if (copiedQuestion_) xcb_discard_reply(connection, *copiedQuestion_);
  copiedQuestion_ = xcb_get_input_focus(connection).sequence;
}

void SharedWindowBuffer::AwaitCopied() {
  if (!copiedQuestion_) return;
  // An answer, unlike an event, goes to the one who asked: Xlib and SDL, reading the same
  // connection, leave it for us. Waited for only when it has not come yet.
  xcb_connection_t* connection = XGetXCBConnection(connection_->display);
  void* answer = nullptr;
  xcb_generic_error_t* error = nullptr;
  if (!xcb_poll_for_reply(connection, *copiedQuestion_, &answer, &error)) {
    answer = xcb_wait_for_reply(connection, *copiedQuestion_, &error);
  }
  std::free(answer);
  std::free(error);
  copiedQuestion_.reset();
}

void SharedWindowBuffer::PutArea(xcb_connection_t* connection, const SDL_Rect& area) const {
  const auto x = static_cast<std::int16_t>(area.x);
  const auto y = static_cast<std::int16_t>(area.y);
  xcb_shm_put_image(connection, static_cast<xcb_drawable_t>(connection_->window),
                    static_cast<xcb_gcontext_t>(XGContextFromGC(connection_->gc)),
                    static_cast<std::uint16_t>(image_->surface->w),
                    static_cast<std::uint16_t>(image_->surface->h), x, y,
                    static_cast<std::uint16_t>(area.w), static_cast<std::uint16_t>(area.h), x, y,
                    static_cast<std::uint8_t>(connection_->depth), XCB_IMAGE_FORMAT_Z_PIXMAP,
                    /*send_event=*/0, static_cast<xcb_shm_seg_t>(image_->segment.shmseg),
                    /*offset=*/0);
}

std::unique_ptr<WindowBuffer> MakeWindowBuffer(SDL_Window* window) {
  if (auto shared = SharedWindowBuffer::For(window)) return shared;
  return std::make_unique<SdlWindowBuffer>(window);
}

}  // namespace platform
