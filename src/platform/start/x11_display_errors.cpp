/*
 * Installs an Xlib error handler that drops BadWindow errors from X_SendEvent requests and passes
 * every other error on to the handler that was installed before.
 */
#include "platform/start/display_errors.hpp"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace platform {

namespace {

XErrorHandler handedOn = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return handedOn ? handedOn(display, error) : 0;
}

}  // namespace

void DropPostsToVanishedWindows() {
  // The static initialiser runs only once, so a second call cannot hand errors on to OnXError
  // itself.
  static const bool installed = [] {
    handedOn = XSetErrorHandler(OnXError);
    return true;
  }();
  (void)installed;
}

}  // namespace platform
