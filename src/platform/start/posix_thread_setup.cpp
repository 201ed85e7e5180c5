/*
 * Sets up the startup thread under glibc: one malloc arena for every thread, and a C locale for
 * this thread alone while its work runs.
 */
#include <locale.h>
#include <malloc.h>

#include "thread_setup.hpp"

namespace platform {

namespace {

class CLocale {
 public:
  // If newlocale fails, the thread's locale stays unchanged and the destructor does nothing.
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

void ShareMainMallocArena() {
  mallopt(M_ARENA_MAX, 1);
}

void RunInCLocale(const std::function<void()>& work) {
  const CLocale locale;
  work();
}

}  // namespace platform
