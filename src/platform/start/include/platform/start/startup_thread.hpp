#pragma once

#include <functional>
#include <thread>

namespace platform {

// Work the first frame needs that needs no display (the font configuration, the
// program's pictures), done on a thread of its own while SDL connects to the display:
// the connection mostly waits for the X server, and a second core is often idle.
// Wait() before using what the work made; the destructor waits too.
class StartupThread {
 public:
  explicit StartupThread(std::function<void()> work);
  ~StartupThread();
  StartupThread(const StartupThread&) = delete;
  StartupThread& operator=(const StartupThread&) = delete;

  void Wait();

 private:
  std::thread thread_;
};

}  // namespace platform
