#include "forked_box_guard.hpp"

namespace platform {

// Windows shows SDL's box in this process: nothing is forked.
ForkedBoxGuard::ForkedBoxGuard() = default;
ForkedBoxGuard::~ForkedBoxGuard() = default;

}  // namespace platform
