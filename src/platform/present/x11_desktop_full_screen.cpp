#include "platform/present/desktop_full_screen.hpp"

#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <span>

namespace platform {

namespace {

// A window manager that died leaves its check window's id behind on the root: reading
// that window must not end the program.
bool readFailed = false;
int NoteReadError(Display*, XErrorEvent*) {
  readFailed = true;
  return 0;
}

// The values of a 32-bit property of the given type (XA_WINDOW, XA_ATOM), handed to `use`
// while they are held; false where the window or the property is missing.
template <class Use>
bool ReadList(Display* display, Window window, const char* name, Atom type, Use use) {
  readFailed = false;
  auto* previous = XSetErrorHandler(NoteReadError);
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  constexpr long kLongestList = 1024;  // _NET_SUPPORTED names a few hundred atoms at most
  const int status =
      XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, kLongestList, False,
                         type, &actualType, &format, &count, &after, &data);
  XSync(display, False);
  XSetErrorHandler(previous);
  const bool read = status == Success && !readFailed && actualType == type && format == 32;
  // Xlib hands 32-bit items over as longs.
  if (read) use(std::span(reinterpret_cast<const unsigned long*>(data), count));
  if (data) XFree(data);
  return read;
}

// EWMH: the root names a check window, which names itself, while the manager runs.
bool ManagerRuns(Display* display, Window root) {
  Window check = None;
  const auto first = [&check](std::span<const unsigned long> ids) {
    if (!ids.empty()) check = ids[0];
  };
  if (!ReadList(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, first) || !check) {
    return false;
  }
  Window named = None;
  ReadList(display, check, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW,
           [&named](std::span<const unsigned long> ids) {
             if (!ids.empty()) named = ids[0];
           });
  return named == check;
}

bool ManagerSupportsFullScreen(Display* display) {
  const Window root = DefaultRootWindow(display);
  if (!ManagerRuns(display, root)) return false;
  const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  bool supported = false;
  ReadList(display, root, "_NET_SUPPORTED", XA_ATOM, [&](std::span<const unsigned long> atoms) {
    for (unsigned long atom : atoms) supported = supported || atom == fullScreen;
  });
  return supported;
}

}  // namespace

bool DesktopFullScreen(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info)) return false;
  if (info.subsystem != SDL_SYSWM_X11) return true;
  return ManagerSupportsFullScreen(info.info.x11.display);
}

}  // namespace platform
