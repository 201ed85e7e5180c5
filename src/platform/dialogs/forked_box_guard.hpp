#pragma once

namespace platform {

// SDL shows its own box on X11 from a child process that it forks and waits for. A signal
// that ends this program must not leave that box behind: while a guard lives, a child
// forked is killed when its parent goes. Windows shows the box in this process: there the
// guard does nothing.
class ForkedBoxGuard {
 public:
  ForkedBoxGuard();
  ~ForkedBoxGuard();
  ForkedBoxGuard(const ForkedBoxGuard&) = delete;
  ForkedBoxGuard& operator=(const ForkedBoxGuard&) = delete;
};

}  // namespace platform
