#include "platform/start/startup_thread.hpp"

#include <utility>

#include "thread_setup.hpp"

namespace platform {

StartupThread::StartupThread(std::function<void()> work) {
  ShareMainMallocArena();
  thread_ = std::thread([work = std::move(work)] {
    try {
      RunInCLocale(work);
    } catch (...) {
      // What it did not finish is done again where it is needed, and fails there.
    }
  });
}

StartupThread::~StartupThread() {
  Wait();
}

void StartupThread::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace platform
