#pragma once

#include <functional>

namespace platform {

// What the start-up thread asks of the system (posix_thread_setup; nothing on Windows).

// glibc gives a second thread a malloc arena of its own, which stays mapped and part-used
// for the life of the program: the main arena serves every thread instead.
void ShareMainMallocArena();

// Runs `work` on this thread in the C locale, which the font lookup parses its files by, whatever
// locale the process switches to meanwhile (SDL does while it opens the X input method).
void RunInCLocale(const std::function<void()>& work);

}  // namespace platform
