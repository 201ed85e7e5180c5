#include "platform/start/startup_thread.hpp"

#include <locale.h>
#include <malloc.h>
#include <utility>

namespace platform {

namespace {

// SDL switches the process's locale while it opens the X input method; this thread keeps
// the C locale the program runs in, which fontconfig parses its files by.
class CLocale {
 public:
  CLocale() : locale_(newlocale(LC_ALL_MASK, "C", nullptr)) {
    if (locale_) uselocale(locale_);
  }
  ~CLocale() {
    if (!locale_) return;
    uselocale(LC_GLOBAL_LOCALE);
    freelocale(locale_);
  }
  CLocale(const CLocale&) = delete;
  CLocale& operator=(const CLocale&) = delete;

 private:
  locale_t locale_;
};

}  // namespace

StartupThread::StartupThread(std::function<void()> work) {
  // glibc gives a second thread a malloc arena of its own, which stays mapped and part-used
  // for the life of the program; the main arena serves this one as well.
  mallopt(M_ARENA_MAX, 1);
  thread_ = std::thread([work = std::move(work)] {
    const CLocale locale;
    try {
      work();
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
