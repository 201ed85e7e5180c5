#include "platform/start/display_errors.hpp"

namespace platform {

// No X server, no X errors: nothing to drop.
void DropPostsToVanishedWindows() {}

}  // namespace platform
