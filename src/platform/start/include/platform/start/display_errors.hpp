#pragma once

namespace platform {

// Xlib ends the program on any X error, which the server reports some time after the
// request. SDL wakes its own wait by posting an event to its newest window from a second
// connection: a message box closed meanwhile makes that post fail with BadWindow, though
// nothing is wrong. Posts to a window that is gone are dropped; every other error goes on
// to the handler that was in place. Call before SDL opens the display, so that SDL's own
// handler (which puts the screen's mode back) still comes first. Once per process. Windows
// reports no such errors: nothing to do there.
void DropPostsToVanishedWindows();

}  // namespace platform
